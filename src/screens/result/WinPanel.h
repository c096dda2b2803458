#pragma once

#include "core/Basics.h"

namespace game {

/// The buttons over a won level's result: double the coins for a video, or go on to the chest room. Each showing takes
/// one answer.
class WinPanel final : public Component {
 public:
  /// Goes on to the chest room in a moment.
  void Leave();

 private:
  void OnWake() override;
  void OnEnable() override { isAnswered = false; }

  void DoubleRewardBtn();
  void NextTimeBtn();
  static void TrueNext();

  bool isAnswered = false;
};

}  // namespace game
