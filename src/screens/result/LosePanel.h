#pragma once

#include "core/Basics.h"

namespace game {

/// What follows a lost level: continue for a video, or restart. Each showing takes one answer.
class LosePanel final : public Component {
 public:
  void ContinueBtn();

 private:
  void OnWake() override;
  void OnEnable() override { isAnswered = false; }

  void RestartBtn();
  Routine ContinueGame();

  bool isAnswered = false;
};

}  // namespace game
