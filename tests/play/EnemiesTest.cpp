/*
 * Plays short battles on small floors and checks how enemies take hits, fall, chase, give up, ride
 * bridges and spawn. Enter builds the arena, starts the game, taps through to the running battle,
 * disarms the player and copies the enemy list into `all`, which the tests then index. Volume and
 * Strike place hit volumes from JSON, and the outcome is read from the enemies' states and
 * positions. A test that enters more than once must clear the log before each Enter, since Enter
 * waits for a log line, and kills the game after each round.
 */
#include <fmt/core.h>

#include "core/events/EventID.h"
#include "data/progress/GameData.h"
#include "driver/Arena.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Template.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyAI.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "gameplay/enemies/EnemyNodeGenerator.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/player/Player.h"
#include "gameplay/weapons/Weapon.h"
#include "play/GameTest.h"

namespace game {
namespace {

using EnemyState = Enemy::EnemyState;
using BrainState = EnemyAI::EnemyAIState;

// The floor is centred on the origin, so its edges lie at x 6 and z 8 on either side. The
// distances in the tests rely on this.
constexpr std::string_view kPlatform = R"([{"base": "Kit/slab", "params": {"size": [12, 16]}}])";

/// A running battle in a zone of the test's own, with a player who is unarmed and cannot be hurt.
class Enemies : public GameTest {
 protected:
  void Enter(std::string_view pieces, std::string_view spawnNodes, const Vec3& playerAt) {
    files = MakeArena(options, pieces, spawnNodes);
    Start();
    // Any earlier "load all" line would satisfy this wait at once, hence the need for an empty log
    // when a test enters again.
    ASSERT_TRUE(driver->WaitUntil([this] { return log.Count("load all") > 0; }, 10));
    driver->Wait(1);
    TapWhenShown("touchBeginLoader");
    ASSERT_TRUE(driver->WaitUntil([] { return PushGameCtr::Singleton().state == BattleState::Running; }, 1));
    // The weapon would otherwise strike enemies that a test wants to hit by itself. Tests about
    // the weapon switch it on again after Enter.
    Hero().weapon->node().SetActive(false);
    Hero().SetUndeadTime(1000);
    Hero().node().SetPosition(playerAt);
    const auto listed = EnemyGenerator::Singleton().Enemies(0);
    // A snapshot of zone 0 at this moment: enemies that spawn later are not in it, and those that
    // die stay in it, so indices keep their meaning.
    all.assign(listed.begin(), listed.end());
  }

  static Node& Build(const std::string& json) {
    return *engine::Template(engine::Content::Parse(json, "inline.json", engine::BuiltIn())).Instantiate(nullptr);
  }

  static Node& Volume(std::string_view attackType, const Vec3& centre, float size = 0.6F) {
    Node& volume = Build(fmt::format(R"({{"layer": "Hit", "components": {{"Bullet": {{"attackType": "{}"}},
                                         "BoxCollider": {{"isTrigger": true, "size": {}}}}}}})",
                                     attackType, size));
    // Lifts the volume half a unit off the floor so that it meets bodies and not just feet. The
    // caller has to destroy it.
    volume.SetPosition(centre + kUp * 0.5F);
    return volume;
  }

  /// A volume that is there for two frames.
  void Strike(std::string_view attackType, const Vec3& centre, float size = 0.6F) {
    Node& volume = Volume(attackType, centre, size);
    driver->RunFrame();
    driver->RunFrame();
    volume.Destroy();
  }

  static Player& Hero() { return *Player::Singleton; }
  static Vec3 At(const Ref<Enemy>& enemy) { return enemy->node().Position(); }
  static bool IsWalking(const Ref<Enemy>& enemy) {
    // The state alone is not enough: an enemy counts as walking only when its navigation agent
    // runs as well.
    return enemy->state == EnemyState::move && enemy->agent->IsRunning();
  }
  int Count(EnemyState state) const {
    return static_cast<int>(std::ranges::count(all, state, [](const Ref<Enemy>& enemy) { return enemy->state; }));
  }

  std::vector<Ref<Enemy>> all;
};

