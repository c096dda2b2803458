// What content and new code can draw on, although the shipped levels do not.

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/widgets/Widget.h"
#include "gameplay/enemies/EnemyAI.h"
#include "gameplay/enemies/EnemyBullet.h"
#include "gameplay/input/InputManager.h"
#include "gameplay/level/LevelPassTrigger.h"
#include "gameplay/props/AdornManager.h"
#include "gameplay/traps/TriggerAgent.h"
#include "gameplay/weapons/Bullet.h"
#include "gameplay/weapons/SkillInfo.h"
#include "play/BattleTest.h"
#include "resources/camera/RoleFollowTarget.h"

namespace game {
namespace {

using BrainState = EnemyAI::EnemyAIState;

// Works on the bare floor of BattleTest and adds objects from inline JSON, so a test can use a
// component that the arena itself does not place.
class DesignerTools : public BattleTest {
 protected:
  static Node& Build(std::string_view json, Node* parent = nullptr) {
    // The template lasts only for this call, while the node that it instantiated stays and is
    // returned by reference.
    const engine::Template built(engine::Content::Parse(std::string(json), "inline.json", engine::BuiltIn()));
    return *built.Instantiate(parent);
  }

  static Node& Zone() { return *Flow().GetLevelObj(Flow().curLevelId, 0); }
};

TEST_F(DesignerTools, AScannerSendsAnEnemyAfterWhatItSensesAndItCanWalkHome) {
  Fight({});
  const Vec3 home{5, 0, 7};
  Hero().SetUndeadTime(100);
  // The enemy stands about 8.6 from the player at the origin, inside the scanner's radius of 10.
  // The scanner sits on a child and names its parent as the unit to send.
  Node& scout = Build(R"({"base": "Models/Enemy/plain", "position": [5, 0, 7], "children": [{"layer": "Pickup",
      "components": {"SphereCollider": {"isTrigger": true, "radius": 10}, "Scanner": {"unit": ".."}}}]})");
  scout.Require<Enemy>().Init(0, 0, /*enableEnemy=*/true, /*hasBirthAnim=*/false);
  // An enemy built by hand must be entered in the list of zone 0, because Foe() looks it up there.
  EnemyGenerator::Singleton().AddEnemy(0, scout.Require<Enemy>());
  ASSERT_TRUE(driver->WaitUntil([&] { return Distance(Foe().node().Position(), home) > 1; }, 3));
  EXPECT_TRUE(Foe().ai->FindPos());

  Foe().curSpeed = 5;
  Foe().ai->SetState(BrainState::backBirthplace);
  // The walk home ends in the invalid state, which therefore serves as the sign of arrival.
  ASSERT_TRUE(driver->WaitUntil([] { return Foe().ai->state == BrainState::invalid; }, 10));
  EXPECT_LT(Distance(Foe().node().Position(), home), 0.15F);
}

TEST_F(DesignerTools, AnEnemysVolumeComesOnLateAndGoesOffInTime) {
  Fight({});
  Node& volume = Build(R"({"active": false, "components": {"BoxCollider": {"isTrigger": true}, "EnemyBullet": {}}})");
  SkillInfo skill;
  skill.delay = 0.2F;
  volume.Require<EnemyBullet>().InitInfo(skill, 2);
  volume.Require<EnemyBullet>().Init(skill, 2);
  // The waits add up: the volume is looked at after 0.1, 0.3 and 0.6 seconds. With a delay of 0.2
  // it must be off, then on, then off again.
  for (const auto& [wait, isOn] : {std::pair{0.1F, false}, {0.2F, true}, {0.3F, false}}) {
    driver->Wait(wait);
    EXPECT_EQ(volume.Require<Collider>().IsRunning(), isOn);
  }
}

