/*
 * Switches the buttons and panels of the canvas on and off, and releases the hero's ultimate. The
 * scene supplies the nodes through DeclareFields and reaches the private handlers by the names in
 * DeclareActions. OnWake publishes `instance` and gathers the pips, which RefreshProgressUI then
 * colours from the saved level. Both of the ultimate's buttons end in ReleaseSkill, and differ in
 * how a free use is granted and in whether energy is spent. The wheel and the shop also raise
 * flags in GameData, which keep MainWindow::RequestStart from starting play beneath them.
 */
#include "screens/hud/VelmoraUI.h"

#include "core/events/EventID.h"
#include "core/services/Tolvar.h"
#include "core/services/Velmora.h"
#include "data/progress/GameData.h"
#include "data/tables/TableRows.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/CanvasButton.h"
#include "engine/ui/canvas/CanvasImage.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/player/Player.h"
#include "gameplay/weapons/Weapon.h"
#include "minigames/wheel/FortuneWheelManager.h"
#include "resources/camera/CameraCtr.h"
#include "resources/sound/SoundManager.h"
#include "screens/chest/Chest_Panel.h"
#include "screens/hud/MainWindow.h"
#include "screens/offers/SkinUI.h"
#include "screens/offers/WeaponPanel.h"
#include "screens/result/LosePanel.h"
#include "screens/result/WinPanel.h"
#include "screens/shop/ShopPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

const engine::ComponentClass<VelmoraUI> kClass("VelmoraUI");

// Levels are grouped in fives for the pips, and the count starts over with levels 6, 11 and so on.
constexpr int kLevelsPerRound = 5;
constexpr Color kPipWon{0.264F, 0.887F, 0.395F, 1};
constexpr Color kPipAhead{0.6F, 0.6F, 0.6F, 1};

constexpr float kSpinPictureSeconds = 0.3F;
constexpr float kSpinButtonLinger = 0.1F;
// Has to stay longer than the 0.1 seconds by which MainWindow delays a start. The touch that
// closes the wheel may also ask for a start, and that request must still find isSpinWindowOpen
// set.
constexpr float kSpinWindowLinger = 0.15F;
constexpr float kSkillingSeconds = 0.2F;

}  // namespace

void VelmoraUI::DeclareFields(Fields& fields) {
  fields.Require("spinButton", spinButton);
  fields.Require("spinButtonImage1", spinButtonImage1);
  fields.Require("spinButtonImage2", spinButtonImage2);
  fields.Require("progressBarsParent", progressBarsParent);
  fields.Require("skillBar", skillBar);
  fields.Require("videoIcon", videoIcon);
  fields.Require("skillImage", skillImage);
  fields.Require("restartButton", restartButton);
  fields.Require("weaponUnlockUICloseButton", weaponUnlockUICloseButton);
  fields.Require("shopBtn", shopBtn);
  fields.Require("chest_Panel", chest_Panel);
  fields.Require("winPanel", winPanel);
  fields.Require("losePanel", losePanel);
  fields.Require("weaponPanel", weaponPanel);
  fields.Require("shopPanel", shopPanel);
  fields.Require("skinUI", skinUI);
  fields.Require("spinWindow", spinWindow);
  fields.Require("fortuneWheelManager", fortuneWheelManager);
  fields.Add("isAbleToSkill", isAbleToSkill);
}

void VelmoraUI::DeclareActions(Actions& actions) {
  actions.Add("OnShopBtnDown", &VelmoraUI::OnShopBtnDown);
  // Wrapped so that the check of the battle state applies to the button alone. Code that calls
  // OpenSpinWindow directly is not held back by it.
  actions.Add("OpenSpinWindow", [this] {
    // Its button lingers into the battle.
    if (PushGameCtr::Singleton().state != BattleState::Running) OpenSpinWindow();
  });
  actions.Add("SkillButtonDown", &VelmoraUI::SkillButtonDown);
  actions.Add("OnSkillButtonPressed", &VelmoraUI::OnSkillButtonPressed);
  actions.Add("FillEnergy", &VelmoraUI::FillEnergy);
  actions.Add("Restart", &VelmoraUI::Restart);
  actions.Add("OnWeaponUnlockUICloseButtonPressed", &VelmoraUI::OnWeaponUnlockUICloseButtonPressed);
}

