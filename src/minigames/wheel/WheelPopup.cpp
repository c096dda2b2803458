/*
 * Shows what a spin has won. `RewardPopup` waits briefly, dresses the scene as ordinary or grand,
 * sits out the lamp show for a grand prize, and only then fills in and opens the panel. It ends
 * with the panel open, so hiding it takes a separate call to `Close`, which also puts the ordinary
 * light back.
 */
#include "minigames/wheel/WheelPopup.h"

#include <algorithm>

#include "core/services/Tolvar.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/CanvasImage.h"
#include "engine/ui/canvas/CanvasText.h"
#include "minigames/wheel/LampShow.h"
#include "minigames/wheel/PieceObject.h"
#include "minigames/wheel/WheelOdds.h"

namespace game {
namespace {

constexpr float kPopupDelay = 0.1F;
constexpr float kConfettiScale = 250;
constexpr float kGrandConfettiScale = 260;

}  // namespace

void WheelPopup::DeclareFields(Fields& fields) {
  fields.Require("audioSource", audioSource);
  fields.Require("popupPanel", popupPanel);
  fields.Require("rewardImagePopup", rewardImagePopup);
  fields.Require("rewardTextPopup", rewardTextPopup);
  fields.Require("skinCaption", skinCaption);
  fields.Require("danceCaption", danceCaption);
  fields.Require("HeaderImage", HeaderImage);
  fields.Require("HeaderImage2", HeaderImage2);
  fields.Require("Light1", Light1);
  fields.Require("Light2", Light2);
  fields.Require("Confetti", Confetti);
  fields.Require("Confetti2", Confetti2);
  fields.Require("FireworksMsic", FireworksMsic);
  fields.Require("weaponImages", weaponImages);
}

// `piece` and `outfit` come by value because the coroutine still uses and changes them after its
// waits, when the caller's own may be gone.
Routine WheelPopup::RewardPopup(int rewardIndex, PieceFeatures piece, std::optional<int> outfit) {
  co_await Wait::Seconds(kPopupDelay);
  const bool isGrand = rewardIndex == WheelOdds::kGrandPiece;
  Dress(isGrand);
  if (isGrand) {
    Tolvar::Instance().TolvarGet("wheel", "finalprize");
    co_await _lightFlash::_int->twoFlash();
  }

  // An outfit passed along with another piece is dropped, so that neither its picture nor a
  // caption shows.
  if (rewardIndex != WheelOdds::kOutfitPiece) outfit.reset();
  if (outfit) {
    const auto& outfits = WheelRules::kOutfits;
    // `weaponImages` runs parallel to `kOutfits`: outfit 12 is at position 4 and takes the fifth
    // image. An outfit that is not in the list makes `at` throw.
    piece.rewardIcon = weaponImages.at(std::ranges::find(outfits, *outfit) - outfits.begin());
  }
  Caption(outfit);
  rewardImagePopup->SetSprite(piece.rewardIcon);
  rewardTextPopup->SetText(std::to_string(piece.rewardAmount));
  popupPanel->SetActive(true);
  PlaySound(FireworksMsic);
}

void WheelPopup::Close() const {
  ShowLights(false);
  popupPanel->SetActive(false);
  PlaySound(FireworksMsic);
}

void WheelPopup::Dress(bool isGrand) const {
  HeaderImage->SetActive(!isGrand);
  HeaderImage2->SetActive(isGrand);
  for (const Ref<engine::ParticleEmitter>& confetti : {Confetti, Confetti2}) {
    confetti->loop = isGrand;
    confetti->node().SetLocalScale(Vec3(isGrand ? kGrandConfettiScale : kConfettiScale));
  }
  ShowLights(isGrand);
}

void WheelPopup::Caption(std::optional<int> outfit) const {
  // Outfit 4 is a skin and 14 a motion; with no outfit both captions are hidden.
  skinCaption->SetActive(outfit && *outfit < WheelRules::kMotionOffset);
  danceCaption->SetActive(outfit && *outfit >= WheelRules::kMotionOffset);
}

void WheelPopup::ShowLights(bool isGrand) const {
  Light1->SetActive(!isGrand);
  Light2->SetActive(isGrand);
}

void WheelPopup::PlaySound(const engine::Asset<engine::AudioClip>& clip) const {
  audioSource->SetClip(clip);
  audioSource->SetLoop(false);
  audioSource->Play();
}

}  // namespace game
