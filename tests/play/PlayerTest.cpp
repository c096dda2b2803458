/*
 * Checks the hero in a running battle: steering, strikes and ultimates of the five weapons,
 * knockback, buffs, pick-ups and the camera that follows him. The tests touch the screen or call
 * the hero directly, let time pass, and then look at his place, his state and what is left lying
 * in the scene. A recurring rule is that a skill returns all it took out and puts the weapon back
 * in the hand, however it ends. The last tests run the chase camera and the gestures on the bare
 * engine, without a game.
 */
#include "data/progress/GameData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/host/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "gameplay/input/InputManager.h"
#include "gameplay/weapons/Bullet.h"
#include "play/BattleTest.h"
#include "resources/camera/CameraCtr.h"

namespace game {
namespace {

constexpr int kBlower = 1;
constexpr int kShovel = 2;
constexpr int kBoomerang = 3;
constexpr int kCannon = 5;
// Loops run from 1 to this number, and so include weapon 4, which has no name here.
constexpr int kWeaponCount = 5;

class Playing : public BattleTest {
 protected:
  /// Units a second, at a stick offset that has settled.
  float SpeedAt(float pixels) {
    // Starts far to the left, so that the run to the right stays on the floor, and gives the stick
    // 0.3 seconds to settle. The distance of half a second is doubled: 0.6 units would mean 1.2 a
    // second. The finger is still down on return, so the caller has to lift it.
    Place({-4, 0, -4});
    Drag({pixels, 0}, 0.3F);
    const Vec3 from = Here();
    driver->Wait(0.5F);
    return Distance(from, Here()) * 2;
  }

  void Strike() { driver->Tap(kOpenGround); }
  void Ultimate() { driver->Tap("skillButton"); }

  /// Volumes and pivots that are out of the pool. The one that is a part of the weapon does not count.
  static int ThingsOut() {
    int count = 0;
    engine::TheScene().Root().Walk([&count](const Node& each) {
      // Being active is what tells a thing in use from one waiting in the pool.
      if (each.IsActive() && each.Name() != "hitdownObj" && (each.Has<Bullet>() || each.Name() == "EmptyObj")) ++count;
    });
    return count;
  }

  // What has to hold whenever no skill is running: nothing is left outside the pool, and the model
  // is back at its hanging point, unmoved and at the hero's current weapon scale. It is visible
  // exactly while the hero is started, so the check also serves after a death.
  static void ExpectWeaponInHand() {
    const Node& model = *Hero().weapon->weaponObj;
    EXPECT_EQ(ThingsOut(), 0);
    EXPECT_EQ(model.Parent(), Hero().weaponHangPos.Get());
    EXPECT_EQ(model.LocalPosition(), kZero);
    EXPECT_EQ(model.LocalScale(), Vec3(Hero().weaponScale));
    EXPECT_EQ(Hero().dragMoveAnim, Player::DragMoveAnim::walk);
    EXPECT_EQ(model.IsActive(), Hero().IsStart());
  }

