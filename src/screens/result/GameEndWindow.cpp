/*
 * Shows how a level ended and decides what comes next: a weapon's offer, the roulette or the lose
 * panel. Both kinds of win go through `ShowResult`, where `ShowUnlockWeapon` fills the bar and
 * sets `isHaveShowFruit`. That flag and the page of `stateCtr` are what `OnHide` later reads to
 * choose whether the roulette opens, so both must be settled before the window closes. A failure
 * closes the window at once.
 */
#include "screens/result/GameEndWindow.h"

#include <algorithm>

#include "core/DebugTool.h"
#include "core/Tools.h"
#include "core/events/EventID.h"
#include "core/services/Velmora.h"
#include "data/progress/GameData.h"
#include "data/tables/GameDataManager.h"
#include "gameplay/level/PushGameCtr.h"
#include "resources/sound/SoundManager.h"
#include "screens/hud/VelmoraUI.h"
#include "screens/offers/SkinUI.h"
#include "screens/result/LosePanel.h"
#include "screens/result/WinPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

const WindowClass<GameEndWindow> kClass(WinResConfig::GameEndWindow);

// Pages of "state".
constexpr int kWonPage = 0;
constexpr int kLostPage = 1;

constexpr float kWholeBarSeconds = 3;
constexpr float kShortestFill = 1;
constexpr float kDirectOfferDelay = 2;

constexpr int kFirstRouletteLevel = 10;
constexpr int kRouletteInterval = 5;

/// By the time of its result, the flow has moved on from a level that was won.
int FinishedLevel() { return PushGameCtr::Singleton().curLevelId - 1; }

void ShowResultButtons() {
  VelmoraUI::instance->ShowShareButton();
  Velmora::Instance().ShowInterAd(1);
  VelmoraUI::instance->HideSkillBar();
}

}  // namespace

void GameEndWindow::OnInit() {
  uis = BuildPage<UIExport_GameEndWindowByName>(WinResConfig::GameEndWindow);
  uis.nextBtn->onClick.Set({this, &GameEndWindow::NextGame});
  uis.goldNextBtn->onClick.Set({this, &GameEndWindow::GoldFailNextGame});
  // Bound to the panel itself, so this button and the panel's own share one `isAnswered`. The HUD
  // and its lose panel must therefore exist before this window is built.
  uis.continueBtn->onClick.Set({VelmoraUI::instance->losePanel.Get(), &LosePanel::ContinueBtn});
}

void GameEndWindow::OnHide() {
  UIManager::DestroyUIEft(uis.modelGraph);
  UIManager::DestroyUIEft(uis.effectGraph);
  if (IsRouletteDue()) UIManager::Singleton().OpenWindow(WinResConfig::FruitWindow.comName, UILayer::HUD);
}

bool GameEndWindow::IsRouletteDue() const {
  if (uis.stateCtr->Page() != kWonPage || isHaveShowFruit || DebugTool::Singleton->UseOldUnlockWeapon) return false;
  // Due after levels 10, 15, 20 and so on. Level 5 is a multiple but comes too early, and 12 is
  // not a multiple.
  return FinishedLevel() >= kFirstRouletteLevel && FinishedLevel() % kRouletteInterval == 0;
}

void GameEndWindow::HandleMessage(int msgId, const Payload& /*para*/) {
  switch (msgId) {
    case kShowWin: return ShowWin();
    case kShowFailure: return ShowFailure();
    case kRefreshCoins: return RefreshCoins();
    default: return;
  }
}

void GameEndWindow::ShowWin() {
  SoundManager::Instance->BattleTime(false);
  // Has to come before the check below, as `ShowUnlockWeapon` sets `isHaveShowFruit` during this
  // call.
  ShowResult(nullptr);
  // Not left to the bar: the player may be gone before it is full.
  if (isHaveShowFruit) VelmoraUI::instance->isShouldOpenWeaponWindow = true;
}

void GameEndWindow::ShowWinWithOffers() {
  ShowResult({this, [this] { Tween().Delay(*this, kDirectOfferDelay, [this] { OpenWeaponOffer(); }); }});
  if (GameData::Singleton().isWeaponTrying) VelmoraUI::instance->skinUI->ShowUI(false);
}

void GameEndWindow::OpenWeaponOffer() {
  // Closed directly and not through `WinPanel::Leave`, which would open the chest room.
  VelmoraUI::instance->CloseWinPanel();
  UIManager::Singleton().OpenWindow(WinResConfig::WeaponUnlockWindow.comName, UILayer::HUD);
}

void GameEndWindow::ShowResult(const Handler<>& onBarFull) {
  uis.stateCtr->SetPage(kWonPage);
  uis.nextBtn->SetVisible(false);
  VelmoraUI::instance->ShowWinPanel();
  VelmoraUI::EndRecord();
  ShowResultButtons();

  const GameData& progress = GameData::Singleton();
  const std::string level = fmt::format("level {}", FinishedLevel());
  uis.levelCmpTxt->SetText(level);
  uis.levelFailTxt->SetText(level);
  uis.comboTxt->SetText(fmt::format("X{}", progress.oneGameMaxCombo));
  uis.killTxt->SetText(fmt::format("+{}", progress.GetValue(EventID::DataOneGameKillMonster)));
  RefreshCoins();

  ShowUnlockWeapon(FinishedLevel(), onBarFull);
  UIManager::ShowEft("effect_victory", uis.effectGraph, /*isModel=*/false);
  Tools::ShowInterstitial(Tools::kWinAd);
}

