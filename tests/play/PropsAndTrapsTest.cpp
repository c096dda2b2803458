/*
 * Plays short fights around a prop or a trap and checks where the player, the enemies and the
 * moving parts end up. Most tests hand Fight the enemies and the obstacles as JSON, fetch a part
 * of the zone with Named or add a loose one with Build, and then let time pass through the driver
 * before looking again. Many place the player by hand, either to set something off or to lure an
 * enemy. The timings are part of what is tested, so a wait often ends just before or just after
 * the moment in question. Nodes are held by reference, so they are looked up again after a new
 * fight.
 */
#include <gmock/gmock.h>

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "gameplay/props/AdornManager.h"
#include "gameplay/props/MoveBridgeMono.h"
#include "play/BattleTest.h"

namespace game {
namespace {

/// The floor reaches to x = 6. Whatever needs a drop under it is built east of that.
class PropsAndTraps : public BattleTest {
 protected:
  // Turned by 90 degrees, the ferry runs along x. Its gap of 5 about x = 8.5 spans 6 to 11, from
  // the edge of the floor to the far bank, whose 8 units about x = 15 span 11 to 19.
  static constexpr std::string_view kFerryAndFarBank = R"(
      {"base": "Kit/Props/ferry", "params": {"gap": 5}, "position": [8.5, 0, 0], "rotation": [0, 90, 0]},
      {"base": "Kit/slab", "params": {"size": [8, 6]}, "position": [15, 0, 0]})";

  // Searches the first zone of the current level, and dereferences what it finds, so the name must
  // exist there.
  static Node& Named(std::string_view name) {
    return *Flow().GetLevelObj(Flow().curLevelId, 0)->FindIf([name](const Node& node) { return node.Name() == name; });
  }

  // The node is built without a parent, outside the level's zones, so Named does not find it.
  // Tests that build several in turn destroy each one themselves.
  static Node& Build(const std::string& json) {
    return *engine::Template(engine::Content::Parse(json, "inline.json", engine::BuiltIn())).Instantiate(nullptr);
  }

  // Takes no arguments, so it can be handed to WaitUntil as it is.
  static bool IsHeroDead() { return Hero().state == Player::PlayerState::dead; }

  /// For watching enemies who would otherwise knock the player about.
  static void Spectate() {
    // Without his weapon he cannot thin out the enemies being watched, and 1000 seconds of
    // protection outlast these fights. A fall still kills him, which the test of the tile relies
    // on.
    Hero().weapon->node().SetActive(false);
    Hero().SetUndeadTime(1000);
  }

  /// Plays `level` with the enemies of its first zone gone, and runs the player for a second from `from`, a point in
  /// that zone, with the stick at `drag`: he must still stand on its ground.
  void ExpectToStandAfterRunning(int level, const Vec3& from, const Vec2& drag) {
    Kill();
    // The level to open comes from the save, so it is written before the start.
    WriteSave({.level = level});
    Start();
    TapToStart();
    Slay(State().enemies);
    const Node& zone = *Flow().GetLevelObj(Flow().curLevelId, 0);
    // The start point is turned into world space but the stick's direction is not, so the two
    // agree only while the zone faces forward.
    ASSERT_EQ(zone.Forward(), kForward);
    Place(zone.PointToWorld(from));
    Drag(drag, 1);
    driver->Up();
    // Gives a player who has slipped over an edge the time to drop, so that the checks below
    // notice it.
    driver->Wait(0.5F);
    EXPECT_FALSE(IsHeroDead());
    EXPECT_NEAR(Here().y, 0, 0.1);
  }

