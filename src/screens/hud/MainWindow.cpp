/*
 * Builds the heads-up display once in OnInit, then changes it in answer to messages, window events
 * and touches. HandleMessage turns each known message into a private method or a direct write to
 * the widgets bound in `uis`, a binding that VelmoraUI receives too. RefreshUI draws the saved
 * level and gold, while kRefreshLevelStrip and kSetCoins draw what the game flow or the sender
 * holds at that moment. A touch on the page leads, after a short delay, to RequestStart, which
 * hands over to PushGameCtr unless some screen is open. The combo's countdown lives in `timer`,
 * which ShowCombo starts and HideCombo ends.
 */
#include "screens/hud/MainWindow.h"

#include "core/DebugTool.h"
#include "core/Tools.h"
#include "core/events/EventDispatcher.h"
#include "core/events/EventID.h"
#include "core/services/Velmora.h"
#include "data/levels/LevelConfig.h"
#include "data/progress/GameData.h"
#include "data/tables/TableRows.h"
#include "engine/ui/Viewport.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/player/Player.h"
#include "minigames/roulette/FruitWindow.h"
#include "screens/hud/VelmoraUI.h"
#include "ui/UIManager.h"
#include "ui/UiObjectExtension.h"

namespace game {
namespace {

const WindowClass<MainWindow> kClass(WinResConfig::MainWindow);

constexpr float kStartDelay = 0.1F;
constexpr float kStartCooldown = 1;
constexpr double kDebugHoldSeconds = 1;
// Serves as both the start value and the length of the countdown, which is why the tween's value
// can be read as seconds left.
constexpr float kComboSeconds = 5;
constexpr int kLastLevelWithoutRoulette = 10;
constexpr int kLevelsBehindInStrip = 2;
constexpr Rubber kCoinBounce{.min = 0.9F, .max = 1.15F};
constexpr float kLogoClearance = 24;  ///< Design units between the logo and what stands beside it.

// Pages of a level button's "status".
constexpr int kLevelAhead = 0;
constexpr int kLevelDone = 1;
constexpr int kLevelCurrent = 2;

// Fills one button of the strip. With level 7 current, button 6 gets page 1, button 7 page 2 and
// button 8 page 0. A level that LevelConfig does not have still gets its number and status, but no
// tip.
void SetLevelBtn(const engine::Button& levelButton, int level, int curLevel) {
  const std::optional<LevelBean> bean = LevelConfig::Singleton().getLevel(level);
  levelButton.At("levelTxt").SetText(std::to_string(level));
  const int notDone = level == curLevel ? kLevelCurrent : kLevelAhead;
  levelButton.ControllerNamed("status").SetPage(level < curLevel ? kLevelDone : notDone);

  // `bean` is tested first because the rest dereferences it. A tip is shown for the current level
  // and those ahead, and goes once the level is done.
  const bool hasTip = bean && !IsNone(bean->tipIcon) && level >= curLevel;
  levelButton.ControllerNamed("showTip").SetPage(hasTip ? 1 : 0);
  if (hasTip) {
    levelButton.At("iconLoader").SetIcon(UIManager::GetItemUrl(WinResConfig::MainWindow.package, bean->tipIcon));
  }
}

}  // namespace

void MainWindow::OnInit() {
  for (const std::string_view package : {"Main", "BottomInfo", "Battle"}) UIManager::LoadPackage(package);
  // Every step below writes through `uis`, so the page has to be built before them.
  uis = BuildPage<UIExport_MainWindowByName>(WinResConfig::MainWindow);
  // VelmoraUI sets `instance` as it wakes, so it must have woken before this window is
  // initialised. Its shop button later turns the HUD's page through this binding.
  VelmoraUI::instance->mainWindowuis = uis;
  HideCombo();
  InitButtons();
  InitDebugPanel();
  InitBuff();
  uis.joystick.root->SetVisible(false);
  Player::SetUIJoyStick(uis.joystick);
  RefreshGreenCoin();
  // The listener serves later changes of size, and the direct call below places the logo for the
  // size the window has now.
  engine::Service<engine::Viewport>().onResize.Add({this, &MainWindow::PlaceLogo});
  PlaceLogo();
}

// Over the page the logo hangs above the far end of the level, where the enemies wait. A window wide enough to leave
// room for it at the side, between the settings button and the page, shows it there instead.
void MainWindow::PlaceLogo() const {
  engine::Widget& logo = uis.main.root->At("logo");
  const engine::Widget& settings = *uis.main.settingBtn;
  const float width = uis.main.root->Size().x;
  // `from` and `to` bound the free strip at the side. Say the design is 1000 wide, the window
  // 2000, and the settings button ends at 100: the strip runs from 124 to 476, so a logo 300 wide
  // fits and is centred on 300, with its left edge at 150. One 400 wide does not fit the 352 units
  // and is centred on 1000, over the page. In a window no wider than the design `to` is negative,
  // which also leads to the centre.
  const float from = settings.Position().x + settings.Size().x + kLogoClearance;
  const float to = (width - engine::kDesignSize.x) / 2 - kLogoClearance;
  const float centre = to - from >= logo.Size().x ? (from + to) / 2 : width / 2;
  logo.SetPosition({centre - logo.Size().x / 2, logo.Position().y});
}

void MainWindow::InitButtons() {
  const UIExport_MainSubViewByName& main = uis.main;
  for (const auto& unused : {main.shopBtn, main.moregameBtn, main.achievementBtn, main.replayBtn, main.noadBtn}) {
    unused->SetVisible(false);
  }
  for (const auto& counter : {uis.greenCoin1Btn, uis.greenCoin2Btn, uis.greenCoin3Btn}) {
    UiObjectExtension::Set(counter, {this, &MainWindow::OpenSlotWindow});
  }
  UiObjectExtension::Set(main.shopBtn, {this, &MainWindow::OpenShop});
  UiObjectExtension::Set(main.fruitAdBtn, {this, &MainWindow::OpenRoulette});
  UiObjectExtension::Set(main.settingBtn, {this, &MainWindow::OpenSettings});
  // The touch only schedules the request. RequestStart runs 0.1 seconds later and judges the state
  // of that moment, not that of the touch.
  main.touchBeginLoader->onTouchBegin.Set(
      {this, [this] { Tween().Delay(*this, kStartDelay, [this] { RequestStart(); }); }});

  uis.slotBtnCtr->SetPage(DebugTool::Singleton->slotBtnType());
  UpdateSlotBtn();
  UpdateFruitBtn();
  for (const int event : {EventID::WindowOpen, EventID::WindowClose}) {
    EventDispatcher::Singleton().AddListener(event, {this, &MainWindow::YieldSlotsToWindows});
  }
}

// The ways into the shop and the wheel, beside it, lie on the canvas over every window, and step aside while one is
// open. Left under the window's shade, the slot machine's would be the only one of the three still to be seen.
void MainWindow::YieldSlotsToWindows() {
  // Asked afresh on each event instead of counting opens and closes, so closing one window does
  // not bring the counter back while another is still open.
  uis.greenCoin2Btn->SetVisible(!UIManager::Singleton().IsAnyWindowOpen(UILayer::HUD));
}

void MainWindow::InitDebugPanel() {
  uis.debugComp.root->SetVisible(false);
  // Without debug mode nothing below is bound, and `debugComp` stays uninitialised and must not be
  // used.
  if (!DebugTool::Singleton->IsDebug) return;
  LogError("Open Debug Comp Model");
  debugComp.Init(uis.debugComp);
  debugComp.Hide();

  const auto press = [this] { startTime = Time().Realtime(); };
  const auto release = [this] {
    if (Time().Realtime() - startTime > kDebugHoldSeconds) debugComp.Show(true);
  };
  uis.main.settingBtn->onTouchBegin.Set({this, press});
  uis.main.settingBtn->onTouchEnd.Set({this, release});
}

// The payload must hold exactly an `int`, because std::any_cast throws on any other type:
// kShowJoystick needs 1, not `true`. Messages with an unknown id are ignored.
void MainWindow::HandleMessage(int msgId, const Payload& para) {
  switch (msgId) {
    case kShowPreparePage: return ShowPreparePage();
    case kShowBattlePage: return ShowBattlePage();
    case kShowEndPage: SetPage(kEndPage); return RefreshUI();
    case kShowCombo: return ShowCombo(std::any_cast<int>(para));
    case kSetCoins: return uis.goldBtn->SetText(std::to_string(std::any_cast<int>(para)));
    case kRefreshLevelStrip: return SetCurLevel(PushGameCtr::Singleton().curLevelId);
    case kShowJoystick: return uis.joystick.root->SetVisible(std::any_cast<int>(para) == 1);
    case kCoinLanded: return DoGoldTxtAnim();
    case kRefreshGreenCoins: return RefreshGreenCoin();
    case kRefreshMiniGameButtons: UpdateSlotBtn(); return UpdateFruitBtn();
    case kRollBuffOffer: return RollBuffOffer();
    case kRefresh: return RefreshUI();
    case kRefreshCoins: return RefreshCoin();
    default: return;
  }
}

void MainWindow::RequestStart() {
  const GameData& data = GameData::Singleton();
  // The request trails its touch, so a second touch may have opened a screen since.
  const bool isCovered = UIManager::Singleton().IsAnyWindowOpen(UILayer::HUD);
  // The flags are needed beside `isCovered` because some screens are canvas panels: the wheel, for
  // one, is opened by VelmoraUI as a node, without going through UIManager.
  if (isStart || data.isSpinWindowOpen || data.isWeaponUIOpen || data.isShopOpen || isCovered) {
    LogInfo("{} {} {}", FlagText(isStart), FlagText(data.isSpinWindowOpen), FlagText(data.isWeaponUIOpen));
    return;
  }
  // Set before play starts and cleared a second later, so that further touches in that time cannot
  // call FirstStart again.
  isStart = true;
  Tween().Delay(*this, kStartCooldown, [this] { isStart = false; });
  PushGameCtr::Singleton().FirstStart();
}

// The shop is in two parts that open together: the panel on the canvas, and a window on the HUD's
// layer.
void MainWindow::OpenShop() {
  SetPage(kEndPage);
  VelmoraUI::instance->OpenShopPanel();
  UIManager::Singleton().OpenWindow(WinResConfig::SkinWindow.comName, UILayer::HUD);
}

void MainWindow::OpenSettings() {
  UIManager::Singleton().OpenWindow(WinResConfig::SettingWindow.comName, UILayer::HUD);
  Tools::ShowInterstitial(Tools::kSettingsAd);
}

void MainWindow::OpenSlotWindow() { UIManager::Singleton().OpenWindow(WinResConfig::SlotWindow.comName, UILayer::HUD); }

void MainWindow::OpenRoulette() {
  // Everything happens in the callback, so the window does not open at the press itself. The
  // message goes out after OpenWindow, as it is addressed to that window, and carries the id of
  // the weapon in use.
  Velmora::Instance().ShowVideoAd([] {
    UIManager& windows = UIManager::Singleton();
    windows.OpenWindow(WinResConfig::FruitWindow.comName, UILayer::HUD);
    windows.SendWindowMessage(WinResConfig::FruitWindow.comName, FruitWindow::kExcludeWeapon,
                              GameData::Singleton().GetValue(EventID::DataCurWeaponId));
  });
}

void MainWindow::SetPage(int page) {
  uis.pageCtrCtr->SetPage(page);
  UpdateSlotBtn();
}

void MainWindow::ShowPreparePage() {
  SetPage(kPreparePage);
  HideCombo();
  VelmoraUI& overlay = *VelmoraUI::instance;
  overlay.ShowSpinButton();
  overlay.ShowShopBtn();
  overlay.RefreshProgressUI();
}

void MainWindow::ShowBattlePage() {
  RefreshUI();
  SetPage(kBattlePage);
  VelmoraUI& overlay = *VelmoraUI::instance;
  overlay.CloseSpinButton();
  overlay.CloseShopBtn();
  overlay.ShowSkillBar();
}

void MainWindow::RefreshUI() {
  // With no level saved yet, level 1 is taken as the current one.
  SetCurLevel(GameData::Singleton().GetValue(EventID::DataCurLevel, 1));
  RefreshCoin();
}

void MainWindow::RefreshCoin() { uis.goldBtn->SetText(std::to_string(GameData::Singleton().Gold())); }

void MainWindow::RefreshGreenCoin() {
  const std::string count = std::to_string(GameData::Singleton().GreenCoin());
  for (const auto& counter : {uis.greenCoin1Btn, uis.greenCoin2Btn, uis.greenCoin3Btn}) counter->SetText(count);
}

void MainWindow::DoGoldTxtAnim() { UIAnimTool::DoRubberAnim(uis.goldBtn->At("title"), kCoinBounce); }

void MainWindow::UpdateSlotBtn() {
  PushGameCtr& flow = PushGameCtr::Singleton();
  LogInfo("level {}, gold level {}, page {}", flow.curLevelId, FlagText(flow.IsGoldLevel()), uis.pageCtrCtr->Page());
}

// The button first appears at level 11, and not at all while UseOldUnlockWeapon is on. A change of
// level does not reach it by itself: it is worked out on opening and on kRefreshMiniGameButtons.
void MainWindow::UpdateFruitBtn() {
  uis.main.fruitAdBtn->SetVisible(!DebugTool::Singleton->UseOldUnlockWeapon &&
                                  PushGameCtr::Singleton().curLevelId > kLastLevelWithoutRoulette);
}

void MainWindow::SetCurLevel(int curLevel) {
  const UIExport_SubLevelByName& strip = uis.subLevel;
  // The strip starts two levels back but never below 1. Level 7 gives 5 to 9, with the current one
  // in the middle, while levels 1, 2 and 3 all give 1 to 5.
  int level = std::max(curLevel - kLevelsBehindInStrip, 1);
  for (const auto& button : {strip.level1Btn, strip.level2Btn, strip.level3Btn, strip.level4Btn, strip.level5Btn}) {
    SetLevelBtn(*button, level++, curLevel);
  }
}

void MainWindow::ShowCombo(int count) {
  uis.combo.coinTxt->SetText(fmt::format("x{}", count));
  uis.combo.root->SetVisible(true);
  uis.combo.numTransition->Play();
  UpdateCombo(kComboSeconds);
  // A combo that grows restarts the countdown. The old one has to go first, or both would write to
  // the same bar and the older would hide the badge too early.
  Tween().Cancel(timer);
  timer = Tween().Value(*this, kComboSeconds, 0.0F, kComboSeconds, [this](float left) { UpdateCombo(left); });
}

void MainWindow::UpdateCombo(float secondsLeft) {
  // The countdown's last value is 0, and this is how the badge goes away at the end of its time.
  if (secondsLeft <= 0) return HideCombo();
  uis.combo.timeImage->SetFill(secondsLeft / kComboSeconds);

  // The combo lapses before its badge goes, and the number is the time that the player really has.
  const int secondsGone = static_cast<int>(kComboSeconds - secondsLeft);
  // The cast drops the fraction, so the number falls once per whole second. If comboCd were 3,
  // then with 3.5 seconds left 1.5 have gone, which counts as 1, and 2 is shown. The floor of 0
  // covers the time when the badge outlasts the combo.
  uis.combo.timeTxt->SetText(std::to_string(std::max(GameData::comboCd - secondsGone, 0)));
}

// Reached from OnInit, from the prepare page and from the countdown's own last step, so it has to
// work when no countdown was ever started.
void MainWindow::HideCombo() {
  Tween().Disarm(timer);
  uis.combo.root->SetVisible(false);
}

}  // namespace game
