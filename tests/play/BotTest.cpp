#include "data/tables/GameDataManager.h"
#include "driver/bot/Hazards.h"
#include "driver/bot/Novice.h"
#include "driver/bot/Terrain.h"
#include "play/BattleTest.h"

namespace game {
namespace {

constexpr std::string_view kCrowd = R"([{"name": "plain", "repeat": 4, "position": ["= i * 2 - 3", 0, 4]}])";

/// A button whose spikes lie 3.5 ahead of it.
constexpr std::string_view kSpikeButton = R"({"base": "Kit/Traps/spikeSwitch", "position": [0, 0, 2]})";
constexpr Vec3 kButton{0, 0, 2};
constexpr Vec3 kSpikes{0, 0, 5.5F};

class BotTest : public BattleTest {
 protected:
  static Node& Zone() { return *Flow().GetLevelObj(Flow().curLevelId, 0); }
};

// A damaged table file may give the weapon in hand a strike that has no row; the game strikes without its timing,
// and so must the bot.
TEST_F(BotTest, PlaysOnWhenTheStrikeInHandIsMissingFromTheTables) {
  Fight({}, kCrowd);
  for (t_weaponBean& weapon : GameDataManager::Instance().t_weaponContainer.list) {
    if (weapon.m_t_id == Hero().weapon->weaponId) weapon.m_skill2 = -1;
  }
  Hero().SetUndeadTime(100);
  driver->Play(4);
  EXPECT_EQ(Flow().state, BattleState::Running);
}

TEST_F(BotTest, ANoviceStirsOnlyAMomentAfterItSeesTheScene) {
  for (const bool isNovice : {false, true}) {
    SCOPED_TRACE(isNovice);
    Fight({}, kCrowd);
    driver->SetNovice(isNovice);
    const Vec3 start = Here();
    driver->Play(Novice::kSightDelay - 0.05F);
    EXPECT_EQ(Distance(Here(), start) > 0.1F, !isNovice);
    driver->Play(Novice::kSightDelay + 0.1F);
    EXPECT_GT(Distance(Here(), start), 0.1F);
  }
}

TEST_F(BotTest, ANoviceKnowsOfATrapOnlyOnceItHasSeenItBite) {
  Fight({}, kCrowd, kSpikeButton);
  Novice novice(1);
  Hazards foreseen(Zone());
  Hazards learnt(Zone(), &novice);
  const Vec3 spikes = Zone().PointToWorld(kSpikes);
  EXPECT_EQ(foreseen.ThreatAt(spikes), Hazards::Threat::Sometimes);
  EXPECT_EQ(learnt.ThreatAt(spikes), Hazards::Threat::None);

  Place(Zone().PointToWorld(kButton));
  learnt.Watch();
  EXPECT_TRUE(learnt.Strikes(spikes, 0));
  ASSERT_TRUE(driver->WaitUntil([&] { return !learnt.Strikes(spikes, 0); }, 3)) << "the spikes stay out";
  EXPECT_EQ(learnt.ThreatAt(spikes), Hazards::Threat::Sometimes) << "it has forgotten them";
  EXPECT_EQ(Hazards(Zone(), &novice).ThreatAt(spikes), Hazards::Threat::Sometimes) << "a new life forgot them";
}

TEST_F(BotTest, ANoviceTakesACrackedTileForFirmGroundUntilItHasSeenOneGiveWay) {
  Fight({}, "[]", R"({"base": "Kit/Traps/tile", "position": [6.75, 0, 0]})");
  Novice novice(1);
  const Hazards none(Zone(), &novice);
  const Vec3 tile = Zone().PointToWorld({6.75F, 0, 0});
  Terrain ways(Zone(), Here(), &novice);
  ways.Survey(Here(), none);
  EXPECT_FALSE(ways.IsWayBrittle(tile));
  EXPECT_TRUE(Terrain(Zone(), Here()).IsWayBrittle(tile));

  Place(tile);
  driver->Wait(0.3F);
  ways.Survey(Here(), none);
  EXPECT_TRUE(ways.IsWayBrittle(tile));
}

// The bridge lies along z beside the floor, out of reach, and turns to touch it. A way onto it crosses its rails where
// it will lie, which hold the player on it wherever it turns, and so must not stand in the way where it lies now.
TEST_F(BotTest, FindsTheWayOntoASwingBridgeAcrossTheRailsThatRideOnIt) {
  Fight({}, "[]", R"({"base": "Kit/Props/swingBridge", "params": {"size": [3, 6.9]}, "position": [9.5, 0, 0]})");
  const Vec3 end = Zone().PointToWorld({9.5F, 0, 2.8F});
  const std::optional<Floor> deck = Floor::At(end);
  ASSERT_TRUE(deck && deck->mover && deck->StillFor() > 0) << "the bridge is not lying along z";

  Terrain ways(Zone(), Here());
  ways.Survey(Here(), Hazards(Zone()));
  EXPECT_LT(ways.CostTo(end), Terrain::kNoWay);
}

}  // namespace
}  // namespace game