  /// Over the switch at (3, 0, 3) and away again, which takes a tenth of a second.
  void Press() {
    // A press is an entry into the switch's trigger. He has to leave again, and a frame has to
    // pass with him away, for the next call to count as a new entry.
    Place({3, 0, 3});
    driver->Wait(0.05F);
    Place(kZero);
    driver->RunFrame();
  }
};

TEST_F(PropsAndTraps, ATileTakesDownWhoeverIsOnItAndAContinueBringsItBack) {
  // The tile lies at x = 6.75, past the floor's edge at 6, so whoever stands on it has nothing
  // else underfoot. The enemy begins on it.
  Fight({}, R"([{"name": "plain", "position": [7.1, 0, 0.4]}])",
        R"({"name": "tile", "base": "Kit/Traps/tile", "position": [6.75, 0, 0]})");
  Spectate();
  Node& tile = Named("tile");
  const Vec3 rest = tile.Position();
  driver->Wait(1.5F);
  ASSERT_EQ(tile.Position(), rest) << "an enemy is too light to break it";

  // The continue comes once straight after the death, with the tile still active, and once five
  // seconds later, when it has been put away. Both must bring it back.
  for (const float hesitation : {0.0F, 5.0F}) {
    SCOPED_TRACE(hesitation);
    Place({6.6F, 0, -0.3F});
    driver->Wait(0.7F);
    EXPECT_NEAR(Here().y, 0, 0.1) << "it warns first";
    ASSERT_TRUE(driver->WaitUntil(IsHeroDead, 1));
    EXPECT_EQ(State().enemies, 0);
    driver->Wait(hesitation);
    EXPECT_EQ(tile.IsActive(), hesitation == 0);

    TapWhenShown("ContinueBtn");
    // Long enough for the first round's fall to have run its course: had the continue not called
    // it off, the tile would be put away again by now.
    driver->Wait(5);
    EXPECT_TRUE(tile.IsActive());
    EXPECT_EQ(tile.Position(), rest);
    EXPECT_FALSE(tile.At("fall").IsActive());
  }
}

TEST_F(PropsAndTraps, AnEnemyRidesTheFerryAndWalksOnAtTheFarSide) {
  Fight({}, R"([{"name": "plain", "position": [5.5, 0, 0]}])", kFerryAndFarBank);
  Spectate();
  Enemy& rider = Foe();
  Node& raft = Named("raft");
  // Where the raft is, the landing's gate is open, and the player can stand by the water.
  ASSERT_TRUE(
      driver->WaitUntil([&] { return raft.Require<MoveBridgeMono>().WaitLeft() > 0 && raft.Position().x > 9; }, 3));
  // Just beyond the water at x = 11, so the enemy's way to him leads over the ferry.
  Place({11.3F, 0, 0});
  ASSERT_TRUE(driver->WaitUntil([&] { return rider.isOnBridge; }, 10));
  // Being a child of the raft is what carries the rider along. On landing he must get his former
  // parent back, or he would go on moving with it.
  EXPECT_EQ(rider.node().Parent(), &raft);

  // Further inland, so the enemy has to leave the raft to reach him.
  Place({17, 0, 2});
  ASSERT_TRUE(driver->WaitUntil([&] { return Distance(rider.node().Position(), Here()) < 1; }, 12));
  EXPECT_FALSE(rider.isOnBridge);
  EXPECT_EQ(rider.node().Parent(), rider.originParent.Get());
  EXPECT_TRUE(rider.agent->IsOnMesh());
}

TEST_F(PropsAndTraps, ThePlayerRidesTooAndOutlivesAFerryThatIsTornDown) {
  Fight({}, "[]", kFerryAndFarBank);
  const Ref<Node> home = Hero().node().Parent();
  Node& raft = Named("raft");
  Place(raft.Position());
  const float boarded = Here().x;
  // He is given no input, so a change of more than 0.9 in his own x can only come from the raft
  // carrying him.
  ASSERT_TRUE(driver->WaitUntil([boarded] { return std::abs(Here().x - boarded) > 0.9F; }, 6));
  EXPECT_LT(Distance(Here(), raft.Position()), 0.15F);
  EXPECT_EQ(Hero().node().Parent(), &raft);

  // The restart takes the ferry away while the player is its child. He has to be handed back to
  // his first parent before that, or he would be destroyed with it.
  Flow().Restart();
  driver->Wait(0.5F);
  ASSERT_TRUE(Player::Singleton);
  EXPECT_EQ(Hero().node().Parent(), home.Get());
}

TEST_F(PropsAndTraps, AFerryShutsTheLandingItLeavesAndTheEndsOfItsRaftThatFaceTheGap) {
  Fight({}, "[]", kFerryAndFarBank);
  const Node& raft = Named("raft");
  const auto& ferry = raft.Require<MoveBridgeMono>();
  // Side 1 is the far bank and -1 the landing. With the raft at x = 9.5 the offset from the middle
  // is 1, so only side 1 gives a positive product. WaitLeft is above 0 only while it is docked.
  const auto isDockedAt = [&](float side) {
    return [&ferry, &raft, side] { return ferry.WaitLeft() > 0 && (raft.Position().x - 8.5F) * side > 0; };
  };

  // Whoever runs at the landing while the raft is over at the far bank stops at its rim.
  ASSERT_TRUE(driver->WaitUntil(isDockedAt(1), 6));
  // The rim is at x = 6, and a run of a second and a half from 5.3 would carry him well over it if
  // the landing were open.
  Place({5.3F, 0, 0});
  Drag({100, 0}, 1.5F);
  EXPECT_FALSE(IsHeroDead());
  EXPECT_LT(Here().x, 6);
  driver->Up();

  // Once it docks, he boards, and running on all the while he is kept on board until it docks again.
  ASSERT_TRUE(driver->WaitUntil(isDockedAt(-1), 6));
  Place({5.3F, 0, 0});
  Drag({100, 0}, 0.5F);
  EXPECT_EQ(Hero().node().Parent(), &raft);
  // Waits first for the raft to leave and then for it to dock; the second wait alone would be met
  // at once by the berth it is still in. Both also end if he dies, so that the check below reports
  // the death and not a timeout.
  ASSERT_TRUE(driver->WaitUntil([&] { return ferry.WaitLeft() == 0 || IsHeroDead(); }, 4));
  ASSERT_TRUE(driver->WaitUntil([&] { return ferry.WaitLeft() > 0 || IsHeroDead(); }, 4));
  EXPECT_FALSE(IsHeroDead());
  EXPECT_TRUE(driver->WaitUntil([] { return Here().x > 11.5F; }, 2)) << "and steps off where it docked";
  driver->Up();
}

TEST_F(PropsAndTraps, BridgesStopExactlyAtTheirEndsAndWaitThere) {
  Arrive({});
  // The raft has 4.1 to travel, which at a speed of 47 takes less than 0.09 s. A last step that
  // was not cut short would then carry it far past the end.
  for (const float speed : {3.0F, 11.0F, 47.0F}) {
    SCOPED_TRACE(speed);
    Node& ferry = Build(fmt::format(
        R"({{"base": "Kit/Props/ferry", "params": {{"gap": 7.1, "speed": {}, "wait": 0.5}}, "position": [30, 0, 0]}})",
        speed));
    Node& raft = ferry.At("raft");
    // A gap of 7.1 less a raft of 3 leaves 4.1 of travel, which is 2.05 to either side of the
    // middle.
    for (const float berth : {-2.05F, 2.05F}) {
      const auto hasDocked = [&] {
        // Checked at each poll and not only at the end, so that a brief overshoot on the way is
        // caught too.
        EXPECT_LE(std::abs(raft.Position().z), 2.0501F);
        // More than 0.45 of the 0.5 s wait is left only just after docking. The 0.4 s that follow
        // therefore end before it sails, and it must still be in its berth.
        return raft.Require<MoveBridgeMono>().WaitLeft() > 0.45F;
      };
      ASSERT_TRUE(driver->WaitUntil(hasDocked, 2));
      driver->Wait(0.4F);
      EXPECT_NEAR(raft.Position().z, berth, 1e-3);
    }
    ferry.Destroy();
  }

  const Node& swing = Build(R"({"components": {"RotateBridge": {"delay": 1, "rotateTime": 1, "interval": 2}}})");
  // Looked at every half second. It rests until 1 s, turns until 2 s, rests until 3 s and is back
  // at 4 s, so 1.5 s and 3.5 s find it halfway, at -45. The interval of 2 is counted from the
  // start of one turn to the start of the next.
  for (const float bearing : {0, 0, -45, -90, -90, -90, -45, 0, 0}) {
    driver->Wait(0.5F);
    EXPECT_NEAR(Bearing(swing.Forward()), bearing, 4);
  }
}

TEST_F(PropsAndTraps, SpinnersTurnAboutTheirOwnAxesAndALabelRightsItself) {
  Arrive({});
  // All begin facing east, and are looked at half a second later.
  const std::pair<std::string_view, Vec3> cases[] = {
      {R"("LoopRotate": {"rotateY": false, "rotateZ": true, "speedZ": 180})", kForward},
      {R"("LoopRotateLocal": {"rotateAxis": "x", "speed": 3})", kRight},
      {R"("LoopRotateLocal": {"rotateAxis": "z", "speed": 6})", -kUp},
  };
  // The second of each pair is where the node's up must point after half a second. A speed of 180
  // gives a quarter turn. LoopRotateLocal makes 60 degrees a second of each unit of speed, so 3
  // gives a quarter turn and 6 a half turn. As the node faces east, a roll about its own z tips up
  // towards forward, where the world's z would tip it east or west.
  for (const auto& [component, up] : cases) {
    const Node& node = Build(fmt::format(R"({{"rotation": [0, 90, 0], "components": {{{}}}}})", component));
    driver->Wait(0.5F);
    EXPECT_LT(engine::AngleBetween(node.Up(), up), 8) << component;
  }
  const Node& turntable = Build(R"({"rotation": [0, 90, 0], "components": {"Rotate": {}}})");
  driver->Wait(0.5F);
  EXPECT_NEAR(Bearing(turntable.Forward()), 140, 4) << "100 degrees a second about the world's up";
  // Rolled by 150 degrees, the child would have an up with y near -0.87 if it did not right
  // itself.
  Node& wheel = Build(R"({"rotation": [0, 0, 150], "children": [{"components": {"AlwaysUp": {}}}]})");
  driver->Wait(0.1F);
  EXPECT_GT(wheel.Child(0).Up().y, 0.8F);
}

TEST_F(PropsAndTraps, ASwitchCoolsDownRunsOutAndKeepsHoldOfItsTimer) {
  // One step waits, then presses if told to, and then compares the switch with isOn.
  struct Step {
    float wait;
    bool press;
    bool isOn;
  };
  // The interval holds back opening but not closing: with 2 s, the second press closes at once,
  // the third comes too soon to reopen, and the fourth, over 2 s after the first, succeeds. The
  // maximum counts openings too, so after the second one a further press changes nothing and the
  // switch stays on. A triggerId of 7 alone keeps the player out, while 100 in the triggerList
  // lets him in.
  const std::pair<std::string_view, std::vector<Step>> cases[] = {
      {R"("interval": 2)", {{0, true, true}, {0.5F, true, false}, {0.5F, true, false}, {1, true, true}}},
      {R"("interval": 0, "triggerMaxCount": 2)", {{0, true, true}, {0, true, false}, {0, true, true}, {0, true, true}}},
      {R"("triggerId": 7)", {{0, true, false}}},
      {R"("triggerId": 7, "triggerList": [100], "autoCloseTime": 1)",
       {{0, true, true}, {1, false, false}, {1.5F, false, false}}},
      // The timer reopens it at 2 s and sets itself for 4 s. Opened by hand at 3 s, it must stay on until 5 s.
      {R"("interval": 0, "autoCloseTime": 2)",
       {{0, true, true},
        {0, true, false},
        {2, false, true},
        {0, true, false},
        {0.7F, true, true},
        {1.4F, false, true},
        {0.7F, false, false}}},
  };
  Fight({});
  for (const auto& [fields, steps] : cases) {
    Node& button = Build(
        fmt::format(R"({{"layer": "Pickup", "position": [3, 0, 3], "children": [{{"name": "on"}}, {{"name": "off"}}],
        "components": {{"BoxCollider": {{"isTrigger": true}},
                        "TrapTrigger": {{"isOn": false, "trapBox": "on", "trapCloseBox": "off", {}}}}}}})",
                    fields));
    driver->RunFrame();
    for (const Step& step : steps) {
      driver->Wait(step.wait);
      if (step.press) Press();
      // The step's index is its address less that of the first, which works because the loop takes
      // steps by reference.
      EXPECT_EQ(button.At("on").IsActive(), step.isOn) << fields << ", step " << &step - steps.data();
      EXPECT_NE(button.At("off").IsActive(), step.isOn);
    }
    // All the buttons stand at the same spot, so one must be gone before the next is built.
    button.Destroy();
  }
}