TEST_F(Enemies, AnswerEachKindOfHitAndThenGetUp) {
  // Five enemies for the five rows below, matched by index, so the grid and the table must change
  // together. The player is at least 9 away, too far for them to notice him.
  Enter(kPlatform, R"([{"name": "plain", "repeat": {"grid": [5, 1], "spacing": 2}, "position": [0, 0, 2]}])",
        {0, 0, -7});
  driver->Wait(1);
  struct Row {
    const char* attackType;
    EnemyState state;
    float leastForward, mostForward;
  };
  // The last two numbers bound the shift along z. The volume sits 0.2 in front of the enemy:
  // pushByDirection drives it away from the volume, back by about 2.5, while pushStraight follows
  // the volume's own heading and sends it forward, towards where the volume stands.
  const Row rows[] = {{"hitDown", EnemyState::down, 0.5F, 1},
                      {"pushByDirection", EnemyState::hitback, -2.7F, -2.3F},
                      {"pushStraight", EnemyState::hitback, 2.3F, 2.7F},
                      {"disableAgent", EnemyState::down, 0, 0},
                      {"dead", EnemyState::dead, 0, 0}};
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(rows[i].attackType);
    const Vec3 from = At(all[i]);
    Node& volume = Volume(rows[i].attackType, from + kForward * 0.2F);
    // One frame must be enough for the hit to change the state.
    driver->RunFrame();
    EXPECT_EQ(all[i]->state, rows[i].state);
    // It goes without a word, as a pooled volume does.
    volume.Destroy();
    // Three seconds let the shove run out and the enemy get up, so that the shift is final and all
    // but the dead one walk again.
    driver->Wait(3);
    EXPECT_GE(At(all[i]).z - from.z, rows[i].leastForward - 0.01F);
    EXPECT_LE(At(all[i]).z - from.z, rows[i].mostForward + 0.01F);
    EXPECT_EQ(IsWalking(all[i]), rows[i].state != EnemyState::dead);
  }
}

TEST_F(Enemies, ShovedOffTheEdgeDieOnceTumbleAndBurst) {
  Enter(kPlatform, R"([{"name": "plain", "position": [5, 0, 5]}, {"name": "plain", "position": [-5, 0, 5]}])",
        {0, 0, -7});
  driver->Wait(1);
  const Ref<Enemy> victim = all[0];
  // The volume stands 0.2 to the left of an enemy at x 5 and so drives it over the edge at x 6.
  Strike("pushByDirection", At(victim) - kRight * 0.2F);
  ASSERT_TRUE(driver->WaitUntil([&] { return victim->IsDead(); }, 1));
  EXPECT_LT(At(victim).x, 6.3F) << "it counts the moment that it leaves the ground";
  driver->Wait(0.2F);
  // An up vector below 0.7 means a tilt of more than 45 degrees, so the body tumbles and does not
  // drop upright.
  EXPECT_LT(victim->node().Up().y, 0.7F);

  const Node& bursts = *PushGameCtr::Singleton().dieEftNode;
  EXPECT_TRUE(driver->WaitUntil([&] { return bursts.ChildCount() == 1; }, 2.2F));
  EXPECT_FALSE(victim->node().IsActive());
  // Of two enemies one is left, and the kill counter stands at 1: the fall and the later burst
  // must not both count.
  EXPECT_EQ(State().enemies, 1);
  EXPECT_EQ(GameData::Singleton().GetValue(EventID::DataOneGameKillMonster), 1);
  EXPECT_GT(Hero().energy, 0);
}

TEST_F(Enemies, PassAKnockDownTheRow) {
  Enter(kPlatform, R"([{"name": "plain", "repeat": {"grid": [1, 4], "spacing": 0.55}, "position": [0, 0, 3]}])",
        {0, 0, -7});
  driver->Wait(1);
  const float lastFrom = At(all[3]).z;
  // With a size of 0.6 and its centre 0.3 behind the first enemy, the volume ends at that enemy's
  // middle. The others stand 0.55 apart behind it, so they can be knocked back only by one
  // another.
  Strike("pushStraight", At(all[0]) - kForward * 0.3F);
  EXPECT_TRUE(driver->WaitUntil([&] { return Count(EnemyState::hitback) == 4; }, 0.5F));
  driver->Wait(3);
  EXPECT_GT(At(all[3]).z, lastFrom + 0.1F);
  EXPECT_TRUE(std::ranges::all_of(all, IsWalking));
}

