// The HUD's offer of a buff, and its list of those that are running.

#include "core/Tools.h"
#include "core/events/EventDispatcher.h"
#include "core/events/EventID.h"
#include "core/extensions/TweenExt.h"
#include "core/services/Velmora.h"
#include "data/progress/GameData.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/pickups/BuffConfig.h"
#include "screens/hud/MainWindow.h"
#include "ui/UIManager.h"
#include "ui/UiObjectExtension.h"

namespace game {
namespace {

constexpr int kOfferOdds = 100;
constexpr float kOfferSeconds = 5;

// Pages of "showBuff".
constexpr int kOfferHidden = 0;
constexpr int kOfferShown = 1;

// Returns a reference, so adding and removing here changes the list in GameData itself.
BuffList& RunningBuffs() { return GameData::Singleton().buffs; }

// The picture's name ends in the enum's number, so type 2 uses "btn_buff_2". Renumbering BuffType
// would swap the pictures.
std::string IconOf(BuffType type) {
  return UIManager::GetItemUrl(WinResConfig::MainWindow.package, fmt::format("btn_buff_{}", static_cast<int>(type)));
}

}  // namespace

void MainWindow::InitBuff() {
  for (const int event : {EventID::OnAddBuff, EventID::OnRemoveBuff}) {
    EventDispatcher::Singleton().AddListener(event, {this, &MainWindow::UpdateBuffList});
  }
  UiObjectExtension::Set(uis.buffComp.adBtn, {this, &MainWindow::AcceptBuff});
  UiObjectExtension::Set(uis.buffComp.noBtn, {this, &MainWindow::HideBuff});
  // The renderer is set before the list gets its first item count, which is what calls for cells.
  uis.buffList->itemRenderer = {this, &MainWindow::onBuffRender};
  uis.buffList->SetVirtual();
  // The events tell of later changes only, so buffs that are already running are listed here.
  UpdateBuffList();
}

void MainWindow::RollBuffOffer() {
  PushGameCtr& flow = PushGameCtr::Singleton();
  const BuffConfig& config = BuffConfig::Singleton();
  if (flow.curLevelId < config.BuffStartLevel || flow.IsGoldLevel()) return;
  // A higher weight makes an offer likelier. With a weight of 30, a roll of 30 still brings one
  // and a roll of 31 does not.
  if (config.ShowBuffWeight < Random().Range(0, kOfferOdds)) return;

  if (const BuffItem* buff = RunningBuffs().GetRandomBuff()) {
    LogError("random:{}", static_cast<int>(buff->type));
    ShowBuff(buff->type);
  }
}

void MainWindow::ShowBuff(BuffType type) {
  curBuffType = type;
  uis.buffComp.iconLoader->SetIcon(IconOf(type));
  uis.showBuffCtr->SetPage(kOfferShown);
  uis.buffComp.root->SetVisible(true);

  // A new offer may replace one still on show, whose timer would otherwise hide it early.
  Tween().Cancel(buffTimer);
  buffTimer =
      Tween()
          .Value(*this, 1.0F, 0.0F, kOfferSeconds, [this](float left) { uis.buffComp.timeImage->SetFill(left); })
          .OnComplete([this] { HideBuff(); });
}

void MainWindow::AcceptBuff() {
  // The type is read when the callback runs, not at the press. The offer may have timed out by
  // then, so HideBuff can run twice for one offer.
  Velmora::Instance().ShowVideoAd([this] {
    RunningBuffs().AddBuff(curBuffType);
    HideBuff();
  });
}

void MainWindow::HideBuff() {
  Tween().Disarm(buffTimer);
  uis.showBuffCtr->SetPage(kOfferHidden);
}

void MainWindow::UpdateBuffList() {
  // A cell that falls spare must not count on, and end a later buff of its type.
  for (const Widget* cell : uis.buffList->Children()) Tween().CancelOn(*cell);
  uis.buffList->SetItemCount(static_cast<int>(RunningBuffs().items.size()));
}

void MainWindow::onBuffRender(int index, Widget& item) {
  // Taken as a copy, because the count below outlives this call and itself removes entries from
  // the list.
  const BuffItem buff = RunningBuffs().items.at(static_cast<std::size_t>(index));
  const UIExport_BuffItemByName view(item);
  view.iconLoader->SetIcon(IconOf(buff.type));

  // Each tick shows the time and then takes one off. With 2 left, the first shows 2 and leaves 1,
  // and the second shows 1, reaches 0 and removes the buff.
  const auto tick = [timeTxt = view.timeTxt, type = buff.type,
                     remaining = Tools::GetRemainTime(buff.endTime)]() mutable {
    timeTxt->SetText(Tools::GetFormatMinuteTime(remaining));
    if (--remaining <= 0) RunningBuffs().RemoveBuff(type);
    return remaining >= 0;
  };
  // Cells are reused, so this one may still be counting for another buff. It must be stopped
  // before the new count starts, since both are tied to the same cell.
  Tween().CancelOn(item);
  TweenExt::LoopCall(*this, item, 1, tick, true);
}

}  // namespace game