TEST_F(PropsAndTraps, TheButtonsSpikesKillEnemiesAndWithdrawAndTheStockadeLetsThemOut) {
  Fight({}, R"([{"name": "plain", "position": [-4, 0, 7]}])", R"(
      {"name": "button", "base": "Kit/Traps/spikeSwitch", "params": {"size": [2, 3], "ahead": 3.5}, "position": [-4, 0, 3]})");
  Node& blades = Named("button").At("fired/blades");
  // The button is at z = 3 and its spikes 3.5 ahead, at 6.5, within reach of the enemy at 7.
  // Placing the player on it fires them while he is well clear.
  Place({-4, 0, 3});
  driver->Wait(0.2F);
  EXPECT_EQ(State().enemies, 0);
  EXPECT_NEAR(blades.Position().y, 0, 0.01);
  driver->Wait(1);
  EXPECT_FALSE(blades.IsActive());
  EXPECT_LT(blades.Position().y, -0.5F);

  Place({-4, 0, -2});
  // The way from z = -2 leads over the button and then the spikes it has fired, so they must have
  // withdrawn by the time he gets there.
  EXPECT_TRUE(RunUntil([] { return Here().z > 7; }, 4));
  EXPECT_FALSE(IsHeroDead()) << "running straight on over the button is safe";

  Fight(
      {}, R"([{"name": "plain", "position": [0, 0, 5.8]}])",
      R"({"base": "Kit/Traps/stockade", "params": {"length": 12}, "position": [3, 0, 3], "children": [{"name": "fence", "position": [-3, 0, 2]}]})");
  Spectate();
  driver->Wait(3);
  // The fence stands at (3, 0, 3) plus (-3, 0, 2), which is (0, 0, 5), and is 12 long. The enemy
  // began behind it at z = 5.8 and must not have got through or round it.
  EXPECT_GT(Foe().node().Position().z, 5);
  // Counted beforehand, so that only what the press causes is compared. Opening the fence must
  // rebuild the walkable surface exactly once: without that the enemies would find no way through.
  const int rebuilds = log.Count("RebuildSurface");
  Press();
  EXPECT_TRUE(driver->WaitUntil([] { return Distance(Foe().node().Position(), Here()) < 1; }, 5));
  EXPECT_EQ(log.Count("RebuildSurface"), rebuilds + 1);
}