void VelmoraUI::OnWake() {
  // Other screens reach the canvas through this pointer, MainWindow::OnInit among them, so it is
  // set at the earliest step.
  instance = this;
  shareButton = node().At("shareButton").Require<engine::CanvasButton>();
  shareButton->onClick.Add({this, &VelmoraUI::Share});
  // The order of the children is the order in which the pips light up, and each child must carry
  // an image.
  for (const Node* pip : progressBarsParent->Children()) barImages.emplace_back(pip->Require<engine::CanvasImage>());
  skillImage->SetFill(0);
}

void VelmoraUI::OnStart() {
  HideShareButton();
  StartRoutine(AlternateSpinPictures());
  RefreshProgressUI();
}

// Runs without end and swaps the picture every 0.3 seconds. While the button is hidden it waits
// frame by frame without swapping, then goes on with the picture that was due.
Routine VelmoraUI::AlternateSpinPictures() {
  for (bool isFirst = true;; isFirst = !isFirst) {
    co_await Wait::Seconds(kSpinPictureSeconds);
    while (!spinButton->IsActiveSelf()) co_await Wait::NextFrame();
    spinButton->Require<engine::CanvasImage>().SetSprite(isFirst ? spinButtonImage1 : spinButtonImage2);
  }
}

void VelmoraUI::GameBegain() {
  // The three settings belong together: the next use is free, so the gauge is drawn full and the
  // video sign is hidden.
  isSkillFirstTime = true;
  skillImage->SetFill(1);
  videoIcon->SetActive(false);
  RefreshProgressUI();  // The first level may begin after this has started, when the save was not yet loaded.
  LogInfo("设置了技能UI");
}

void VelmoraUI::RefreshProgressUI() {
  // At level 8 seven levels are won, and 7 % 5 leaves 2, so the first two pips are green. At level
  // 5 four are green, and at level 6 none, so the full row is not seen lit.
  int won = (GameData::Singleton().GetValue(EventID::DataCurLevel, 1) - 1) % kLevelsPerRound;
  // `won` drops by one with each pip, so the first ones take the won colour until it reaches 0.
  for (const auto& pip : barImages) pip->SetTint(won-- > 0 ? kPipWon : kPipAhead);
}

void VelmoraUI::AddFreeSpin() const { fortuneWheelManager->AddFreeSpin(); }

void VelmoraUI::StartRecord() { LogWarning("开始录屏"); }
void VelmoraUI::EndRecord() { LogWarning("停止录屏"); }
void VelmoraUI::Share() { LogWarning("开始确认登录"); }

void VelmoraUI::CloseSpinButton() {
  After(kSpinButtonLinger, [this] { spinButton->SetActive(false); });
}

void VelmoraUI::ShowShareButton() const { shareButton->node().SetActive(true); }
void VelmoraUI::HideShareButton() const { shareButton->node().SetActive(false); }

void VelmoraUI::OpenShopPanel() const { shopPanel->node().SetActive(true); }
void VelmoraUI::CloseShopPanel() const { shopPanel->node().SetActive(false); }
void VelmoraUI::ShowLosePanel() const { losePanel->node().SetActive(true); }
void VelmoraUI::CloseLosePanel() const { losePanel->node().SetActive(false); }
void VelmoraUI::ShowWeaponPanel() const { weaponPanel->node().SetActive(true); }
void VelmoraUI::CloseWeaponPanel() const { weaponPanel->node().SetActive(false); }
void VelmoraUI::OpenChestWindow() const { chest_Panel->node().SetActive(true); }
void VelmoraUI::ShowWinPanel() const { winPanel->node().SetActive(true); }

void VelmoraUI::CloseWinPanel() const {
  winPanel->node().SetActive(false);
  UIManager::Singleton().CloseWindow(WinResConfig::GameEndWindow.comName);
}