TEST_F(Enemies, AreSuckedInUpToTheLimitAndSlowThePlayerOnlyMeanwhile) {
  Enter(kPlatform, R"([{"name": "slower", "repeat": {"grid": [5, 4], "spacing": 0.6}}])", {0, 0, -3});
  Weapon& weapon = *Hero().weapon;
  weapon.node().SetActive(true);
  Hero().ActiveXiFu(true);
  // The limit of 3 is far below the 20 enemies around, so the count shows the limit and not a lack
  // of enemies.
  GameData::Singleton().maxXifuCount = 3;
  driver->Wait(4);
  EXPECT_EQ(std::ranges::count_if(all, [](const Ref<Enemy>& enemy) { return enemy->isInXifu; }), 3);
  EXPECT_GT(Hero().slowSpeed, 0);

  Hero().ActiveXiFu(false);
  Hero().node().SetPosition({0, 0, 7.5F});
  driver->Wait(0.5F);
  // Compared with a small tolerance, as adding and taking away fractions may leave a rounding
  // remainder.
  EXPECT_NEAR(Hero().slowSpeed, 0, 1e-4F);
  driver->Wait(2);
  // Looks at all 20, including those that were never sucked in: each must hang under its original
  // parent again.
  for (const Ref<Enemy>& enemy : all) {
    EXPECT_EQ(enemy->node().Parent(), enemy->originParent.Get());
    EXPECT_FALSE(enemy->isInXifu);
  }
}

TEST_F(Enemies, NoticeThePlayerWithinSixAndGiveUpBeyondTwelveAtTheirPost) {
  // At z 0.9 the player is 6.1 from the enemy at z 7, just out of its sight. The move to 1.1 below
  // makes it 5.9, and the enemy sets out.
  Enter(kPlatform, R"([{"name": "plain", "position": [0, 0, 7]}])", {0, 0, 0.9F});
  driver->Wait(1.5F);
  EXPECT_EQ(all[0]->ai->state, BrainState::start);
  EXPECT_NEAR(At(all[0]).z, 7, 0.01F);

  Hero().node().SetPosition({0, 0, 1.1F});
  driver->Wait(1);
  EXPECT_LT(At(all[0]).z, 6.5F);
  EXPECT_TRUE(all[0]->anim->IsPlaying("walk"));

  // From here the enemy, still beyond z 4.5, is more than 12 away. It must drop the chase within
  // half a second and then walk back to its post.
  Hero().node().SetPosition({0, 0, -7.5F});
  driver->Wait(0.5F);
  EXPECT_EQ(all[0]->ai->state, BrainState::start);
  EXPECT_TRUE(driver->WaitUntil([&] { return all[0]->agent->Velocity() == kZero; }, 3));
  EXPECT_NEAR(At(all[0]).z, 7, 0.15F);
}

// Whoever shoves or leads an enemy far from its post and gets away leaves it no stray: it goes back to where the
// way through its zone shows it, and still notices him on the way.
TEST_F(Enemies, ThatLoseThePlayerGoBackToTheirPostWatchingOnTheWay) {
  constexpr std::string_view kRoad = R"([{"base": "Kit/slab", "params": {"size": [6, 40]}}])";
  Enter(kRoad, R"([{"name": "plain", "position": [0, 0, 10]}])", {0, 0, 5});
  ASSERT_TRUE(driver->WaitUntil([&] { return all[0]->ai->state == BrainState::followTarget; }, 1));
  // Led back down the road, a step ahead of it.
  ASSERT_TRUE(driver->WaitUntil(
      [&] {
        // Keeps the player at least 2 ahead: with the enemy at z 4 he stands at 2. This goes on
        // until the enemy is more than 16 from its post at z 10.
        Hero().node().SetPosition({0, 0, std::min(5.0F, At(all[0]).z - 2)});
        return At(all[0]).z < -6;
      },
      12));
  const float strayAt = At(all[0]).z;
  // A jump to z 12 puts more than 18 between them, beyond the 12 at which an enemy gives up.
  Hero().node().SetPosition({0, 0, 12});
  driver->Wait(0.5F);
  ASSERT_EQ(all[0]->ai->state, BrainState::start) << "it lost him at z " << strayAt;

  EXPECT_TRUE(driver->WaitUntil([&] { return At(all[0]).z > 0; }, 8)) << "it stays where it lost him";
  // Five away is within the noticing range of six, so the enemy must break off its way home. The
  // 13 further down lets it lose him again.
  Hero().node().SetPosition({0, 0, At(all[0]).z + 5});
  EXPECT_TRUE(driver->WaitUntil([&] { return all[0]->ai->state == BrainState::followTarget; }, 1));
  Hero().node().SetPosition({0, 0, At(all[0]).z + 13});
  EXPECT_TRUE(driver->WaitUntil([&] { return Distance(Flat(At(all[0])), Vec3(0, 0, 10)) < 0.15F; }, 12));
}