TEST_F(PropsAndTraps, TimedTrapsWarnAndThenKillFriendAndFoe) {
  for (const char* trap : {"spikes", "flame"}) {
    SCOPED_TRACE(trap);
    Fight({}, R"([{"name": "plain", "position": [-4, 0, 6]}])",
          fmt::format(R"(
        {{"name": "trap", "base": "Kit/Traps/{}", "params": {{"period": 6, "at": 4}}, "position": [-4, 0, 6]}})",
                      trap));
    const Node& warning = Named("warning");
    // The warning's growth is the reference for the times below: the trap strikes between 0.6 and
    // 1 s after it.
    ASSERT_TRUE(driver->WaitUntil([&warning] { return warning.Scale().x > 1; }, 4));
    driver->Wait(0.6F);
    EXPECT_EQ(State().enemies, 1);
    driver->Wait(0.4F);
    EXPECT_EQ(State().enemies, 0);

    driver->Wait(1.1F);
    Place({-4, 0, 6});
    // The player stepped on 2.1 s after the warning, once the strike was over. This wait ends at
    // 6.6 s, just short of the next strike, which the period of 6 puts between 6.6 and 7 s.
    driver->Wait(4.5F);
    EXPECT_FALSE(IsHeroDead());
    EXPECT_TRUE(driver->WaitUntil(IsHeroDead, 0.6F));
  }
}

