#pragma once

#include "core/Basics.h"

namespace game {

/// What follows a lost level: continue for a video, or restart.
class LosePanel final : public Component {
 private:
  void OnWake() override;
  void ContinueBtn();
  void RestartBtn();
  Routine ContinueGame();
};

}  // namespace game