TEST_F(Enemies, WaitAtTheSafeAreasPointUntilThePlayerComesOut) {
  Enter(kPlatform, R"([{"name": "plain", "position": [0, 0, 2]}])", {0, 0, -3});
  Node& point = Node::Create("point");
  point.SetPosition({3, 0, 2});
  // While the target is set, the enemy must gather at the point, although the player stands
  // elsewhere within its sight. Clearing the target sends it after him again.
  Hero().SetSafeAreaTarget(&point, true);
  driver->Wait(5);
  EXPECT_LT(Distance(At(all[0]), point.Position()), 0.15F);

  Hero().SetSafeAreaTarget(nullptr, false);
  driver->Wait(5);
  EXPECT_LT(Distance(At(all[0]), Hero().node().Position()), 1);
}

TEST_F(Enemies, ThatFlankGoRoundTheWeapon) {
  Enter(kPlatform, R"([{"name": "flanker", "position": [0.3, 0, 4]}])", kZero);
  // A wall 0.8 wide just in front of the player stands in for his weapon and blocks the straight
  // way.
  Build(R"({"layer": "Weapon", "position": [0, 0.5, 0.5], "components": {"BoxCollider": {"size": [0.8, 1, 0.2]}}})");
  Hero().backLeftNode = Build(R"({"position": [-2, 0, -0.5]})");
  Hero().backRightNode = Build(R"({"position": [2, 0, -0.5]})");
  // The straight line to the player never leaves x between 0 and 0.3, so passing x 1 proves the
  // detour. The end must still be at the player.
  EXPECT_TRUE(driver->WaitUntil([&] { return At(all[0]).x > 1; }, 4));
  EXPECT_TRUE(driver->WaitUntil([&] { return Distance(At(all[0]), Hero().node().Position()) < 0.6F; }, 4));
}

TEST_F(Enemies, InACrushOnTheRimNeitherFallNorStumble) {
  Enter(kPlatform, R"([{"name": "= i % 4 == 0 ? 'fast' : 'plain'", "repeat": {"grid": [10, 20], "spacing": 0.5}}])",
        kZero);
  driver->Wait(1);
  // Half a unit from one edge, and then half a unit from two, so that 200 enemies press together
  // where there is hardly any floor.
  for (const Vec3& corner : {Vec3(5.5F, 0, 0), Vec3(5.5F, 0, 7.5F)}) {
    for (int frame = 0; frame < 300; ++frame) {
      // Set anew in every frame, or the crowd could push the player off the spot.
      Hero().node().SetPosition(corner);
      driver->RunFrame();
      // Checked in every frame, since a stumble that is over by the end would go unseen.
      ASSERT_EQ(Count(EnemyState::move), 200);
    }
  }
  for (const Ref<Enemy>& enemy : all) EXPECT_NEAR(At(enemy).y, 0, 1e-3F);
}

TEST_F(Enemies, InACrowdAllGetUpAfterABeatingAndTheSameSeedGivesTheSameCrowd) {
  std::array<std::vector<Vec3>, 2> outcomes;
  for (std::vector<Vec3>& outcome : outcomes) {
    // Both runs must set out from the same clock value, so it is put back after each Kill.
    // Otherwise the second run could differ for that reason alone.
    const auto now = options.now;
    log.lines.clear();
    Enter(kPlatform, R"([{"name": "plain", "repeat": {"grid": [14, 14], "spacing": 0.5}}])", {0, 0, -4});
    for (const char* attackType : {"pushStraight", "hitDown", "pushByDirection", "hitDown", "disableAgent"}) {
      driver->Wait(0.6F);
      Strike(attackType, {0, 0, -2}, 3);
    }
    // Far from the edges nobody falls, and each ends on the floor where the player can reach it.
    EXPECT_TRUE(driver->WaitUntil([&] { return std::ranges::all_of(all, IsWalking); }, 4));
    for (const Ref<Enemy>& enemy : all) EXPECT_NEAR(At(enemy).y, 0, 0.01F);
    for (const Ref<Enemy>& enemy : all) outcome.push_back(At(enemy));
    Kill();
    options.now = now;
  }
  // Positions are compared exactly: a difference in the last digit already means that the two runs
  // went apart.
  EXPECT_EQ(outcomes[0], outcomes[1]);
}