TEST_F(PropsAndTraps, EnemiesWaitOutsideAHavenAcrossFromThePlayer) {
  Fight({}, R"([{"name": "plain", "position": [-4.5, 0, -6]}])",
        R"({"base": "Kit/Props/haven", "params": {"size": [8, 3], "ahead": 3.5}, "position": [-2, 0, -9.5]})");
  Spectate();
  Place({-3, 0, -9.5F});
  driver->Wait(4);
  EXPECT_LT(Distance(Foe().node().Position(), {-3, 0, -6}), 0.6F);
  // Outside the haven, so the enemy has to give up waiting and come after him again.
  Place({-5, 0, -2});
  EXPECT_TRUE(driver->WaitUntil([] { return Distance(Foe().node().Position(), Here()) < 1; }, 4));
}

TEST_F(PropsAndTraps, RopesAndRailsHoldThePlayerButNotTheEnemiesThatAreShovedAtThem) {
  // Each runs along z = 7.9, just short of the drop.
  for (const std::string_view barrier :
       {R"({"base": "Kit/Props/rail", "params": {"points": [[2, 7.9], [5.9, 7.9], [5.9, 4]]}})",
        R"({"base": "Kit/deck", "params": {"size": [3, 4]}, "position": [4.5, 0, 6.4], "rotation": [0, 90, 0]})"}) {
    // The deck is turned by 90 degrees, so its width of 3 about z = 6.4 spans 4.9 to 7.9 and one
    // of its side rails lies on the same line as the plain rail.
    SCOPED_TRACE(barrier);
    Fight({}, R"([{"name": "plain", "repeat": {"cluster": 5, "spacing": 0.55}, "position": [4.5, 0, 7]}])", barrier);
    Place({4.5F, 0, 5.5F});
    Drag({0, 100}, 3);
    // Past 7 he has really come up against the barrier, and short of 7.9 he has not crossed it.
    EXPECT_THAT(Here().z, testing::AllOf(testing::Gt(7), testing::Lt(7.9F)));
    driver->Up();
    driver->Wait(2);
    EXPECT_FALSE(IsHeroDead());
    // Of the five enemies at least three must have gone over; the two seconds before this let them
    // fall.
    EXPECT_LT(State().enemies, 3);
  }
}