TEST_F(DesignerTools, EnemiesCanBeBroughtInByHandSwitchedOffAndTornDown) {
  Fight({});
  Node& group = Build(R"({"children": [{"name": "Enemy/plain", "position": [2, 0, 2]}]})", &Zone().At("enemyNode"));
  Zone().GetInChildren<LevelPassTrigger>()->CreatEnemy(group.Child(0), 0);
  ASSERT_TRUE(driver->WaitUntil([] { return !EnemyGenerator::Singleton().Enemies(0).empty(); }, 2));
  const Ref<Enemy> enemy = Foe();
  // The model hangs beneath its marker, so the marker's child count tells how many enemies it has
  // brought in.
  EXPECT_EQ(enemy->node().Parent(), &group.Child(0));
  EXPECT_TRUE(enemy->IsStart());
  Flow().EnableSoldier(Flow().curLevelId, 0, false);
  EXPECT_FALSE(enemy->IsStart());

  // Generating the zone again fills the marker a second time, although its group is switched off.
  // With the birth animation the whole enemy node starts one unit below the floor and must be
  // level again after 1.1 seconds.
  group.SetActive(false);
  EnemyGenerator::Gen(Zone(), /*isBirthAnim=*/true);
  EXPECT_EQ(group.Child(0).ChildCount(), 2);
  EXPECT_EQ(Zone().At("enemyNode").Position().y, -1);
  driver->Wait(1.1F);
  EXPECT_EQ(Zone().At("enemyNode").Position().y, 0);

  // A Ref turns false once its node is destroyed, which shows after the next frame. The enemy
  // outlives the zone, so its Ref can still be read to see that it was reset.
  const Ref<Node> zone = Zone();
  Flow().DestroyLevel(Flow().curLevelId, 0);
  driver->RunFrame();
  EXPECT_FALSE(zone);
  EXPECT_FALSE(enemy->isInit);
}

TEST_F(DesignerTools, AThrustStabsTheWeaponOutAndBack) {
  Fight({});
  Build(R"({"components": {"SkillDataComp": {"datas": [{"id": 3, "moveDis": 2, "bullet": "scoop"}]}}})");
  driver->RunFrame();
  Node& model = *Hero().weapon->weaponObj;
  Hero().weapon->UsesSkill_PushRotateKill2(nullptr, 3, /*isRotate=*/true);
  // The skill appends its volume to the weapon model, so the last child is the right one only when
  // read straight after the call.
  const Node& volume = model.Child(model.ChildCount() - 1);
  EXPECT_TRUE(volume.Has<Bullet>() && volume.IsActive());
  // The thrust is near its full reach of 2 after 0.3 seconds. By 0.7 it must be back exactly,
  // without a tolerance, or small errors would add up from one thrust to the next.
  driver->Wait(0.3F);
  EXPECT_NEAR(model.LocalPosition().z, 2, 0.15F);
  driver->Wait(0.4F);
  EXPECT_EQ(model.LocalPosition(), kZero);
  EXPECT_EQ(model.LocalRotation(), kNoRotation);
  EXPECT_FALSE(volume.IsActive());
}

TEST_F(DesignerTools, AVolumePlacedOnTheWeaponKeepsItsPlaceWhenASkillIsCutShort) {
  Fight({.weapon = 3});
  Node& edge = Hero().weapon->weaponObj->At("edge");
  // Moved away from its default place before the skill starts, so that a reset to zero on stopping
  // would show.
  edge.SetLocalPosition(kForward);
  driver->Tap(kOpenGround);
  driver->Wait(0.1F);
  ASSERT_TRUE(edge.IsActive());
  Hero().StopSkill();
  EXPECT_FALSE(edge.IsActive());
  EXPECT_EQ(edge.LocalPosition(), kForward);
}

TEST_F(DesignerTools, ARewardedHostageStandsInTheRanksAndPays) {
  Fight({}, "[]", R"({"layer": "Pickup", "position": [0, 0, 2], "components": {"BoxCollider": {"isTrigger": true},
                      "DataComponent": {"datas": [{"id": 3, "value1": 1, "value2": 2}]}}})");
  ASSERT_TRUE(RunUntil([] { return !Hero().rescueList.empty(); }));
  Hero().RewardHostage(0, 7);
  driver->RunFrame();
  EXPECT_EQ(State().coins, 7);
  // The reward empties the hostage's entry but leaves its slot in the list, so the index stays
  // valid.
  EXPECT_FALSE(Hero().rescueList[0]);
  // The paid hostage appears as a ranked figure that must stand behind the player, at a smaller z.
  // A restart removes it.
  const Ref<Node> ranked = engine::TheScene().Find("seed0 row:0 column:0");
  ASSERT_TRUE(ranked);
  EXPECT_LT(ranked->Position().z, Here().z);
  Flow().Restart();
  driver->RunFrame();
  EXPECT_FALSE(ranked);
}

TEST_F(DesignerTools, RandomSceneryGrowsOnlyWhereThereIsRoom) {
  Fight({});
  // The first spot lies at the origin, where the player stands on the floor. The second is 40 to
  // the side, far off the floor, which reaches 6.
  Node& root = Build(R"({"children": [{"name": "taken"}, {"name": "free", "position": [40, 0, 0]}]})");
  const auto grown = [] {
    // Counts children of the scene root at the free spot. The marker itself hangs below the node
    // built here and is not counted.
    return std::ranges::count(engine::TheScene().Root().Children(), Vec3(40, 0, 0), &Node::Position);
  };
  AdornManager::Singleton().GenAdornByRoot(&root);
  EXPECT_EQ(log.Count("isHave:True"), 1);
  EXPECT_EQ(grown(), 1);
  AdornManager::Singleton().ClearAdorns();
  EXPECT_EQ(grown(), 0);
}