TEST_F(Enemies, ComeThroughABrawlWithAnyWeaponInsideTheWallsAndOnTheirFeet) {
  // Four walls, each turned by 90 degrees from the last. Centred at 3.05 and 0.1 thick, they have
  // their inner faces at 3. A length of 6.2 reaches the outer faces at 3.1 and closes the corners.
  constexpr std::string_view kPen = R"([{"base": "Kit/slab", "params": {"size": [12, 16]}},
    {"layer": "Wall", "repeat": 4, "rotation": [0, "= 90 * i", 0],
     "components": {"BoxCollider": {"center": [0, 1, 3.05], "size": [6.2, 2, 0.1]}}}])";
  // Created once outside the loop, so each weapon gets different strokes, yet the whole test
  // repeats itself from run to run.
  engine::RandomStream chance(5);
  for (int weapon = 1; weapon <= 5; ++weapon) {
    SCOPED_TRACE(weapon);
    log.lines.clear();
    WriteSave({.weapon = weapon});
    Enter(kPen, R"([{"name": "= i % 5 == 0 ? 'slower' : 'plain'", "repeat": {"grid": [8, 6], "spacing": 0.6}}])",
          {0, 0, -2.5F});
    Hero().weapon->node().SetActive(true);
    const Vec2 stick(200, 600);
    for (int stroke = 0; stroke < 12; ++stroke) {
      driver->Down(stick);
      for (int turn = 0; turn < 3; ++turn) {
        // The stick jumps to a random point within 150 pixels of where the finger went down, three
        // times for each stroke.
        driver->Move(stick + chance.InsideUnitCircle() * 150.0F);
        driver->Wait(chance.Range(0.05F, 0.5F));
      }
      driver->Up();
      driver->Wait(chance.Range(0.0F, 0.4F));
    }
    // Takes the player out of the pen before counting, so that no new hit can interrupt those who
    // are getting up.
    Hero().node().SetPosition({0, 0, -7});
    driver->Wait(3.5F);
    // Every one of the 48 must be either walking or dead. One that stays down or is stuck in a
    // shove would be missing from the sum.
    EXPECT_EQ(std::ranges::count_if(all, IsWalking) + Count(EnemyState::dead), 48);
    EXPECT_NEAR(Hero().slowSpeed, 0, 1e-4F);
    // The bound is 0.1 inside the walls and holds for the dead as well, so nobody may have been
    // pressed into or through a wall.
    for (const Ref<Enemy>& enemy : all) EXPECT_LT(std::max(std::abs(At(enemy).x), std::abs(At(enemy).z)), 2.9F);
    Kill();
  }
}

TEST_F(Enemies, RideAFerryOrASwingBridgeWithoutAStumbleAndWalkOnAtTheFarSide) {
  // The two floors leave a gap from z -3 to 3. The ferry, 2 deep, touches one side at z 2 and the
  // other at -2. The swing bridge is 6 long and spans the gap only when turned along z.
  for (const char* bridge : {R"("params": {"size": [3, 2]}, "components": {"BridgeSetParent": {}, "MoveBridgeMono":
                                {"startNode": "../north", "endNode": "../south", "surface": "..", "interval": 3}})",
                             R"("params": {"size": [6, 1.6]}, "components": {"BridgeSetParent": {}, "RotateBridge":
                                {"rotateTime": 2, "interval": 5}})"}) {
    SCOPED_TRACE(bridge);
    const std::string pieces = fmt::format(R"([
      {{"base": "Kit/slab", "params": {{"size": [8, 5]}}, "repeat": {{"grid": [1, 2], "spacing": 11}}}},
      {{"name": "north", "position": [0, 0, 2]}}, {{"name": "south", "position": [0, 0, -2]}},
      {{"base": "Kit/slab", {}}}])",
                                           bridge);
    log.lines.clear();
    // The player starts close enough for all 20 to notice him, and then moves to the far floor at
    // z -6, still within the distance at which they keep up the chase.
    Enter(pieces, R"([{"name": "= i % 2 == 0 ? 'plain' : 'fast'", "repeat": {"grid": [5, 4], "spacing": 0.6},
                       "position": [0, 0, 5]}])",
          {3, 0, 3.5F});
    driver->Wait(1);
    Hero().node().SetPosition({0, 0, -6});
    const auto hasLanded = [](const Ref<Enemy>& enemy) { return IsWalking(enemy) && At(enemy).z < -3.5F; };
    // Also stops as soon as anyone leaves the move state, so a stumble fails the count below
    // without waiting the full 60 seconds.
    driver->WaitUntil([&] { return Count(EnemyState::move) < 20 || std::ranges::all_of(all, hasLanded); }, 60);
    EXPECT_EQ(std::ranges::count_if(all, hasLanded), 20);
    Kill();
  }
}