// `goldTxt` gets the coins of this level and `diamondBtn` the player's total. The `kRefreshCoins`
// message redoes just these two while the result stays up.
void GameEndWindow::RefreshCoins() const {
  uis.goldTxt->SetText(fmt::format("+{}", GameData::Singleton().oneGameGold));
  uis.diamondBtn->SetText(std::to_string(GameData::Singleton().Gold()));
}

void GameEndWindow::ShowUnlockWeapon(int finishedLevel, const Handler<>& onBarFull) {
  // Done even when no weapon is next, so that an earlier model does not stay beside the "coming
  // soon" images.
  UIManager::DestroyUIEft(uis.modelGraph);
  const t_weaponBean* weapon = GameData::Singleton().GetNextUnlcokWeapon();
  // A weapon whose level lies behind the finished one counts as none, unless the old way of
  // unlocking is on: level 8 no longer counts after level 9.
  const bool hasNext = weapon && (DebugTool::Singleton->UseOldUnlockWeapon || weapon->m_unlockLevel >= finishedLevel);
  uis.comingSoonImage->SetVisible(!hasNext);
  uis.comingTitleImage->SetVisible(!hasNext);
  uis.weaponProgress->SetVisible(hasNext);
  // `isHaveShowFruit` keeps the false that `OnShown` gave it, so the roulette may still open.
  if (!hasNext) return;
  UIManager::ShowEft("UIWeapon/" + weapon->m_model, uis.modelGraph, /*isModel=*/true);

  const int start = GameData::Singleton().GetPreUnlockWeaponLevel(weapon->m_t_id);
  const auto max = static_cast<float>(GameData::GetUnlockWeaponLevel(weapon->m_t_id) - start);
  // With the previous weapon at level 5 and this one at 10, `max` is 5. Finishing level 8 gives 3,
  // finishing 10 gives 5 and earns the weapon, and 12 is held at 5.
  const float cur = std::min(static_cast<float>(std::max(finishedLevel - start, 0)), max);
  LogError("max:{} cur:{} start:{}", max, cur, start);
  isHaveShowFruit = cur >= max;

  uis.weaponProgress->SetMax(max);
  uis.weaponProgress->SetValue(cur - 1);
  // A bar of 2 levels takes 1.5 seconds for its step. One of 5 would take 0.6 and is held to 1
  // second. The inner `max` avoids a division by zero when both levels are equal.
  const float seconds = std::max(kWholeBarSeconds / std::max(max, 1.0F), kShortestFill);
  Tween()
      .Value(*this, cur - 1, cur, seconds, [this](float value) { uis.weaponProgress->SetValue(value); })
      .OnComplete([this, onBarFull] {
        if (!isHaveShowFruit) return LogInfo("如果你能看到这句话说明不需要选择新武器");
        uis.weaponProgress->ControllerNamed("earned").SetPage("yes");
        onBarFull();
      });
}

void GameEndWindow::ShowFailure() {
  // Set before `CloseWin`, since `OnHide` would otherwise find the page of an earlier win and
  // could open the roulette.
  uis.stateCtr->SetPage(kLostPage);
  uis.isGoldLevelCtr->SetPage(PushGameCtr::Singleton().IsGoldLevel() ? "yes" : "no");
  LogInfo("这里进行修改");
  CloseWin();
  ShowResultButtons();
  VelmoraUI::instance->ShowLosePanel();
  SoundManager::Instance->BattleTime(false);
  Tools::ShowInterstitial(Tools::kFailureAd);
}

// Goes through the panel, so a tap here and one on the panel's buttons count as a single answer.
void GameEndWindow::NextGame() { VelmoraUI::instance->winPanel->Leave(); }

void GameEndWindow::GoldFailNextGame() {
  PushGameCtr::Singleton().NextStart();
  CloseWin();
}

void GameEndWindow::Restart() {
  CloseWin();
  PushGameCtr::Singleton().Restart();
  LogInfo("Restart is end");
  // `ShowResultButtons` hid the bar, so a replayed level needs it back.
  VelmoraUI::instance->ShowSkillBar();
}

void GameEndWindow::Resume() { PushGameCtr::Singleton().state = BattleState::Running; }

const t_weaponBean* GameEndWindow::FirstWeaponFrom(int level) {
  // The table's order decides, not the lowest level: for level 8, rows at 5, 20 and 10 give the
  // one at 20. The pointer refers to the table's own row.
  for (const t_weaponBean& weapon : GameDataManager::Instance().t_weaponContainer.list) {
    if (weapon.m_unlockLevel >= level) return &weapon;
  }
  return nullptr;
}

}  // namespace game
