#pragma once

#include "core/Basics.h"

namespace game {

/// The buttons over a won level's result: double the coins for a video, or go on to the chest room.
class WinPanel final : public Component {
 private:
  void OnWake() override;
  void DoubleRewardBtn();
  void NextTimeBtn();
  void TrueNext();
};

}  // namespace game
