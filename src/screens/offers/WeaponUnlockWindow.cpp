/*
 * Presents the next weapon in the hero's hand and settles what becomes of it. `ShowModel` picks
 * the weapon on each showing and sends the same row to `WeaponPanel`, whose buttons come back
 * through the static `TakeWeapon`. The window's own buttons end in `GoToNextLevel` instead, and
 * each way out leads to `OnHide`, which does the final bookkeeping.
 */
#include "screens/offers/WeaponUnlockWindow.h"

#include "core/DebugTool.h"
#include "core/events/EventID.h"
#include "core/services/Tolvar.h"
#include "core/services/Velmora.h"
#include "data/progress/GameData.h"
#include "data/tables/GameDataManager.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/RoleAnimName.h"
#include "minigames/roulette/FruitWindow.h"
#include "resources/pools/ResHelper.h"
#include "screens/RolePreview.h"
#include "screens/hud/VelmoraUI.h"
#include "screens/offers/WeaponPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

const WindowClass<WeaponUnlockWindow> kClass(WinResConfig::WeaponUnlockWindow);

constexpr float kHeroScale = 500;
constexpr float kNextLevelDelay = 0.5F;

void SendNextWeaponIFO(const t_weaponBean* weapon) { VelmoraUI::instance->weaponPanel->nextWeapon = weapon; }

}  // namespace

void WeaponUnlockWindow::OnInit() {
  uis = BuildPage<UIExport_WeaponUnlockWindowByName>(WinResConfig::WeaponUnlockWindow);
  uis.nextBtn->onClick.Set({this, &WeaponUnlockWindow::OnClickNextBtn});
  uis.adBtn->onClick.Set({this, &WeaponUnlockWindow::OnTapWeaponUnlock});
}

void WeaponUnlockWindow::OnShown() {
  LogInfo("现在武器试用界面出来了");
  uis.nextBtn->SetVisible(false);
  uis.adBtn->SetVisible(false);
  uis.isHaveAdCtr->SetPage(DebugTool::Singleton->UseOldUnlockWeapon ? "yes" : "no");
  VelmoraUI::instance->ShowWeaponPanel();
  ShowModel();
}

void WeaponUnlockWindow::OnHide() {
  GameData& progress = GameData::Singleton();
  // Counts every closing, and `TakeWeapon` makes up for it beforehand. From index 3, a refusal
  // ends at 4, while taking the weapon goes to 2 and back to 3.
  ++progress.DataCurWeaponUnlockIndex;
  ReleaseModels();
  // Without the old way of unlocking, the weapon is unlocked below however the window was
  // answered, and the roulette is told its id.
  if (DebugTool::Singleton->UseOldUnlockWeapon || !nextWeapon) return;

  progress.SetUnlockWeapon(nextWeapon->m_t_id);
  if (BaseWindow* roulette = UIManager::Singleton().OpenWindow(WinResConfig::FruitWindow.comName, UILayer::HUD)) {
    roulette->HandleMessage(FruitWindow::kForceWeapon, nextWeapon->m_t_id);
  }
}

void WeaponUnlockWindow::HandleMessage(int msgId, const Payload& /*para*/) {
  if (msgId == kPostpone) OnClickNextBtn();
}

void WeaponUnlockWindow::ShowModel() {
  // Fetched once and kept, so that the buttons and `OnHide` act on the weapon that was shown, even
  // after the index has changed.
  nextWeapon = GameData::Singleton().GetNextUnlcokWeapon();
  // Null is sent too, so the panel does not hold on to the weapon of an earlier offer.
  SendNextWeaponIFO(nextWeapon);
  if (!nextWeapon) return;
  if (const t_languageBean* title = GameDataManager::Instance().t_languageContainer.GetBean(nextWeapon->m_name)) {
    uis.root->At("nameTxt").SetText(title->m_en);
  }
  LoadWeaponModel(RolePreview::ShowModelOf(*nextWeapon), RoleAnimName::idle, nextWeapon->m_anim);
}

void WeaponUnlockWindow::LoadWeaponModel(std::string_view modelName, std::string_view anim,
                                         std::string_view weaponAnim) {
  LogError("LoadWeaponModel : {}", modelName);
  const t_skinBean* skin = RolePreview::EquippedSkin();
  if (!skin) return;
  // The earlier hero and weapon go before new ones are made, as `weaponModel` is about to be
  // overwritten.
  ReleaseModels();
  Node* playerModel = ResHelper::CreateModel(skin->m_model, kZero);
  if (!playerModel) return LogError("can not find player model");

  weaponModel = ResHelper::CreateModel(fmt::format("weapon/{}", modelName), kZero);
  // If the weapon's model cannot be made, the hero is still shown, with empty hands.
  if (weaponModel) RolePreview::Arm(*playerModel, *weaponModel);
  PlayRoleAnim(*playerModel, anim, weaponAnim);
}

void WeaponUnlockWindow::PlayRoleAnim(Node& role, std::string_view anim, std::string_view weaponAnim) const {
  UIManager::ShowObj(&role, uis.effectGraph, kHeroScale);
  if (RolePreview::Pose(role, anim, weaponAnim)) LogInfo("clip:{}{}", anim, weaponAnim);
}

void WeaponUnlockWindow::ReleaseModels() {
  UIManager::DestroyUIEft(uis.effectGraph);
  ResHelper::DestroyNode(weaponModel);
}

void WeaponUnlockWindow::TakeWeapon(const t_weaponBean* weapon) {
  GameData& progress = GameData::Singleton();
  --progress.DataCurWeaponUnlockIndex;  // Only a refusal moves it on, and closing the window does.
  // With no weapon the index has still stepped back, because the closing steps it forward in that
  // case too.
  if (weapon) {
    progress.SetValue(EventID::DataCurWeaponId, weapon->m_t_id);
    progress.SetUnlockWeapon(weapon->m_t_id);
    progress.SetCurWeaponUnlockLevel(weapon->m_unlockLevel);
  }
  Player::Singleton->CheckSwitchSkinOrWeapon();
}

void WeaponUnlockWindow::OnClickNextBtn() {
  GameData& progress = GameData::Singleton();
  if (nextWeapon) {
    // Puts the refused weapon off: with a highest level of 20 and an interval of 5, it is given
    // level 25.
    progress.SetUnlockWeaponLevel(nextWeapon->m_t_id,
                                  progress.GetUnlockWeaponMaxLevel() + progress.weaponUnlockInterval);
  }
  GoToNextLevel();
}

void WeaponUnlockWindow::OnTapWeaponUnlock() {
  Velmora::Instance().ShowVideoAd([this] {
    Tolvar::Instance().TolvarGet("Video", "Weapon");
    TakeWeapon(nextWeapon);
    GoToNextLevel();
  });
}

void WeaponUnlockWindow::GoToNextLevel() {
  VelmoraUI::instance->CloseWeaponPanel();
  // The panel goes at once and the window half a second later. `CloseWin` comes last, so the index
  // and the roulette in `OnHide` are dealt with after `NextStart`.
  Tween().Delay(*this, kNextLevelDelay, [this] {
    VelmoraUI::instance->HideWeaponUnlockUICloseButton();
    PushGameCtr::Singleton().NextStart();
    CloseWin();
  });
}

}  // namespace game