// Every bridge has rails along its sides, whatever it is dressed with, and a player who runs at them stays on it.
TEST_F(PropsAndTraps, EveryBridgeKeepsThePlayerWhoRunsAtItsSides) {
  for (const int level : {1, 5, 6, 7, 9}) {  // Ropes, a lone zone's end bridge, flags, lanterns and balloons.
    for (const std::string_view name : {"startBridge", "LevelBridge"}) {
      for (const float side : {-1.0F, 1.0F}) {
        SCOPED_TRACE(fmt::format("level {}, {} to the {}", level, name, side < 0 ? "left" : "right"));
        Fight({.level = level});
        // The search starts at the zone's parent because the bridges stand beside the zones and
        // not in them. Inactive nodes of the same name are passed over.
        Node* bridge = Flow().GetLevelObj(level, 0)->Parent()->FindIf(
            [name](const Node& node) { return node.IsActive() && node.Name() == name; });
        ASSERT_TRUE(bridge);
        const Vec3 deck = bridge->At("deck").Position();
        Place(deck);
        Drag({side * 100, 0}, 2);
        driver->Up();
        driver->Wait(0.5F);
        EXPECT_FALSE(IsHeroDead());
        EXPECT_NEAR(Here().y, 0, 0.1);
        // Measured from the middle of the deck, because the bridge need not lie at x = 0.
        EXPECT_THAT(Here().x - deck.x, testing::AllOf(testing::Gt(-1.5F), testing::Lt(1.5F)));
      }
    }
  }
}

// Level 11 opens with the zigzag as it ships, whose bends the crowds defend. Each inner corner's rim is hidden behind
// the player.
TEST_F(PropsAndTraps, TheZigzagKeepsThePlayerWhoRunsIntoTheInnerCornerOfABend) {
  // The sign of towards is the stick's direction in x: -1 runs left into the corner and 1 runs
  // right.
  struct Corner {
    Vec3 from;  ///< In the zone, two steps short of the corner.
    float towards;
  };
  for (const Corner& corner :
       {Corner{{2.4F, 0, 6.2F}, -1}, Corner{{-1.6F, 0, 11.6F}, 1}, Corner{{2.2F, 0, 16.6F}, -1}}) {
    SCOPED_TRACE(fmt::format("from x {}, z {}", corner.from.x, corner.from.z));
    // Starts the game afresh for each corner, so a fall at one does not affect the next.
    ExpectToStandAfterRunning(11, corner.from, {corner.towards * 100, 0});
  }
}

TEST_F(PropsAndTraps, TheIslesKeepThePlayerOffTheCornersBesideTheirPlanks) {
  struct Corner {
    float side;
    float middle;  ///< Of the corner's curve, in z in the zone.
    float way;     ///< Up the zone or down it, to the plank.
  };
  // The stick is held diagonally, at 70 each way, which is about 99 in length and so about as hard
  // as the straight runs of 100. The corner at z = 8.5, for example, is run at with (-70, -70), to
  // the left and back down the zone.
  for (const Corner& corner : {Corner{1, 4, 1}, Corner{-1, 8.5F, -1}, Corner{-1, 11, 1}, Corner{1, 18, 1}}) {
    SCOPED_TRACE(fmt::format("{} of the plank, z {}", corner.side < 0 ? "left" : "right", corner.middle));
    ExpectToStandAfterRunning(9, {corner.side * 0.8F, 0, corner.middle}, {corner.side * 70, corner.way * 70});
  }
}