  static Vec3 CameraOffset() { return CameraCtr::Singleton->node().Position() - Here(); }
};

TEST_F(Playing, TheDragSetsThePaceAndLiftingGlidesToAStop) {
  Fight({});
  const float full = Hero().movingSpeed;
  EXPECT_NEAR(SpeedAt(200), full, 0.01F);
  // The slightest drag does not creep: 4 pixels already give 0.3 of the full pace.
  EXPECT_NEAR(SpeedAt(4), 0.3F * full, 0.01F);
  Hero().BeHitSlowDown(100);
  // A slowdown far greater than his pace leaves 0.2 units a second. He neither stands still nor
  // walks backwards.
  EXPECT_NEAR(SpeedAt(200), 0.2F, 0.01F);
  Hero().RemoveSkillBuff(100);

  // Called only for its effect: he is at full pace with the finger down.
  SpeedAt(200);
  const Vec3 lifted = Here();
  driver->Up();
  driver->Wait(1);
  // He glides on after the lift, for a distance that grows with his pace.
  EXPECT_NEAR(Here().x - lifted.x, 0.15F * full, 0.05F);
  EXPECT_NEAR(Bearing(Hero().node().Forward()), 90, 1);
  EXPECT_TRUE(Hero().anim->IsPlaying("idle_blower"));
}

// The floor ends at x = 6. The coast of a lift would carry the player some 0.7 further.
TEST_F(Playing, OnlyThePlayersOwnSteeringTakesHimOverTheRim) {
  struct Case {
    std::string_view then;
    bool lifts;
    bool callsTheUltimate;
  };
  constexpr std::array kCases{Case{"steers on", false, false}, Case{"lifts and strikes", true, false},
                              Case{"lifts and calls the ultimate", true, true}};
  for (int weapon = 1; weapon <= kWeaponCount; ++weapon) {
    for (const Case& test : kCases) {
      SCOPED_TRACE(fmt::format("weapon {}, {}", weapon, test.then));
      Fight({.weapon = weapon});
      Place({2, 0, 0});
      Drag({100, 0}, 0);
      // Lifting here, 0.6 before the rim, makes the case tell: a coast of 0.7 would end near 6.1,
      // beyond the floor.
      ASSERT_TRUE(driver->WaitUntil([] { return Here().x > 5.4F; }, 3));
      if (test.lifts) driver->Up();
      if (test.callsTheUltimate) Ultimate();
      driver->Wait(5.5F);  // The longest ultimate, and then some.
      // He dies exactly when he keeps steering. A coast, a strike or an ultimate has to stop at
      // the rim.
      EXPECT_EQ(Hero().state == Player::PlayerState::dead, !test.lifts);
      if (!test.lifts) continue;
      EXPECT_LT(Here().x, 6.2F);
      EXPECT_NEAR(Here().y, 0, 0.1F);
    }
  }
}

TEST_F(Playing, ADragThatEndsOnTheUiStopsWithoutAStrikeAndOneThatBeginsThereIsIgnored) {
  Fight({});
  driver->Wait(0.5F);
  const Vec2 button = State().FindControl("skillButton")->point;
  Drag({100, 0}, 0.2F);
  // The finger is still down, so passing over the button does not end the drag. Only the release
  // there does, and it must neither strike nor press the button.
  driver->Move(button);
  driver->Wait(0.2F);
  ASSERT_TRUE(Hero().IsMoving());
  driver->Up();
  EXPECT_EQ(ThingsOut(), 0);
  driver->Wait(1);
  const Vec3 rest = Here();
  EXPECT_LT(Length(rest), 3);

  // This touch begins on the button, so the drag that follows belongs to the UI and must not move
  // him at all.
  driver->Down(button);
  Drag({0, 100}, 1);
  EXPECT_LT(Distance(Here(), rest), 0.001F);
}

TEST_F(Playing, TheOtherThumbCanUseTheUltimateWithoutBreakingTheDrag) {
  Fight({});
  driver->Wait(0.5F);
  const Vec2 button = engine::TheScreen().Flip(State().FindControl("skillButton")->point);
  Drag({0, 10}, 0.2F);
  for (const auto kind : {engine::InputEvent::Kind::Press, engine::InputEvent::Kind::Release}) {
    // Posted straight to the input as finger 1, while the driver's own finger holds the drag. Raw
    // events need the flipped point.
    engine::TheInput().Post({kind, 1, button});
    driver->Wait(0.1F);
  }
  EXPECT_EQ(Hero().dragMoveAnim, Player::DragMoveAnim::spin);
  EXPECT_TRUE(Hero().IsMoving());
}

TEST_F(Playing, AStrikeWaitsForItsCoolDown) {
  Fight({.weapon = kCannon});
  Strike();
  const int one = ThingsOut();
  ASSERT_GT(one, 0);
  Strike();
  EXPECT_EQ(ThingsOut(), one);
  driver->Wait(1);
  Strike();
  // The same number as after the first strike: by now its things are back in the pool, and a new
  // strike takes out as many.
  EXPECT_EQ(ThingsOut(), one);
}

TEST_F(Playing, AnEnemysTouchKnocksThePlayerBackOnceASecond) {
  Fight({.weapon = kCannon}, R"([{"name": "plain", "position": [0, 0, 3]}])");
  ASSERT_TRUE(driver->WaitUntil([] { return Hero().state == Player::PlayerState::hitback; }, 4));
  // A strike during the knockback has to come to nothing.
  Strike();
  EXPECT_EQ(ThingsOut(), 0);
  ASSERT_TRUE(driver->WaitUntil([] { return Hero().state == Player::PlayerState::idle; }, 0.7F));
  EXPECT_NEAR(Here().z, -1.1F, 0.2F);

  Hero().SetUndeadTime(2.5F);
  // The shorter request must not cut the longer one, nor add its time to it: the protection still
  // holds after 2.9 seconds and has ended by 3.1, though the enemy keeps coming.
  Hero().SetUndeadTime(1);
  EXPECT_FALSE(
      driver->WaitUntil([] { return Hero().state != Player::PlayerState::idle || Hero().unDeadCD <= 0; }, 2.9F));
  driver->Wait(0.2F);
  EXPECT_LE(Hero().unDeadCD, 0);
}

TEST_F(Playing, EveryStrikeAndUltimateClearsTheGroundAheadAndLeavesNothingBehind) {
  constexpr std::string_view kGang =
      R"([{"name": "plain", "repeat": {"grid": [3, 2], "spacing": 0.55}, "position": [0, 0, 0]}])";
  for (int weapon = 1; weapon <= kWeaponCount; ++weapon) {
    for (const bool isUltimate : {false, true}) {
      SCOPED_TRACE(fmt::format("weapon {}, ultimate {}", weapon, isUltimate));
      Arrive({.weapon = weapon}, kGang);
      TapToStart();
      // Keeps the crowd's touch from knocking him back, which would move the point that distances
      // are measured from.
      Hero().SetUndeadTime(100);
      Place({0, 0, -1.8F});
      isUltimate ? Ultimate() : Strike();
      driver->Wait(1.3F);
      // Those that died are no longer listed. Survivors have to be thrown more than 3 units away.
      for (const Ref<Enemy>& enemy : EnemyGenerator::Singleton().Enemies(0)) {
        EXPECT_GT(Distance(enemy->node().Position(), Here()), 3);
      }
      // The rest are removed, so that none can interfere while the skill winds down. An ultimate
      // gets longer for that than a strike.
      Slay(State().enemies);
      driver->Wait(isUltimate ? 4 : 0.5F);
      ExpectWeaponInHand();
    }
  }
}

TEST_F(Playing, TheBlowerDoesNotSuckBackWhatItHasJustFired) {
  Fight({.weapon = kBlower}, R"([{"name": "plain", "position": [0, 0, 2.5]}])");
  driver->Down(kOpenGround);
  // Holding the press draws the enemy in, and the count says that it is loaded. Lifting then fires
  // it.
  ASSERT_TRUE(driver->WaitUntil([] { return Hero().GetCurXifuCount() == 1; }, 2));
  driver->Wait(0.5F);
  driver->Up();
  driver->Wait(0.05F);
  // A new hold only 0.05 seconds after the shot, while the enemy is still close enough to be drawn
  // in again.
  Drag({0, 4}, 0.8F);
  driver->Wait(0.7F);
  EXPECT_EQ(State().enemies, 0);
}

TEST_F(Playing, ASkillThatIsReplacedOrCutShortGivesEverythingBack) {
  for (int weapon = 1; weapon <= kWeaponCount; ++weapon) {
    SCOPED_TRACE(weapon);
    Fight({.weapon = weapon});
    // Makes the proper weapon scale differ from the plain one, so that a skill that restored a
    // fixed scale would be noticed.
    GameData::Singleton().buffs.AddBuff(BuffType::zoomIn);
    Strike();
    // The strike is followed by an ultimate after a quarter of a second, and that by another one,
    // so each interrupts the skill before it.
    for (int i = 0; i < 2; ++i) {
      driver->Wait(0.25F);
      Ultimate();
    }
    driver->Wait(0.1F);
    if (weapon == kShovel) {
      EXPECT_EQ(ThingsOut(), 4) << "one pivot and its three orbiters";
    }
    driver->Wait(5.2F);
    ExpectWeaponInHand();

    weapon == kBoomerang ? Strike() : Ultimate();
    driver->Wait(0.2F);
    Hero().HandleDeadUI();
    // Ends in false only if nothing is out now or comes out later, such as a delayed shot of the
    // skill that was cut off.
    EXPECT_FALSE(driver->WaitUntil([] { return ThingsOut() > 0; }, 1.5F));
    ExpectWeaponInHand();
  }
}

TEST_F(Playing, BuffsChangeThePlayerWhileTheyLastAndAfterARestart) {
  Fight({});
  const auto skin = [] {
    return Hero().node().At("roleNode/1/skinRender").Require<engine::MeshRenderer>().SharedMaterial();
  };
  constexpr std::array kAll{BuffType::bati, BuffType::speedup, BuffType::zoomIn, BuffType::infEnergy};
  for (const BuffType type : kAll) GameData::Singleton().buffs.AddBuff(type);
  // The buffs have to come through the save and take hold of a newly built player.
  Restart();
  TapToStart();

  EXPECT_GT(Hero().unDeadCD, 30);
  EXPECT_EQ(skin(), engine::BuiltIn().Load<engine::Material>("Mat/skin_01_bati"));
  EXPECT_GT(SpeedAt(200), Hero().movingSpeed + 0.5F);
  // Lifting the finger also strikes, which is what would spend the gauge.
  driver->Up();
  driver->Wait(0.5F);
  EXPECT_EQ(Hero().energy, Player::kFullEnergy) << "a strike spends no infinite gauge";
  EXPECT_EQ(Hero().weapon->weaponObj->LocalScale(), Vec3(2));

  for (const BuffType type : kAll) GameData::Singleton().buffs.RemoveBuff(type);
  // Exactly zero with no frame run in between, so removing a buff takes its effect away at once.
  EXPECT_EQ(Hero().unDeadCD, 0);
  EXPECT_EQ(skin(), engine::BuiltIn().Load<engine::Material>("Mat/skin_01"));
  EXPECT_NEAR(SpeedAt(200), Hero().movingSpeed, 0.01F);
  driver->Up();
  driver->Wait(0.5F);
  EXPECT_EQ(Hero().energy, 0);
  EXPECT_EQ(Hero().weapon->weaponObj->LocalScale(), kOne);
}

TEST_F(Playing, ACoinWalkedPastWithinAboutTheFiguresWidthIsTaken) {
  // Coins worth 1, 10 and 100, at 0.5, 0.9 and 1.4 to the side of a straight run: the third is out of reach.
  Fight({}, "[]", R"(
      {"base": "Kit/pickup", "repeat": {"each": [0.5, 0.9, 1.4], "as": "x"},
       "params": {"amount": "= i == 0 ? 1 : i == 1 ? 10 : 100"}, "position": ["= x", 0, "= 2 + i"]})");
  ASSERT_TRUE(RunUntil([] { return Here().z > 6; }));
  // The reach is measured from his path, so the run has to stay straight for the offsets to mean
  // anything.
  EXPECT_NEAR(Here().x, 0, 0.05F);
  driver->Wait(2);
  // Each coin has its own decimal place, so the sum tells which were taken: 1 + 10, where the
  // third would make it 111.
  EXPECT_EQ(State().coins, 11);
}

TEST_F(Playing, HostagesFanOutBehindThePlayerAndPickUpsPayEveryTag) {
  Fight({}, "[]", R"(
      {"repeat": 3, "layer": "Pickup", "position": [0, 0, "= 2 + i"], "components": {"BoxCollider": {"isTrigger": true},
       "DataComponent": {"datas": [{"id": 3, "value1": 1, "value2": 1}]}}},
      {"base": "Kit/pickup", "position": [0, 0, 2],
       "components": {"DataComponent": {"datas": [{"id": 5, "value1": 10}, {"id": 6, "value1": 2}]}}})");
  ASSERT_TRUE(RunUntil([] { return Here().z > 5; }));
  driver->Wait(3);
  EXPECT_EQ(State().coins, 10);
  EXPECT_EQ(State().greenCoins, 2);

  // A copy, so that the references can still be asked after the restart has dealt with the hero's
  // own list.
  const std::vector<Ref<Node>> followers = Hero().rescueList;
  ASSERT_EQ(followers.size(), 3U);
  const auto side = [&](std::size_t index) { return followers[index]->Position().x - Here().x; };
  // The first follows straight behind, the second to the right and the third as far to the left.
  EXPECT_NEAR(side(0), 0, 0.06F);
  EXPECT_NEAR(side(1), 0.29F, 0.06F);
  EXPECT_NEAR(side(2), -0.29F, 0.06F);
  EXPECT_LT(followers[0]->Position().z, Here().z - 0.5F);
  EXPECT_LT(Distance(CameraOffset(), CameraCtr::Singleton->offset), 0.05F) << "the camera is back from its dips";

  Flow().Restart();
  // The followers are gone only after a frame has run.
  driver->RunFrame();
  EXPECT_FALSE(followers[0] || followers[1] || followers[2]);
}

TEST_F(Playing, ASkinOrWeaponThatDoesNotExistChangesNothing) {
  Fight({.weapon = kShovel, .skin = 2});
  Hero().SwitchRole(99);
  Hero().weapon->SwitchWeapon(99);
  // One complaint for the skin and one for the weapon.
  EXPECT_EQ(log.Count("没有相应配置"), 2);
  // These exist, but are lent for one second. After 1.1 seconds the skin and weapon he arrived
  // with have to be back.
  Hero().SwitchRole(3, 1);
  Hero().weapon->SwitchWeapon(kCannon, 1);
  ExpectWeaponInHand();
  driver->Wait(1.1F);
  EXPECT_EQ(State().player.skin, 2);
  EXPECT_EQ(State().player.weapon, kShovel);
  ExpectWeaponInHand();
}

TEST_F(Playing, UltimatesInARowNeitherLiftTheCameraAwayNorLeaveItAskew) {
  Fight({.weapon = kCannon});
  driver->Wait(1);
  const float rest = Length(CameraOffset());
  for (int i = 0; i < 8; ++i) {
    Ultimate();
    driver->Wait(0.5F);
  }
  // Eight ultimates within four seconds draw the camera back by 4 units in all, so their pulls do
  // not add up.
  EXPECT_NEAR(Length(CameraOffset()) - rest, 4, 0.3F);
  // The shake moves the inner node, apart from the rig that follows the player. It has to end at
  // exactly zero, or the view would stay askew.
  EXPECT_NE(CameraCtr::Singleton->node().At("Camera").LocalPosition(), kZero);
  driver->Wait(4);
  EXPECT_NEAR(Length(CameraOffset()), rest, 0.02F);
  EXPECT_EQ(CameraCtr::Singleton->node().At("Camera").LocalPosition(), kZero);
}

class Rig : public engine::EngineTest {};

TEST_F(Rig, TheChaseCameraSwingsRoundBehindItsTarget) {
  Node& stage = Build(R"({"children": [{"name": "runner"},
      {"name": "camera", "components": {"RoleFollowTarget": {"target": "../runner"}}}]})");
  Node& runner = stage.At("runner");
  RunFrames();
  EXPECT_LT(Distance(stage.At("camera").Position(), {0, 5, -10}), 0.01F);
  for (int frame = 0; frame < 240; ++frame) {
    // The runner is moved but never turned, 12 units in all. The camera has to take its direction
    // from the movement, and ends up 10 units behind it.
    runner.SetPosition(runner.Position() + kRight * 0.05F);
    RunFrames();
  }
  EXPECT_LT(Distance(stage.At("camera").Position() - runner.Position(), {-10, 5, 0}), 0.05F);
}