TEST_F(Enemies, SpawnOneModelAFrameAndWaitHiddenForTheirBirthUnlessStatic) {
  Enter(kPlatform, R"([{"name": "plain"}])", {0, 0, -7});
  Node& zone =
      Build(R"({"components": {"EnemyNodeGenerator": {"enemyGroupList": ["staticRow/a", "enemyNode/b", "enemyNode/c"]}},
    "children": [
      {"name": "staticRow", "children": [{"name": "a", "children": [{"name": "fast"}, {"name": "plain", "active": false},
                                                                    {"name": "plain", "children": [{}]}]}]},
      {"name": "enemyNode", "children": [{"name": "b", "children": [{"name": "nobody"}, {"name": "slower"}]},
                                         {"name": "c", "active": false, "children": [{"name": "plain"}]}]}]})");
  auto& generator = zone.Require<EnemyNodeGenerator>();
  const EnemyGenerator& registry = EnemyGenerator::Singleton();
  int completions = 0;
  // Registered as zone 1, apart from the arena's own enemy in zone 0.
  generator.Init(1, {&generator, [&completions] { ++completions; }});
  generator.CalculateNodeList();
  driver->RunFrame();
  driver->RunFrame();
  // After two frames the work is still unfinished, which shows that it is spread over frames. The
  // callback must then come exactly once.
  EXPECT_EQ(completions, 0);
  driver->Wait(0.2F);
  expectedFaults = 1;
  EXPECT_EQ(completions, 1);
  ASSERT_EQ(registry.Enemies(1).size(), 2U);
  // The enemy of the static row is ready at once, while the one under enemyNode stays hidden until
  // DoBirthAnim is called for its zone.
  EXPECT_EQ(registry.Enemies(1)[0]->state, EnemyState::move);

  const Ref<Enemy> unborn = registry.Enemies(1)[1];
  EXPECT_FALSE(unborn->node().IsActive());
  registry.DoBirthAnim(1);
  EXPECT_TRUE(unborn->anim->IsPlaying("enter"));
  // A deadly hit during the birth animation must have no effect: the state stays invalid.
  Strike("dead", At(unborn));
  EXPECT_EQ(unborn->state, EnemyState::invalid);
}

TEST_F(Enemies, OfAnAmbushComeOnceAndAPooledOneStartsAfresh) {
  Enter(R"([{"base": "Kit/slab", "params": {"size": [12, 16]}},
            {"name": "gang", "children": [{"name": "plain", "position": [0, 0, 5]}]},
            {"layer": "Pickup", "components": {"BoxCollider": {}, "EnemyGeneratorTrigger": {"enemyGroupList": ["../gang"]}}}])",
        R"([{"name": "plain", "position": [4, 0, 4]}])", {0, 0, -7});
  driver->Wait(1);
  Strike("hitDown", At(all[0]));
  // Goes back to the pool while still knocked down, the worst condition in which it could be used
  // again.
  all[0]->DestroySelf();
  EnemyGenerator::Singleton().Clear();
  // The player enters the trigger at the origin, leaves it and enters again, but the ambush may
  // come only the first time.
  for (const float z : {0.0F, -3.0F, 0.0F}) {
    Hero().node().SetPosition({0, 0, z});
    driver->Wait(0.3F);
  }
  ASSERT_EQ(State().enemies, 1);
  // The same object as before, so the ambush drew on the pool. It must walk up to the player with
  // nothing left of the earlier knockdown.
  EXPECT_EQ(EnemyGenerator::Singleton().Enemies(0)[0], all[0]);
  EXPECT_TRUE(driver->WaitUntil([&] { return IsWalking(all[0]) && Length(At(all[0])) < 1; }, 4));
}

}  // namespace
}  // namespace game