TEST_F(PropsAndTraps, SceneryGivesWayToTheLevelAndBridgesAreDressedOnce) {
  Fight({});
  Node& root = Build(R"({"children": [{"name": "close", "base": "Models/Adorn/tree", "position": [6.8, 0, 0]},
                                      {"name": "clear", "base": "Models/Adorn/tree", "position": [7.2, 0, 0], "active": false}]})");
  AdornManager& adorns = AdornManager::Singleton();
  // The floor ends at x = 6. The tree 0.8 away from it is hidden and the one 1.2 away is shown,
  // although it began inactive, so the judgement switches scenery on as well as off.
  adorns.HandleAdornByRoot(&root);
  EXPECT_FALSE(root.At("close").IsActive());
  EXPECT_TRUE(root.At("clear").IsActive());
  // Now it stands in the middle of the level, where a second judgement would hide it.
  root.At("clear").SetPosition(kZero);
  adorns.HandleAdornByRoot(&root);
  EXPECT_TRUE(root.At("clear").IsActive()) << "a root is judged once";

  for (const int level : {1, 4, 999}) {
    // Restart builds the level that curLevelId names, so the number is set first. The holder is
    // looked up again each time, since the old one belongs to the level just torn down.
    Flow().curLevelId = level;
    Flow().Restart();
    driver->RunFrame();
    const Node& holder = Named("adornment");
    // A single child means that the new bridge was dressed once, and not again for each restart.
    ASSERT_EQ(holder.ChildCount(), 1) << level;
    EXPECT_THAT(holder.Child(0).Name(), testing::HasSubstr(level == 1 ? "ropes" : level == 4 ? "lanterns" : ""));
  }
  EXPECT_FALSE(root.IsActive());
}

TEST_F(PropsAndTraps, TheScratchBehavioursRunInASceneOfTheirOwn) {
  AddFile("scratch.json", R"({
    "components": {"TestStart": {}},
    "children": [
      {"base": "Kit/slab", "params": {"size": [5, 5]}},
      {"base": "Kit/slab", "params": {"size": [20, 20]}, "position": [20, 0, 0]},
      {"components": {"Canvas": {}}, "children": [{"base": "Canvas/Joystick"}]},
      {"name": "wanderer", "base": "figure", "components": {"TestRay": {"speed": 120}}},
      {"name": "steered", "base": "figure", "position": [20, 0, 0], "components": {"TestPlayer": {"speed": 4}}},
      {"name": "posed", "children": [{"name": "limb"}], "components": {"TestAnim": {}, "ClipPlayer": {"clips": {"clips": {
        "walk04": {"length": 1, "tracks": {"limb": {"position": [[0, [0, 0, 0]], [1, [10, 0, 0], "linear"]]}}}}}}}}
    ]})");
  AddFile(
      "figure.json",
      R"({"layer": "Enemy", "components": {"Body": {}, "CapsuleCollider": {"radius": 0.25, "height": 1, "center": [0, 0.5, 0]}}})");
  // The files and the scene's name have to be in place before the start, which loads them.
  options.scene = "scratch";
  Start();
  Node& scene = engine::TheScene().Root().At("scratch");

  float walked = 0;
  for (int i = 0; i < 40; ++i) {
    const Vec3 before = scene.At("wanderer").Position();
    driver->Wait(0.25F);
    // Adds up the length of each quarter second's move, because the wanderer turns about on a slab
    // only 5 wide and its distance from the start would say little.
    walked += Distance(before, scene.At("wanderer").Position());
  }
  EXPECT_GT(walked, 10);
  EXPECT_NEAR(scene.At("wanderer").Position().y, 0, 0.01) << "it has kept to the ground";
  // The track takes x evenly from 0 to 10 in one second, so 3 is the pose at 0.3 s.
  EXPECT_NEAR(scene.At("posed/limb").Position().x, 3, 0.2);

  // Each drag goes one unit further than the last. Together the sixty bring him from x = 20 to
  // about 24, which is one second's walk at his speed of 4.
  for (int i = 0; i < 60; ++i) Drag({100 + i, 0}, 0);
  EXPECT_NEAR(scene.At("steered").Position().x, 24, 0.6);
  EXPECT_NEAR(Bearing(scene.At("steered").Forward()), 90, 5);
}

}  // namespace
}  // namespace game