void VelmoraUI::OpenSpinWindow() {
  // This flag blocks the start of play. The similar isSpinWindowOpening below serves the handover
  // to the next level instead, and HideSpinWindow does not clear it.
  GameData::Singleton().isSpinWindowOpen = true;
  spinWindow->SetActive(true);
  isSpinWindowOpening = true;
  SoundManager::Instance->audioSource->Stop();
}

void VelmoraUI::HideSpinWindow() {
  spinWindow->SetActive(false);
  // Reads the window's state when the delay ends instead of writing false, so a wheel reopened in
  // the meantime keeps its flag.
  After(kSpinWindowLinger, [this] { GameData::Singleton().isSpinWindowOpen = spinWindow->IsActiveSelf(); });
}

void VelmoraUI::OnShopBtnDown() {
  // RequestStart checks this flag, so touches cannot start a level while it is set.
  GameData::Singleton().isShopOpen = true;
  // Goes through the binding that MainWindow::OnInit left here, so the HUD must have been built
  // before this button is used.
  mainWindowuis.pageCtrCtr->SetPage(MainWindow::kEndPage);
  OpenShopPanel();
  UIManager::Singleton().OpenWindow(WinResConfig::SkinWindow.comName, UILayer::HUD);
}

void VelmoraUI::Restart() {
  UIManager::Singleton().CloseWindow(WinResConfig::GameEndWindow.comName);
  PushGameCtr::Singleton().Restart();
  CloseRestartButton();
}

void VelmoraUI::OnWeaponUnlockUICloseButtonPressed() {
  LogInfo("武器不用了点击");
  PushGameCtr::Singleton().NextStart();
  UIManager::Singleton().CloseWindow(WinResConfig::GameEndWindow.comName);
  UIManager::Singleton().CloseWindow(WinResConfig::WeaponUnlockWindow.comName);
  HideWeaponUnlockUICloseButton();
}

void VelmoraUI::SkillButtonDown() {
  // The exchange reads the flag and clears it in one step, so the free use is gone after one press
  // until GameBegain grants it again. From then on the video sign is shown. Neither way spends
  // energy.
  if (std::exchange(isSkillFirstTime, false)) {
    videoIcon->SetActive(true);
    ReleaseSkill(false);
  } else {
    Velmora::Instance().ShowVideoAd([this] { ReleaseSkill(false); });
  }
}

void VelmoraUI::OnSkillButtonPressed() {
  LogInfo("技能键按下");
  // The first press uses up the scene's grant, if there is one. Later presses release the ultimate
  // from the video's callback.
  if (std::exchange(isAbleToSkill, false)) return Skill(false);
  Velmora::Instance().ShowVideoAd([this] {
    Tolvar::Instance().TolvarGet("Video", "Skill");
    Skill(true);
  });
}

void VelmoraUI::Skill(bool isVideo) {
  if (!isVideo) {
    videoIcon->SetActive(true);
    // Runs before ReleaseSkill empties the gauge, so the fill is worked out from the energy not
    // yet spent, as a share of the full amount.
    skillImage->SetFill(Player::Singleton->energy / Player::kFullEnergy);
  }
  ReleaseSkill(true);
}

void VelmoraUI::ReleaseSkill(bool spendsEnergy) {
  Player& player = *Player::Singleton;
  // A hero whose looks could not be made came without a weapon, and has no ultimate.
  if (!player.weapon->weaponConfig) return;
  // The same skill number drives both the weapon's attack and the camera's move.
  const int skill = player.weapon->weaponConfig->m_skill1;
  player.weapon->UseSkill(skill);
  // Only the gauge's button passes true here. The other one leaves the energy that the player has
  // saved up.
  if (spendsEnergy) GameData::Singleton().SetEnergy(0, true);
  CameraCtr::Singleton->MoveUp(skill);
  player.isSkilling = true;
  // Looks the player up again after 0.2 seconds instead of keeping the reference, so the flag is
  // cleared on whoever is the player by then.
  After(kSkillingSeconds, [] { Player::Singleton->isSkilling = false; });
}

void VelmoraUI::FillEnergy() {
  // The energy is granted in the callback, not at the press.
  Velmora::Instance().ShowVideoAd([] { Player::Singleton->SetEnergy(Player::kFullEnergy, true); });
}

}  // namespace game
