#pragma once

#include <vector>

#include "core/Basics.h"
#include "engine/content/Assets.h"

namespace engine {
class CanvasImage;
class Sprite;
}  // namespace engine

namespace game {

/// What follows a lost level: continue for a video, or restart. Each showing takes one answer.
class LosePanel final : public Component {
 public:
  void ContinueBtn();

 private:
  void DeclareFields(Fields& fields) override;
  void OnWake() override;
  void OnEnable() override;

  /// The dazed face on the card is the player's own, in the skin he wears.
  void ShowFace() const;

  void RestartBtn();
  Routine ContinueGame();

  Ref<engine::CanvasImage> hero;
  std::vector<engine::Asset<engine::Sprite>> faces;  ///< By skin id, from 1.
  bool isAnswered = false;
};

}  // namespace game
