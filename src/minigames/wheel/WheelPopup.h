#pragma once

#include <array>
#include <optional>

#include "core/Basics.h"
#include "engine/content/Assets.h"
#include "minigames/wheel/WheelRules.h"

namespace engine {
class AudioClip;
class AudioSource;
class CanvasImage;
class CanvasText;
class ParticleEmitter;
class Sprite;
}  // namespace engine

namespace game {

struct PieceFeatures;

/// The wheel's prize popup, with its confetti and the lamp show that leads up to a grand prize.
class WheelPopup {
 public:
  void DeclareFields(Fields& fields);

  /// Celebrates a piece, and leaves the popup open. It pictures `outfit` when that is what was won.
  Routine RewardPopup(int rewardIndex, PieceFeatures piece, std::optional<int> outfit);
  bool IsOpen() const { return popupPanel->IsActiveSelf(); }
  /// Goes out with fireworks.
  void Close() const;

  /// All of the wheel's effects share one source, so each cuts off the last.
  void PlaySound(const engine::Asset<engine::AudioClip>& clip) const;

 private:
  void Dress(bool isGrand) const;
  /// Says what kind of outfit was won, as its picture alone does not: a dance shows the figure that does it.
  void Caption(std::optional<int> outfit) const;
  void ShowLights(bool isGrand) const;

  Ref<engine::AudioSource> audioSource;
  Ref<Node> popupPanel;
  Ref<engine::CanvasImage> rewardImagePopup;
  Ref<engine::CanvasText> rewardTextPopup;
  Ref<Node> skinCaption;
  Ref<Node> danceCaption;
  Ref<Node> HeaderImage;
  Ref<Node> HeaderImage2;  ///< For the grand prize, like `Light2`.
  Ref<Node> Light1;
  Ref<Node> Light2;
  Ref<engine::ParticleEmitter> Confetti;
  Ref<engine::ParticleEmitter> Confetti2;
  engine::Asset<engine::AudioClip> FireworksMsic;
  std::array<engine::Asset<engine::Sprite>, WheelRules::kOutfits.size()> weaponImages;  ///< One for each outfit.
};

}  // namespace game
