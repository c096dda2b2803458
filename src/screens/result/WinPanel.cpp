/*
 * Takes the answer to a won level and leads on to the chest room. Both buttons and the next button
 * of `GameEndWindow` meet in `Leave`, which lets one of them through per showing.
 */
#include "screens/result/WinPanel.h"

#include "core/events/EventID.h"
#include "core/services/Velmora.h"
#include "data/progress/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/ComponentClass.h"
#include "screens/CanvasChildren.h"
#include "screens/hud/VelmoraUI.h"

namespace game {
namespace {

const engine::ComponentClass<WinPanel> kClass("WinPanel");

constexpr float kLeaveDelay = 0.1F;

}  // namespace

void WinPanel::OnWake() {
  BindButton(node(), "DoubleRewardBtn", {this, &WinPanel::DoubleRewardBtn});
  BindButton(node(), "NextTimeBtn", {this, &WinPanel::NextTimeBtn});
}

void WinPanel::DoubleRewardBtn() {
  if (isAnswered) return;
  Velmora::Instance().ShowVideoAd([this] {
    GameData& progress = GameData::Singleton();
    LogInfo("Coins before doubling: {}", progress.Gold());
    // Adds only what was gained since `lastLevelCoinsCount`: with 500 coins now and 420 then, 80
    // are added.
    progress.AddValue(EventID::DataCurScore, progress.Gold() - progress.lastLevelCoinsCount);
    LogInfo("Coins after doubling: {}", progress.Gold());
    Service<engine::Audio>().Play("Audio/reward");
    Leave();
  });
}

void WinPanel::NextTimeBtn() {
  if (isAnswered) return;
  LogInfo("单倍领取");
  Leave();
}

void WinPanel::Leave() {
  // The exchange lets a second call pass without starting another timer. The callback captures
  // nothing, as `TrueNext` is static.
  if (!std::exchange(isAnswered, true)) After(kLeaveDelay, [] { TrueNext(); });
}

void WinPanel::TrueNext() {
  VelmoraUI::instance->OpenChestWindow();
  VelmoraUI::instance->CloseWinPanel();
}

}  // namespace game