TEST_F(Rig, APinchSilencesDragsUntilJustAfterItEnds) {
  AddFile("gesture_input.json", R"({"components": {"DragRecognizer": {}, "PinchRecognizer": {}}})");
  InputManager& input = InputManager::Singleton();
  input.Init();
  struct Counter : Object {
    void Count() { ++count; }
    int count = 0;
  } drags;
  input.RegisterSceneDragHandle({&drags, &Counter::Count});
  // Registering the same handler twice must not double the calls: three frames give 3 below, not
  // 6.
  input.RegisterSceneDragHandle({&drags, &Counter::Count});
  const auto dragsIn = [&](int frames) {
    drags.count = 0;
    RunFrames(frames);
    return drags.count;
  };

  Press({100, 100});
  Move({200, 100});
  EXPECT_EQ(dragsIn(3), 3);
  Press({300, 300}, 1);
  Move({400, 400}, 1);
  EXPECT_EQ(dragsIn(3), 0);
  Release({400, 400}, 1);
  // The first finger is still down and was never lifted. Its drag stays silent for these 7 frames
  // after the pinch and is back after 4 more, without a new press.
  EXPECT_EQ(dragsIn(7), 0);
  RunFrames(4);
  EXPECT_EQ(dragsIn(3), 3);
}

}  // namespace
}  // namespace game
