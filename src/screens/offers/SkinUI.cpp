/*
 * Lends or gives away the weapon in `GameData::currentTryWeapon` through one popup that serves two
 * offers. `ShowUI` records the kind of offer in `isTryingUI`, and each answer branches on that
 * flag before it ends in `HideUI`. `GameData::isWeaponUIOpen` is set with the popup and outlasts
 * it by `kLinger`.
 */
#include "screens/offers/SkinUI.h"

#include "core/services/Tolvar.h"
#include "core/services/Velmora.h"
#include "data/progress/GameData.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/CanvasImage.h"
#include "gameplay/player/Player.h"
#include "gameplay/weapons/Weapon.h"

namespace game {
namespace {

const engine::ComponentClass<SkinUI> kClass("SkinUI");

constexpr Vec3 kHalfTurn{0, 0, 180};
constexpr float kHalfTurnSeconds = 4;
constexpr float kLinger = 0.15F;  ///< Play cannot start for this long, so the tap that answered does not start it.

}  // namespace

void SkinUI::DeclareFields(Fields& fields) {
  fields.Require("skinUITry", skinUITry);
  fields.Require("shine", shine);
  fields.Require("weaponImage", weaponImage);
  fields.Require("allWeaponImages", allWeaponImages);
  fields.Require("FreeTrialText", FreeTrialText);
  fields.Require("FreeCollectionText", FreeCollectionText);
}

void SkinUI::DeclareActions(Actions& actions) {
  actions.Add("OnTryButtonPressed", &SkinUI::OnTryButtonPressed);
  actions.Add("OnNoTryButtonPressed", &SkinUI::OnNoTryButtonPressed);
}

void SkinUI::OnStart() {
  PanelTween()
      .RotateLocal(*this, *shine, kHalfTurn, kHalfTurnSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(engine::TweenBuilder::kForever)
      .PauseWhileInactive(*shine);
}

void SkinUI::ShowUI(bool isTrying) {
  GameData& progress = GameData::Singleton();
  // Pictures start at id 2, so weapon 5 takes index 3. `at` throws for an id that has none.
  weaponImage->SetSprite(allWeaponImages.at(progress.currentTryWeapon - kFirstWeapon));
  isTryingUI = isTrying;
  progress.isWeaponUIOpen = true;
  FreeTrialText->node().SetActive(isTrying);
  FreeCollectionText->node().SetActive(!isTrying);
  skinUITry->SetActive(true);
}

void SkinUI::OnTryButtonPressed() {
  LogInfo("尝试按钮按下");
  Velmora::Instance().ShowVideoAd([this] {
    GameData& progress = GameData::Singleton();
    if (isTryingUI) {
      Player::Singleton->weapon->SwitchWeapon(progress.currentTryWeapon);
      Player::Singleton->PlayRoleAnim(RoleAnimName::idle);
      // This flag brings the popup back after the win: `GameEndWindow::ShowWinWithOffers` reads it
      // and then offers the weapon for keeps.
      progress.isWeaponTrying = true;
    } else {
      Tolvar::Instance().TolvarGet("Video", "Skin");
      progress.SetUnlockWeapon(progress.currentTryWeapon);
    }
    HideUI();
  });
}

void SkinUI::OnNoTryButtonPressed() {
  // A refused trial never switched the weapon, so the player rechecks it only when the offer was
  // to keep it.
  if (!isTryingUI) Player::Singleton->CheckSwitchWeapon();
  GameData::Singleton().isWeaponTrying = false;
  HideUI();
}

void SkinUI::HideUI() {
  skinUITry->SetActive(false);
  // The popup's state is read once the time is up, so a popup that `ShowUI` raised again meanwhile
  // keeps the flag true.
  After(kLinger, [this] { GameData::Singleton().isWeaponUIOpen = skinUITry->IsActiveSelf(); });
}

}  // namespace game
