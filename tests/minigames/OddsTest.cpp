/*
 * Tests games of chance by tallying many draws of the wheel, the slot machine and the roulette and
 * holding the counts against expected shares. ExpectShares does the tallying, and PieceOf and
 * SpinSlot turn a spin into the outcome number that indexes those shares. Where a result can be
 * worked out exactly, as with the rolls of a wheel table, the weekly renewal or the coin labels,
 * exact values are compared instead. The tests set what the rules read, such as balance, pool,
 * clock and preferences, before they draw.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "core/DebugTool.h"
#include "core/WeightedDraw.h"
#include "core/events/EventID.h"
#include "data/progress/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/host/Preferences.h"
#include "minigames/roulette/RouletteRules.h"
#include "minigames/slot/SlotRules.h"
#include "minigames/wheel/WheelLabels.h"
#include "minigames/wheel/WheelOdds.h"
#include "minigames/wheel/WheelRules.h"
#include "play/GameTest.h"

namespace game {
namespace {

using engine::Prefs;

/// Expects `draw` to give each outcome in proportion to its share, within four standard deviations.
void ExpectShares(const std::vector<int>& shares, int draws, const Delegate<int()>& draw) {
  std::vector<int> hits(shares.size());
  // The bounds check of at() makes an outcome beyond the shares throw instead of writing outside
  // the tally.
  for (int i = 0; i < draws; ++i) ++hits.at(draw());
  for (std::size_t outcome = 0; outcome < shares.size(); ++outcome) {
    const double chance = 1.0 * shares[outcome] / TotalWeight(shares);
    // The tolerance comes from the binomial deviation. A share of 50 in 272 over 3000 draws
    // expects about 551 hits, give or take 85. At a share of zero, or one that is the whole total,
    // the tolerance is zero too, so a single stray draw fails.
    EXPECT_NEAR(hits[outcome], draws * chance, 4 * std::sqrt(draws * chance * (1 - chance))) << "outcome " << outcome;
  }
}

int PieceOf(float finalAngle) { return WheelOdds::PieceAt(WheelOdds::RestAngle(finalAngle)); }

class Odds : public GameTest {
 protected:
  Odds() { Start(); }

  static GameData& Data() { return GameData::Singleton(); }

  /// The reward that the payline of a fresh spin shows.
  static int SpinSlot(SlotRules& slot) {
    slot.Spin();
    const auto payline = [&slot](int reel) { return slot.SymbolAt(reel, SlotRules::kPayline).value(); };
    // Both other reels must agree with the win flag, so a losing line on which just one of them
    // matches the first reel fails as well.
    EXPECT_EQ(payline(1) == payline(0), slot.IsWin());
    EXPECT_EQ(payline(2) == payline(0), slot.IsWin());
    // Shifts the symbols up by one to leave 0 for a loss: three times symbol 2 counts as outcome
    // 3.
    return slot.IsWin() ? payline(0) + 1 : 0;
  }
};

TEST_F(Odds, EachWheelTableGivesEachPieceItsShare) {
  const std::map<int, std::vector<int>> sharesByTable{
      {1, {50, 1, 100, 10, 5, 30, 25, 51}},   {2, {331, 1, 100, 10, 5, 30, 49, 101}},
      {3, {167, 1, 200, 10, 5, 30, 49, 151}}, {4, {30, 2, 50, 20, 10, 20, 25, 51}},
      {5, {0, 5, 20, 25, 15, 30, 39, 23}},
  };
  WheelRules wheel;
  for (const auto& [number, shares] : sharesByTable) {
    SCOPED_TRACE(number);
    const WheelOdds::Table& table = WheelOdds::GetTable(number);
    std::vector<int> rolls(WheelOdds::kPieceCount);
    // Takes every roll of the table once, so the counts must equal the shares exactly. The 1800
    // degrees are five whole turns, which must not change the piece on which the wheel rests.
    for (int roll = 0; roll < TotalWeight(table); ++roll) ++rolls[PieceOf(-WheelOdds::SectorAngle(table, roll) - 1800)];
    EXPECT_EQ(rolls, shares);
    ExpectShares(shares, 3000, [&wheel, number = number] { return PieceOf(wheel.DrawSpin(number)); });
  }
  ExpectShares({0, 59, 47, 36, 25, 9}, 400'000, WheelOdds::WheelChance);

  // Both forced numbers lie outside the rolls of table 1, which run from 0 to 271, and both must
  // end on the outfit piece.
  for (const int forced : {-1, 9999}) {
    wheel.WheelRandomInt = forced;
    EXPECT_EQ(PieceOf(wheel.DrawSpin(1)), WheelOdds::kOutfitPiece);
  }
}

TEST_F(Odds, TheWheelGivesFiveLuckySpinsAWeek) {
  struct Case {
    engine::LocalTime today;
    int storedDay;
    bool isRenewed;
  };
  // Day 61 of 2026 keeps the week for a stored day up to six away on either side, 55 or 67, and
  // renews it at seven, 54 or 68. Across New Year the length of the old year counts: from day 362
  // to January 3 is six days after 2026, but seven after the leap year 2028.
  for (const Case& each : std::initializer_list<Case>{{{2026, 3, 2}, 55, false},
                                                      {{2026, 3, 2}, 54, true},
                                                      {{2026, 3, 2}, 67, false},
                                                      {{2026, 3, 2}, 68, true},
                                                      {{2027, 1, 3}, 362, false},
                                                      {{2027, 1, 4}, 362, true},
                                                      {{2029, 1, 3}, 362, true}}) {
    SCOPED_TRACE(fmt::format("{} from day {}", each.today.year, each.storedDay));
    Service<engine::WallClock>().Set(engine::DateTime::FromLocal(each.today));
    Prefs().SetInt("dayofyear", each.storedDay);
    Prefs().SetInt("WheelIndex", 2);
    log.lines.clear();

    WheelRules wheel;
    wheel.CheckWeek();
    // Eight tries are more than the five spins of a new week or the two left in the old one, so
    // the surplus must neither log a spin nor take the counter below zero.
    for (int spin = 0; spin < 8; ++spin) wheel.TakePaidTable();
    EXPECT_EQ(log.Count("WheelIndex:"), each.isRenewed ? 5 : 2);
    EXPECT_EQ(Prefs().GetInt("WheelIndex", -1), 0);
    EXPECT_EQ(Prefs().GetInt("dayofyear"), each.isRenewed ? each.today.DayOfYear() : each.storedDay);
  }
}

TEST_F(Odds, TheWheelGivesEachLockedOutfitOnceAndThenNothing) {
  Data().SetUnlockSkin(3);
  WheelRules wheel;
  wheel.Refresh();
  std::vector<int> won;
  // Twelve outfits can be won, so 14 spins leave two with nothing at stake. Skin 3 is unlocked
  // beforehand and must not turn up.
  for (int spin = 0; spin < 14; ++spin) {
    wheel.DrawSpin(1);
    const std::optional<int> outfit = wheel.OutfitAtStake();
    // Read before the grant, to show that winning a motion leaves the current skin alone.
    const int skin = Data().GetValue(EventID::DataCurSkinId);
    wheel.Grant(RewardEnum::Gem4, 1);
    if (!outfit) continue;
    won.push_back(*outfit);
    // Outfit numbers below 10 are skins, and the others are motions with 10 added: 12 is motion 2.
    const bool isSkin = *outfit < 10;
    EXPECT_TRUE(isSkin ? Data().IsUnlockSkin(*outfit) : Data().IsUnlockMotion(*outfit - 10));
    EXPECT_EQ(Data().GetValue(EventID::DataCurSkinId), isSkin ? *outfit : skin);
    EXPECT_TRUE(isSkin || Data().GetValue(EventID::DataCurMotionId) == *outfit - 10);
  }
  EXPECT_THAT(won, testing::UnorderedElementsAre(2, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20));
}

TEST_F(Odds, TheSlotMachineDrawsByWeightWithinItsCeilingAndPool) {
  GameDataManager::Instance().t_slotGroupContainer.list.front().m_weight = {3, 4, 2, 1};
  struct Case {
    int balance;
    int pool;
    bool isFree;
    std::vector<int> shares;
  };
  // The losing outcome is expected at 4, one above its weight of 3, as long as a win remains
  // possible. A balance of 90 rules out outcome 3, 95 also outcome 2, and 99 every win. The pool
  // limits free spins alone: the first row has an empty pool and keeps all its shares.
  for (const Case& each : std::initializer_list<Case>{{89, 0, false, {4, 4, 2, 1}},
                                                      {90, 50, false, {4, 4, 2, 0}},
                                                      {94, 50, true, {4, 4, 2, 0}},
                                                      {95, 50, false, {4, 4, 0, 0}},
                                                      {99, 50, false, {1, 0, 0, 0}},
                                                      {40, 10, true, {4, 4, 2, 1}},
                                                      {40, 3, true, {4, 4, 0, 0}},
                                                      {40, 0, true, {1, 0, 0, 0}}}) {
    SCOPED_TRACE(fmt::format("balance {}, pool {}", each.balance, each.pool));
    Data().SetGreenCoin(each.balance);
    Data().freeSpinCoinPool = each.pool;
    SlotRules slot;
    ExpectShares(each.shares, 2000, [&] {
      // Starts a new series whenever the last has run out, so that each of the 2000 draws is a
      // free spin.
      if (each.isFree && slot.SeriesSpinsLeft() == 0) slot.StartSeries();
      return SpinSlot(slot);
    });
  }
}

TEST_F(Odds, AForcedSlotResultCountsOnceAndOneWithoutARowPaysNothing) {
  Data().SetGreenCoin(20);
  SlotRules slot;
  DebugTool::Singleton->testRewardId = 4;
  EXPECT_EQ(SpinSlot(slot), 4);
  // The forced result is used up by one spin, and the next draws by weight again.
  EXPECT_EQ(DebugTool::Singleton->testRewardId, -1);
  slot.PayOut();
  EXPECT_EQ(Data().GreenCoin(), 20);
  EXPECT_EQ(log.Count("no reward 4"), 1);
}

TEST_F(Odds, TheRouletteDrawsByWeightWithoutTheExcludedWeapon) {
  std::vector<t_weaponBean> weapons(3);
  std::vector<const t_weaponBean*> pool;
  for (int i = 0; i < 3; ++i) {
    weapons[i].m_t_id = i + 1;
    weapons[i].m_weight = 2 * i;
    pool.push_back(&weapons[i]);
  }
  // The first weapon in the draw gets one share more than its weight, so weights 0, 2 and 4 give
  // 1, 2 and 4. With weapon 1 excluded, weapon 2 comes first and gets 3. Index 0 stays empty
  // because the ids start at 1.
  ExpectShares({0, 1, 2, 4}, 5000, [&] { return RouletteRules::Draw(pool, RouletteRules::kNoWeapon); });
  ExpectShares({0, 0, 3, 4}, 5000, [&] { return RouletteRules::Draw(pool, 1); });
  // When the excluded weapon is the only one in the pool, it is drawn all the same.
  EXPECT_EQ(RouletteRules::Draw(std::span(pool).first(1), 1), 1);
}

TEST(WheelCoinLabel, AbbreviatesLargeBalances) {
  // The unit is chosen before rounding, which is why 999,999 reads 1000.0K and not 1.000M. Halves
  // round up: 100.25 becomes 100.3.
  for (const auto& [coins, text] : {std::pair{99'999, "99999"},
                                    {100'000, "100.0K"},
                                    {100'250, "100.3K"},
                                    {999'999, "1000.0K"},
                                    {1'000'000, "1.000M"}}) {
    EXPECT_EQ(FormatCoins(coins), text);
  }
  // A running count drops its fraction: halfway from 100 to 201 is 150.5, shown as 150, and
  // 150,450 shows as 150K without a decimal.
  EXPECT_EQ(FormatCountingCoins(100, 201, 0.5F), "150");
  EXPECT_EQ(FormatCountingCoins(150'000, 150'500, 0.9F), "150K");
}

}  // namespace
}  // namespace game
