/*
 * Formats countdowns, converts world points for the UI, and sends coin flights and tips to windows
 * as messages. For a rewarded video, ShowReward stores two handlers in the shared Adverts record
 * before it calls the activity, and RewardSuccess or RewardFailed later runs one of them. The same
 * record holds the cool-down set by UnableAd.
 */
#include "core/Tools.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/tables/GameDataManager.h"
#include "engine/host/Activity.h"
#include "engine/render/Camera.h"
#include "engine/ui/Viewport.h"
#include "ui/UIManager.h"
#include "ui/WinResConfig.h"
#include "ui/windows/CommonWindow.h"
#include "ui/windows/OverWindow.h"

namespace game::Tools {
namespace {

using engine::DateTime;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

struct Adverts : Object {
  Handler<> rewardSuccessAction;
  Handler<> rewardFailedAction;
  float coolDown = 0;
  TweenId timer = kNoTween;
};

Adverts& TheAdverts() { return Service<Adverts>(); }

// The payload is a std::any, so its type must be the one that the window expects for this message:
// a Vec2 for kFlyCoin, a PropInfo for kFlyProp.
void TellOverlay(int message, const Payload& payload) {
  UIManager::Singleton().SendWindowMessage(WinResConfig::OverWindow.comName, message, payload);
}

}  // namespace

int GetRemainTime(DateTime endTime) {
  constexpr double kLimit = std::numeric_limits<int>::max();
  // Clamped before the cast, since converting a double that an int cannot hold is undefined. 2.5 s
  // gives 2 and 3.5 s gives 4.
  return static_cast<int>(std::clamp(std::nearbyint(endTime.SecondsSince(DateTime::Now())), -kLimit, kLimit));
}

int GetRemainTime(std::int64_t endFileTime) { return GetRemainTime(DateTime::FromFileTime(endFileTime)); }

// 3725 is 1 hour and 125 seconds left over, hence "01:02:05". Expects a time of 0 or more, as does
// GetFormatMinuteTime.
std::string GetFormatTime(int time) { return fmt::format("{:02}:{}", time / kHour, GetFormatMinuteTime(time % kHour)); }

std::string GetFormatTime(DateTime endTime) { return GetFormatTime(GetRemainTime(endTime)); }

std::string GetFormatMinuteTime(int time) { return fmt::format("{:02}:{:02}", time / kMinute, time % kMinute); }

// Compares calendar days, not elapsed time: 23:59 and 00:01 differ, though two minutes apart.
bool IsCrossDay(DateTime from, DateTime to) { return from.Local().DayNumber() != to.Local().DayNumber(); }

bool IsCrossDay(DateTime from, int day) {
  // With `day` as 1, this is false only if `from` falls on tomorrow's date.
  return from.Local().DayNumber() != DateTime::Now().Local().DayNumber() + day;
}

Vec2 WorldToUIPoint(const Vec3& worldPos) {
  // There must be a main camera by now.
  const Ref<engine::Camera> camera = engine::Camera::Main();
  return Service<engine::Viewport>().ScreenToStage(Vec2(camera->WorldToScreen(worldPos)));
}

void SendFlyGoldUIPos(const Vec2& pos) { TellOverlay(OverWindow::kFlyCoin, pos); }

void SendFlyGoldUIPos(const PropInfo& info) { TellOverlay(OverWindow::kFlyProp, info); }

void SendFlyGoldWorldPos(const Vec3& worldPos, const TagData* data) {
  const Vec2 pos = WorldToUIPoint(worldPos);
  // The tag is copied into the message, so `data` need only live until this returns.
  if (data) return SendFlyGoldUIPos(PropInfo{pos, *data});
  SendFlyGoldUIPos(pos);
}

void SendFlyMultGoldUIPos(const Vec2& pos) { TellOverlay(OverWindow::kFlyCoins, pos); }

void SendFlyMultGoldUIPos(const PropInfo& info) { TellOverlay(OverWindow::kFlyPropCoins, info); }

void SendFlyMultGoldWorldPos(const Vec3& worldPos, const TagData* data) {
  const Vec2 pos = WorldToUIPoint(worldPos);
  if (data) return SendFlyMultGoldUIPos(PropInfo{pos, *data});
  SendFlyMultGoldUIPos(pos);
}

void ShowTip(std::string_view txt) {
  UIManager::Singleton().SendWindowMessage(WinResConfig::CommonWindow.comName, CommonWindow::kShowTip,
                                           std::string(txt));
}

void ShowInterstitial(int /*id*/) { engine::CurrentActivity().Call("ShowInterstitialAd"); }

void ShowReward(Handler<> onSuccess, Handler<> onFail) {
  // Both handlers are in place before the call, so even an answer that comes during it finds them.
  TheAdverts().rewardSuccessAction = std::move(onSuccess);
  TheAdverts().rewardFailedAction = std::move(onFail);
  engine::CurrentActivity().Call("ShowVideoAd");
}

// The handler is taken out before it runs, so it runs once, and a ShowReward made inside it keeps
// its new handlers.
void RewardSuccess() { std::exchange(TheAdverts().rewardSuccessAction, {})(); }

void RewardFailed() { std::exchange(TheAdverts().rewardFailedAction, {})(); }

void UnableAd(float time) {
  Adverts& adverts = TheAdverts();
  adverts.coolDown = time;
  // Otherwise an earlier timer would end the new cool-down too soon: after UnableAd(30) and
  // another 10 s later, it would reach 0 at 30 s and not at 40 s.
  Tween().Cancel(adverts.timer);
  adverts.timer = Tween().Delay(adverts, time, [&adverts] { adverts.coolDown = 0; });
}

float CurInterstitialCD() { return TheAdverts().coolDown; }

std::string_view GetAdName(int id) { return GetAdName(GameDataManager::Instance().t_adContainer.GetBean(id)); }

// A null row gives an empty name. Otherwise the view refers to the row's own text, so it must not
// outlive the table.
std::string_view GetAdName(const t_adBean* adConfig) { return adConfig ? adConfig->m_androidId : std::string_view(); }

}  // namespace game::Tools