TEST_F(DesignerTools, ATriggerAgentPassesOnEachPhaseOfAContact) {
  Fight({});
  Node& pad = Build(R"({"layer": "Pickup", "position": [0, 0, 2],
                        "components": {"BoxCollider": {"isTrigger": true}, "TriggerAgent": {}}})");
  std::string phases;
  const auto note = [&](char phase) -> TriggerAgent::Action {
    return {&pad, [&phases, phase] {
              // The middle phase may repeat for as long as the contact lasts, so repeats are
              // folded into one sign. Leaving and entering again would still show, as "<-><->".
              if (!phases.ends_with(phase)) phases += phase;
            }};
  };
  pad.Require<TriggerAgent>().Init(note('<'), note('-'), note('>'));
  ASSERT_TRUE(RunUntil([] { return Here().z > 4; }));
  EXPECT_EQ(phases, "<->");
}

TEST_F(DesignerTools, TheChaseCameraCanGlideToAPose) {
  Fight({});
  Node& pose = Build(R"({"position": [0, 4, 0], "rotation": [0, 90, 0]})");
  Node& camera = Build(R"({"components": {"RoleFollowTarget": {}}})");
  bool hasArrived = false;
  // The camera has 4 units to go and is given 4, and the glide must end between 0.9 and 1.1
  // seconds after the start.
  camera.Require<RoleFollowTarget>().MoveToTranform(pose, 4, [&hasArrived] { hasArrived = true; });
  EXPECT_FALSE(driver->WaitUntil([&] { return hasArrived; }, 0.9F));
  EXPECT_TRUE(driver->WaitUntil([&] { return hasArrived; }, 0.2F));
  EXPECT_EQ(camera.Position(), pose.Position());
  EXPECT_NEAR(Bearing(camera.Forward()), 90, 0.1F);
}

TEST_F(DesignerTools, TheMouseKeysZoomAndSlidingFingersCanBeListenedTo) {
  using Kind = engine::InputEvent::Kind;
  // Stops short of the tap that starts the battle, because the sliding finger below needs the
  // touchBeginLoader widget still on screen.
  Arrive({});
  driver->Wait(1);
  InputManager& input = InputManager::Singleton();
  const Object listener;
  std::string heard;
  input.RegisterMouseDownHandle({&listener, [&](int button, Vec2) { heard += fmt::format("down{} ", button); }});
  input.RegisterMouseHandle({&listener, [&] { heard += "held "; }});
  input.RegisterMouseUpHandle({&listener, [&] { heard += "up "; }});
  input.RegisterKeyDownHandle({&listener, [&](engine::Key key) { heard += key == engine::Key::B ? "B " : "? "; }});
  const auto post = [this](Kind kind, int index, const Vec2& position = {}) {
    engine::TheInput().Post({kind, index, position, {}});
    // One frame for each event keeps a press and its release from falling into the same frame.
    driver->RunFrame();
  };
  post(Kind::ButtonDown, 1);
  post(Kind::ButtonUp, 1);
  post(Kind::KeyDown, static_cast<int>(engine::Key::B));
  // Within a frame the held handler speaks before the one for the press. The exchange also empties
  // the record for the next part.
  EXPECT_EQ(std::exchange(heard, {}), "held down1 up B ");

  input.RegisterUITouchMoveHandle("Begin", {&listener, [&](engine::Widget& ui) { heard += ui.Name(); }});
  for (const float y : {500.0F, 510.0F, 520.0F}) post(y == 500 ? Kind::Press : Kind::Move, 0, {270, y});
  post(Kind::Release, 0, {270, 520});
  EXPECT_EQ(heard, "touchBeginLoader") << "once, however far the finger slides over it";

  float zoom = 0;
  input.RegisterZoomHandle({&listener, [&zoom](float value, float) { zoom = value; }});
  post(Kind::Press, 0, {200, 400});
  post(Kind::Press, 1, {300, 400});
  // The gap between the fingers grows from 100 to 120 and then shrinks to 110. The second value is
  // negative although 110 is wider than the first gap, so each move is measured against the one
  // before.
  post(Kind::Move, 1, {320, 400});
  EXPECT_FLOAT_EQ(zoom, 0.3F);
  post(Kind::Move, 1, {310, 400});
  EXPECT_FLOAT_EQ(zoom, -0.1F);
  // Both fingers are still down here, and cancelling lifts them before the test ends.
  post(Kind::CancelTouches, 0);
}

}  // namespace
}  // namespace game
