/*
 * Runs the slot machine's page, joining SlotRules, which decides a spin, to SlotTableComp, which
 * plays it. CoinSpin pays, or AdSpin opens a series after a video, and both go to Spin, which
 * fixes the result, starts the reels and times their stop. When the reels rest, a loss finishes at
 * once, while a win first flies coins and is paid when the last one lands. HandleSlotOnRealEnd
 * then frees the buttons or starts the next spin of a series. Until then isSpinning blocks new
 * spins from the buttons.
 */
#include "minigames/slot/SlotWindow.h"

#include <fmt/format.h>

#include "core/Tools.h"
#include "core/extensions/TweenExt.h"
#include "core/services/Velmora.h"
#include "core/startup/Launch.h"
#include "data/progress/GameData.h"
#include "engine/audio/AudioClip.h"
#include "engine/host/Browser.h"
#include "engine/host/Settings.h"
#include "ui/UIManager.h"
#include "ui/UiObjectExtension.h"
#include "ui/WindowClass.h"

namespace game {
namespace {

const WindowClass<SlotWindow> kClass(WinResConfig::SlotWindow);

// Seconds until the automatic stop. It must outlast the reels' back swing of 0.3 s, since a reel
// ignores a stop before it rolls.
constexpr float kRollTime = 1;
constexpr float kStopInterval = 0.1F;
constexpr Rubber kBalanceBounce{.min = 0.9F, .max = 1.1F};

constexpr int flyItemCount = 20;
constexpr float kLaunchInterval = 0.01F;
constexpr float kBurstTime = 0.3F;
constexpr float kBurstRadius = 300;
constexpr float kBurstScale = 1.5F;
constexpr float kLandingScale = 1.1F;
constexpr float kFlightSpeed = 1200;

engine::Audio& Sound() { return Service<engine::Audio>(); }

engine::DateTime NextMidnight() {
  const engine::LocalTime now = engine::DateTime::Now().Local();
  return engine::DateTime::FromLocal({.year = now.year, .month = now.month, .day = now.day + 1});
}

void OpenExchangePage() {
  const std::string& address = Service<engine::Settings>().exchangeUrl;
  if (!address.empty()) engine::OpenInBrowser(fmt::format("{}?v={}", address, GameData::Singleton().GreenCoin()));
}

}  // namespace

SlotWindow::SlotWindow() : BaseWindow(WinResConfig::SlotWindow.comName) {}

void SlotWindow::OnInit() {
  uis = BuildPage<UIExport_SlotWindowByName>(WinResConfig::SlotWindow);
  table.emplace(*uis.slotScroll.rowList, SlotConfig{});
  SetSlotGroup(SlotRules::kGroup);
  table->SetResultAction({this, &SlotWindow::FillResultCell});
  table->SetOnColumnEnd({this, [] { Sound().Play("Audio/slot_stop"); }});
  table->SetOnAllEnd({this, &SlotWindow::OnSlotEnd});
  Launch::Singleton().RegisterApplicationQuitAct({this, &SlotWindow::OnQuit});

  BindButtons();
  ShowPrizes();
  RefreshBalance();
  RefreshFreeSpins();
  RefreshSeriesCount();
}

void SlotWindow::SetSlotGroup(int groupId) {
  // Kept here as well, because SlotRules gives symbols as positions in this list.
  symbols = SlotRules::Symbols(groupId);
  table->SetIconList(symbols);
}

void SlotWindow::BindButtons() {
  const UIExport_SlotScrollByName& machine = uis.slotScroll;
  UiObjectExtension::Set(machine.spinBtn, {this, &SlotWindow::CoinSpin});
  UiObjectExtension::Set(machine.adSpinBtn, {this, &SlotWindow::AdSpin});
  UiObjectExtension::Set(machine.stopBtn, {this, &SlotWindow::StopSpin});
  UiObjectExtension::Set(machine.closeBtn, {this, &SlotWindow::CloseWin});
  UiObjectExtension::Set(machine.exchangeBtn, {this, OpenExchangePage});
  UiObjectExtension::Set(machine.infoBtn, {this, [this] { uis.showInfoCtr->SetPage("shown"); }});
  UiObjectExtension::Set(uis.info.closeBtn, {this, [this] { uis.showInfoCtr->SetPage("hidden"); }});
}

void SlotWindow::ShowPrizes() const {
  uis.slotScroll.spinBtn->At("costTxt").SetText(std::to_string(rules.PerCost()));
  for (int reward = 1; reward <= SlotRules::kBestReward; ++reward) {
    for (const Ref<engine::Group>& page : {uis.slotScroll.root, uis.info.root}) {
      page->At(fmt::format("prize{}/amountTxt", reward)).SetText(std::to_string(SlotRules::Prize(reward).value_or(0)));
    }
  }
}

void SlotWindow::OnShown() {
  GameData::Singleton().UpdateFreeSpinData();
  // Set before the loop, whose first tick runs at once and reads it.
  endTime = NextMidnight();
  const auto tick = [this] {
    UpdateCountdown();
    return true;
  };
  countdown = TweenExt::LoopCall(*this, *uis.slotScroll.remainTimeTxt, 1, tick, /*firstCall=*/true);
}

void SlotWindow::OnHide() {
  Tween().Disarm(countdown);
  Sound().Stop(whirr);
  // With the series ended, a spin that finishes later starts no other. A win whose coins are still
  // in the air is paid now, and their landing then pays nothing.
  rules.EndSeries();
  rules.PayOut();
}

void SlotWindow::OnQuit() {
  if (!isSpinning) return;
  rules.PayOut();
  GameData::Singleton().Save();
}

void SlotWindow::HandleMessage(int msgId, const Payload& /*para*/) {
  if (msgId == kRefreshBalance) RefreshBalance();
  if (msgId == kRefreshFreeSpins) RefreshFreeSpins();
}

void SlotWindow::RefreshBalance() const {
  engine::Button& balance = *uis.slotScroll.coinBtn;
  balance.SetText(std::to_string(GameData::Singleton().GreenCoin()));
  UIAnimTool::DoRubberAnim(balance.At("title"), kBalanceBounce);
  RefreshButtons();
}

void SlotWindow::RefreshFreeSpins() const {
  const int left = GameData::Singleton().RemainFreeSpinCount();
  uis.slotScroll.remainCountTxt->SetText(fmt::format("{}/{}", left, GameData::maxFreeSpinCount));
  RefreshButtons();
}

void SlotWindow::RefreshButtons() const {
  const UIExport_SlotScrollByName& machine = uis.slotScroll;
  machine.spinBtn->SetEnabled(!isSpinning && rules.CanAffordSpin());
  machine.adSpinBtn->SetEnabled(!isSpinning && SlotRules::HasSeriesLeft());
  machine.spinCountTxt->SetEnabled(machine.adSpinBtn->IsEnabled());
}

void SlotWindow::RefreshSeriesCount() const {
  const int left = rules.SeriesSpinsLeft();
  // With no spins left the text shows 5, which is what the next video buys; after the first spin
  // of a series it shows 4.
  uis.slotScroll.spinCountTxt->SetText(std::to_string(left > 0 ? left : SlotRules::kSeriesLength));
}

void SlotWindow::UpdateCountdown() {
  // Once midnight has passed, the target moves to the next one before the text is made, so the
  // countdown starts afresh.
  if (Tools::GetRemainTime(endTime) < 0) {
    endTime = NextMidnight();
    GameData::Singleton().UpdateFreeSpinData();
  }
  uis.slotScroll.remainTimeTxt->SetText("Free Spin: " + Tools::GetFormatTime(Tools::GetRemainTime(endTime)));
}

void SlotWindow::CoinSpin() {
  if (isSpinning || !rules.CanAffordSpin()) return;
  // Paid before the draw, so the room for a prize is measured against the balance without the
  // cost.
  rules.PayForSpin();
  Spin();
}

void SlotWindow::AdSpin() {
  if (isSpinning || !SlotRules::HasSeriesLeft()) return;
  Velmora::Instance().ShowVideoAd([this] {
    rules.StartSeries();
    Spin();
  });
}

void SlotWindow::Spin() {
  isSpinning = true;
  RefreshButtons();
  // The result must stand before the reels move, because stopping cells read it through
  // FillResultCell.
  rules.Spin();
  table->StartRoll(0);
  whirr = Sound().Start(engine::BuiltIn().Load<engine::AudioClip>("Audio/slot_spin"), {.loop = true});
  // This fires even after the stop button was pressed; reels already slowing or at rest ignore it.
  Tween().Delay(*this, kRollTime, [this] { StopSpin(); });
}

void SlotWindow::StopSpin() { table->Stop(kStopInterval); }

void SlotWindow::TestMove() {
  for (const float position : table->ScrollRows(SlotColumnComp::kItemCount)) LogInfo("sxy:{}", position);
}

void SlotWindow::FillResultCell(int reel, SlotItemComp& cell, int dataIndex) const {
  const std::optional<int> position = rules.SymbolAt(reel, dataIndex);
  // Cells without a drawn symbol, from data index 4 on, keep the picture they have, and so does a
  // cell whose position lies past the end of a short symbol list.
  if (position && std::cmp_less(*position, symbols.size())) cell.SetSymbol(*symbols[*position], false);
}

void SlotWindow::OnSlotEnd() {
  Sound().Stop(whirr);
  if (!rules.IsWin()) {
    HandleSlotOnRealEnd();
    return;
  }
  Sound().Play("Audio/slot_win");
  if (engine::Transition* cheer = uis.slotScroll.root->FindTransition("winTransition")) cheer->Play();
  FlyMultGold(PointFromStage(uis.slotScroll.slotBgImage->PointToStage(Vec2(0))), WinResConfig::GreenCoinItem);
}

void SlotWindow::FlyMultGold(Vec2 from, const PackageComNamePair& picture, FlyTarget target) {
  // OnCoinLanded counts up from here to flyItemCount, so a flight has to launch that many coins or
  // the spin would not finish.
  curFlyCount = 0;
  FlyGold(from, flyItemCount, picture, target);
}

void SlotWindow::FlyGold(Vec2 from, int count, const PackageComNamePair& picture, FlyTarget target) {
  for (int i = 0; i < count; ++i) {
    // The picture is copied into the lambda, which runs after this call has returned. The last of
    // 20 coins leaves after 19 * 0.01 = 0.19 s.
    Tween().Delay(*this, static_cast<float>(i) * kLaunchInterval, [this, from, picture, target] {
      Fly(UIManager::CreateUIPage(picture, /*resize=*/false), from, target);
    });
  }
}

Vec2 SlotWindow::PointOf(FlyTarget target) const {
  if (target == FlyTarget::Corner) return Vec2(0);
  const Widget& icon = uis.slotScroll.coinBtn->At("n0");
  // Goes through stage coordinates because the icon sits deeper in the page, while the coins are
  // children of the window.
  return PointFromStage(icon.PointToStage(icon.Size() * icon.Pivot()));
}

void SlotWindow::Fly(const Ref<Widget>& coin, Vec2 from, FlyTarget target) {
  coin->SetPivot(Vec2(0.5F), /*asAnchor=*/true);
  coin->SetPosition(from);
  coin->SetScale(kBurstScale);
  coin->SetAlpha(0);
  coin->TweenAlpha(1, kBurstTime);
  AddChild(*coin);

  const Vec2 burst = from + kBurstRadius * Random().InsideUnitCircle();
  TweenExt::MoveUiObj(*this, *coin, from, burst, kBurstTime, Ease::OutCirc, [this, coin, target] {
    const auto land = [this, coin] {
      coin->Dispose();
      OnCoinLanded();
    };
    const auto shrink = [coin](float seconds) { coin->TweenScale(kLandingScale, seconds); };
    // The target is asked for only when the burst ends, so the flight aims at where the icon is by
    // then.
    TweenExt::MoveUiBezier(*this, *coin, PointOf(target), kFlightSpeed, Ease::InQuad, land, shrink);
  });
}

void SlotWindow::OnCoinLanded() {
  if (++curFlyCount < flyItemCount) return;
  Sound().Play("Audio/coin_collect");
  // Pay before finishing: the next spin of a series replaces the reward and clears the paid flag,
  // so this prize would be lost.
  rules.PayOut();
  HandleSlotOnRealEnd();
}

void SlotWindow::HandleSlotOnRealEnd() {
  isSpinning = false;
  RefreshButtons();
  RefreshSeriesCount();
  // The counter is already 0 during the fifth spin, so the series ends after it.
  if (rules.SeriesSpinsLeft() > 0) Spin();
}

}  // namespace game
