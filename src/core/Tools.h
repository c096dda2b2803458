#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Basics.h"
#include "core/PropInfo.h"
#include "engine/base/WallClock.h"

namespace game {

struct t_adBean;

/// Small services for the whole game: countdowns, coin flights, and adverts through the host's activity.
namespace Tools {

/// Seconds from now, to the nearest (halves to even); negative once the time has passed.
int GetRemainTime(engine::DateTime endTime);
int GetRemainTime(std::int64_t endFileTime);
/// Seconds as "01:02:05".
std::string GetFormatTime(int time);
std::string GetFormatTime(engine::DateTime endTime);
/// Seconds as "62:05".
std::string GetFormatMinuteTime(int time);
/// Whether the two fall on different days of the local calendar.
bool IsCrossDay(engine::DateTime from, engine::DateTime to);
/// The same, against today or `day` days from today.
bool IsCrossDay(engine::DateTime from, int day = 0);

/// Where the main camera shows a point, in the coordinates of the UI's root.
Vec2 WorldToUIPoint(const Vec3& worldPos);
/// These fly one coin, or whatever the tag stands for, to its counter.
void SendFlyGoldUIPos(const Vec2& pos);
void SendFlyGoldUIPos(const PropInfo& info);
void SendFlyGoldWorldPos(const Vec3& worldPos, const TagData* data = nullptr);
/// These fly a shower of coins.
void SendFlyMultGoldUIPos(const Vec2& pos);
void SendFlyMultGoldUIPos(const PropInfo& info);
void SendFlyMultGoldWorldPos(const Vec3& worldPos, const TagData* data = nullptr);
void ShowTip(std::string_view txt);

/// The places where an interstitial is asked for: rows of the advert table.
constexpr int kWinAd = 1;
constexpr int kFailureAd = 2;
constexpr int kSettingsAd = 3;

/// Asks the activity for an interstitial. It picks the advert, whatever the place.
void ShowInterstitial(int id);
/// Asks the activity for a rewarded video, replacing any earlier request. The activity's answer runs one of the two.
void ShowReward(Handler<> onSuccess, Handler<> onFail);
void RewardSuccess();
void RewardFailed();
/// Starts a cool-down: `CurInterstitialCD` is `time` until that many seconds have passed, and then 0.
void UnableAd(float time);
float CurInterstitialCD();

/// No place has its adverts switched off.
constexpr bool IsAdEnable(int /*id*/) { return true; }
/// The name of an advert unit, or empty.
std::string_view GetAdName(int id);
std::string_view GetAdName(const t_adBean* adConfig);

}  // namespace Tools
}  // namespace game
