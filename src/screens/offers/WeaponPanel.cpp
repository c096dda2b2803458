/*
 * Carries out the answer to the new weapon's offer. The video's callback hands `nextWeapon` to
 * `WeaponUnlockWindow::TakeWeapon` and a refusal skips that step, but both finish in `Leave`.
 */
#include "screens/offers/WeaponPanel.h"

#include "core/services/Velmora.h"
#include "engine/scene/ComponentClass.h"
#include "gameplay/level/PushGameCtr.h"
#include "screens/CanvasChildren.h"
#include "screens/hud/VelmoraUI.h"
#include "screens/offers/WeaponUnlockWindow.h"
#include "ui/UIManager.h"

namespace game {
namespace {

const engine::ComponentClass<WeaponPanel> kClass("WeaponPanel");

}  // namespace

void WeaponPanel::OnWake() {
  BindButton(node(), "FreeTrialBtn", {this, &WeaponPanel::FreeTrialBtn});
  BindButton(node(), "GiveUpBtn", {this, &WeaponPanel::GiveUpBtn});
}

void WeaponPanel::OnEnable() { VelmoraUI::instance->isWeaponWindowOpening = true; }

void WeaponPanel::OnDisable() {
  // The check covers a HUD that is already gone by the time the panel is switched off.
  if (VelmoraUI::instance) VelmoraUI::instance->isWeaponWindowOpening = false;
}

void WeaponPanel::FreeTrialBtn() {
  Velmora::Instance().ShowVideoAd([this] {
    LogInfo("按下了免费试用按钮");
    UnlockWeaponSuccess();
  });
}

void WeaponPanel::UnlockWeaponSuccess() {
  WeaponUnlockWindow::TakeWeapon(nextWeapon);
  Leave();
}

void WeaponPanel::GiveUpBtn() {
  LogInfo("按下了忍痛放弃按钮");
  Leave();
}

void WeaponPanel::Leave() {
  UIManager::Singleton().CloseWindow(WinResConfig::WeaponUnlockWindow.comName);
  // While the spin window is open, the next level is not started from here.
  if (!VelmoraUI::instance->isSpinWindowOpening) PushGameCtr::Singleton().NextStart();
  // This also runs `OnDisable`, which clears `isWeaponWindowOpening`.
  node().SetActive(false);
}

}  // namespace game
