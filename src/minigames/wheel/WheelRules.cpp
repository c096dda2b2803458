/*
 * Charges for a spin, draws its result and pays the prize. `CheckWeek` and `Refresh` load the
 * stored state; a paid spin then gets its table from `TakePaidTable`, its angle from `DrawSpin`
 * and its prize from `Grant`. `DrawSpin` leaves the outfit at stake as a position in
 * `skinNumList`, which `Grant` reads later, so the list must not change between the two.
 * `AddTickets` and `SetLuckySpins` write to the preferences at once, while coins go through
 * `GameData`.
 */
#include "minigames/wheel/WheelRules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include "core/SaturatingAdd.h"
#include "core/events/EventID.h"
#include "core/services/Tolvar.h"
#include "data/progress/GameData.h"
#include "engine/base/WallClock.h"
#include "engine/host/Preferences.h"
#include "engine/scene/Fields.h"
#include "minigames/wheel/WheelOdds.h"

namespace game {
namespace {

using engine::Prefs;

constexpr std::string_view kTicketsKey = "totalMoney";
constexpr std::string_view kWeekStartKey = "dayofyear";
constexpr std::string_view kLuckySpinsKey = "WheelIndex";

constexpr int kLuckySpinsPerWeek = 5;
constexpr int kDaysPerWeek = 7;
constexpr int kFewestTurns = 5;
constexpr int kMostTurns = 7;

/// Days between today and the nearest date that has this day of the year, which is all that the store keeps.
int DaysFrom(int dayOfYear, const engine::LocalTime& today) {
  std::int64_t nearest = std::numeric_limits<int>::max();
  // Trying the years on both sides carries a week over New Year: with day 363 of a 365-day year
  // stored and today 3 January, last year's date is 5 days away and this year's 360.
  for (const int year : {today.year - 1, today.year, today.year + 1}) {
    const std::int64_t newYear = engine::LocalTime{.year = year}.DayNumber();
    nearest = std::min(nearest, std::abs(newYear + dayOfYear - 1 - today.DayNumber()));
  }
  return static_cast<int>(nearest);
}

bool IsUnlocked(int outfit) {
  const GameData& data = GameData::Singleton();
  const int motion = outfit - WheelRules::kMotionOffset;
  return motion < 0 ? data.IsUnlockSkin(outfit) : data.IsUnlockMotion(motion);
}

}  // namespace

void WheelRules::DeclareFields(Fields& fields) {
  fields.Require("turnCost", turnCost);
  fields.Require("turnMoney", turnMoney);
  fields.Add("WheelRandomInt", WheelRandomInt);
}

int WheelRules::Coin() { return GameData::Singleton().Gold(); }

void WheelRules::AddCoins(int count) { GameData::Singleton().SetGold(SaturatingAdd(Coin(), count)); }

void WheelRules::CheckWeek() {
  const engine::LocalTime today = engine::DateTime::Now().Local();
  if (Prefs().Has(kWeekStartKey) && DaysFrom(Prefs().GetInt(kWeekStartKey), today) < kDaysPerWeek) {
    // Loads `WheelIndex`, which is 0 until then and would send paid spins to the ordinary tables.
    SetLuckySpins(Prefs().GetInt(kLuckySpinsKey, kLuckySpinsPerWeek));
    return;
  }
  Prefs().SetInt(kWeekStartKey, today.DayOfYear());
  SetLuckySpins(kLuckySpinsPerWeek);
}

void WheelRules::Refresh() {
  totalMoney = Prefs().GetInt(kTicketsKey, totalMoney);
  std::erase_if(skinNumList, IsUnlocked);
}

void WheelRules::PayForSpin() {
  if (PaysWithTickets()) {
    AddTickets(-turnMoney);
    Tolvar::Instance().TolvarGet("wheel", "freespin");
  } else {
    // The coin balance is not checked here, so `CanAffordSpin` has to hold beforehand.
    AddCoins(-turnCost);
    Tolvar::Instance().TolvarGet("wheel", "moneyspin");
  }
}

int WheelRules::TakePaidTable() {
  if (WheelIndex < 1) {
    const int table = WheelOdds::WheelChance();
    LogInfo("WheelChance:{}", table);
    return table;
  }
  LogInfo("WheelIndex:{}", WheelIndex);
  LogInfo("WheelChance:{}", WheelOdds::kLuckyTable);
  SetLuckySpins(WheelIndex - 1);
  return WheelOdds::kLuckyTable;
}

float WheelRules::DrawSpin(int table) {
  weaponRandom = Random().Range(0, static_cast<int>(skinNumList.size()));
  const int turns = Random().Range(kFewestTurns, kMostTurns + 1);
  const WheelOdds::Table& weights = WheelOdds::GetTable(table);
  const int drawn = WheelOdds::WheelProbability(weights);
  const int randomPercent = WheelRandomInt != 0 ? WheelRandomInt : drawn;
  LogInfo("转盘随机数：{}", randomPercent);
  // `SectorAngle` is negative, so it shortens the turns: -315 with 5 turns gives -(-315 + 1800) =
  // -1485, which rests at -45.
  return -(WheelOdds::SectorAngle(weights, randomPercent) + 360.0F * static_cast<float>(turns));
}

std::optional<int> WheelRules::OutfitAtStake() const {
  // The position is out of range when the list is empty, or when the outfit just won was its last
  // entry.
  if (std::cmp_greater_equal(weaponRandom, skinNumList.size())) return std::nullopt;
  return skinNumList[weaponRandom];
}

void WheelRules::Grant(RewardEnum category, int amount) {
  if (category == RewardEnum::Gem4) {
    UnlockSkin();
  } else if (category == RewardEnum::Money) {
    AddTickets(amount);
  } else if (category >= RewardEnum::Gold && category <= RewardEnum::Gem3) {
    // The range runs from `Gold` to `Gem3`, so it depends on the order of `RewardEnum`.
    AddCoins(amount);
  } else {
    LogInfo("There is no reward for this angle, please check angles");
  }
}

void WheelRules::UnlockSkin() {
  const std::optional<int> outfit = OutfitAtStake();
  if (!outfit) return;
  GameData& data = GameData::Singleton();
  if (*outfit < kMotionOffset) {
    data.SetUnlockSkin(*outfit);
    data.SetValue(EventID::DataCurSkinId, *outfit);
  } else {
    data.SetUnlockMotion(*outfit - kMotionOffset);
    data.SetValue(EventID::DataCurMotionId, *outfit - kMotionOffset);
  }
  data.Save();
  // The next outfit moves into this position, so `OutfitAtStake` has to be read before `Grant` to
  // show what was won.
  skinNumList.erase(skinNumList.begin() + weaponRandom);
}

void WheelRules::AddFreeSpin() {
  // `AddTickets` stores the whole balance, so without this read a call after `ClearTickets` would
  // replace the stored tickets with 1.
  totalMoney = Prefs().GetInt(kTicketsKey);
  AddTicket();
}

void WheelRules::SavePlayerProgress(std::string_view key, int value) {
  Prefs().SetInt(key, value);
  Prefs().Flush();
}

void WheelRules::AddTickets(int count) {
  totalMoney = SaturatingAdd(totalMoney, count);
  Prefs().SetInt(kTicketsKey, totalMoney);
}

void WheelRules::SetLuckySpins(int count) {
  WheelIndex = count;
  Prefs().SetInt(kLuckySpinsKey, count);
}

}  // namespace game
