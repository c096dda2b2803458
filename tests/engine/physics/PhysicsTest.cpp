/*
 * Drops, shoves and walks figures among boxes in simulated time, then checks where they stand and
 * which contacts were reported. A witness component on a node logs its callbacks in order, so that
 * a whole sequence can be compared at once. Contacts are found while frames run, so those tests
 * must step between a change and its expectation. The queries of the physics service are instead
 * asked without any step and have to see the current transforms.
 */
#include "engine/physics/Physics.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/physics/Body.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Colliders.h"
#include "support/Figures.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the contacts of its node.
class Witness final : public Component {
 public:
  // Trigger and solid contacts get different words, so a log also shows which kind of contact took
  // place; 2D contacts leave just the bare name.
  void OnTriggerEnter(Collider& other) override { seen.push_back("enter " + other.node().Name()); }
  void OnTriggerExit(Collider& other) override { seen.push_back("exit " + other.node().Name()); }
  void OnCollisionEnter(Collider& other) override { seen.push_back("touch " + other.node().Name()); }
  void OnCollisionExit(Collider& other) override { seen.push_back("leave " + other.node().Name()); }
  void OnContact2D(Collider2D& other) override { seen.push_back(other.node().Name()); }
  void OnPointerDown() override { seen.emplace_back("press"); }

  std::vector<std::string> seen;
};

using Figures = FigureTest;

TEST_F(Figures, SlideAboutTwoAndAHalfUnitsFromAShoveOfSixAndThenSleep) {
  Box("Ground", {0, -0.5F, 0}, {20, 1, 20});
  Body& body = Figure({0, 0.5F, 0});
  RunFor(1);
  ASSERT_TRUE(body.IsAsleep());

  body.AddVelocity({6, 0, 0});
  EXPECT_FALSE(body.IsAsleep());
  RunFor(1.4F);
  // Stopping from 6 within 2.55 units at a steady deceleration means 36 / 5.1, about 7 units per
  // second squared, and takes about 0.85 seconds. The rest of the 1.4 is left for falling asleep.
  EXPECT_NEAR(body.node().Position().x, 2.55F, 0.1F);
  EXPECT_NEAR(body.node().Position().y, 0, 1e-4F);
  EXPECT_TRUE(body.IsAsleep());
}

TEST_F(Figures, HandABlowOnToThoseTheyRunInto) {
  Box("Ground", {0, -0.5F, 0}, {20, 1, 20});
  Body& first = Figure({0, 0, 0});
  const Body& last = Figure({1.6F, 0, 0});
  // The middle figure is made last, so the blow has to travel by position and not by the order of
  // creation.
  Figure({1, 0, 0});
  first.SetVelocity({8, 0, 0});
  RunFor(2);
  EXPECT_GT(last.node().Position().x, 2.3F);
  // With the middle figure between them, first and last are two widths of 0.5 apart, less 0.05 of
  // slack.
  EXPECT_LT(first.node().Position().x, last.node().Position().x - 0.95F);
}

TEST_F(Figures, CrossSeamsAndSmallGapsWithoutLosingTheFloor) {
  Box("Ground", {-1, -0.5F, 0}, {2, 1, 2}).SetName("a");
  Box("Ground", {1, -0.5F, 0}, {2, 1, 2}).SetName("b");
  // The cylinder's edge is at 4.1 - 2 = 2.1, which leaves a gap of 0.1 behind the second box.
  Build(
      R"({"name": "c", "layer": "Ground", "position": [4.1, -0.5, 0], "components": {"CylinderCollider": {"radius": 2}}})");
  Body& body = Figure({-1, 0, 0});
  const Witness& witness = body.node().Add<Witness>();
  body.SetWalk({1, 0, 0});
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames();
    ASSERT_NEAR(body.node().Position().y, 0, 1e-3F) << "at x = " << body.node().Position().x;
  }
  // Each new floor is touched before the old one is left, so there is support at both crossings.
  EXPECT_THAT(witness.seen, ElementsAre("touch a", "touch b", "leave a", "touch c", "leave b"));
}

TEST_F(Figures, NeverPerchOnARim) {
  Box("Ground", {-5, -0.5F, 0}, {10, 1, 10});
  const Body& inside = Figure({-0.02F, 0, 0});
  // The ground ends at x = 0. What counts is the side on which the centre lies, not whether the
  // body still overlaps the edge: 0.02 inside stands, 0.02 outside falls.
  const Body& onTheRim = Figure({0.02F, 0, 1});
  Body& careful = Figure({0.05F, 0, 2});
  careful.MindEdges(true);
  RunFor(1.5F);
  EXPECT_NEAR(inside.node().Position().y, 0, 1e-4F);
  EXPECT_LT(onTheRim.node().Position().y, -3);
  EXPECT_NEAR(careful.node().Position().y, 0, 1e-4F);
  // Minding edges also draws back a figure that starts just outside.
  EXPECT_LE(careful.node().Position().x, 0);
}

TEST_F(Figures, ThatMindTheEdgeSlideAlongItInsteadOfWalkingOff) {
  Box("Ground", {0, -0.5F, 0}, {2, 1, 10});
  Body& body = Figure({0, 0, 0});
  body.MindEdges(true);
  body.SetWalk({3, 0, 1});
  RunFor(3);
  EXPECT_NEAR(body.node().Position().y, 0, 1e-4F);
  EXPECT_LT(body.node().Position().x, 1);
  // Unhindered, 3 seconds would give x = 9 and z = 3. The edge at x = 1 stops the first part only,
  // so nearly all of z remains.
  EXPECT_GT(body.node().Position().z, 2.5F);
}

TEST_F(Figures, MovedByPositionSlideAlongAThinWallOfAnyShape) {
  Box("Ground", {0, -0.5F, 0}, {60, 1, 60});
  for (const char* collider :
       {R"("BoxCollider": {"size": [0.05, 2, 40]})",
        R"("MeshCollider": {"mesh": {"shape": "box", "size": [0.05, 2, 40]}})",
        R"("MeshCollider": {"mesh": {"shape": "box", "size": [0.05, 2, 40]}, "convex": true})"}) {
    SCOPED_TRACE(collider);
    Node& wall = Build(fmt::format(R"({{"layer": "Wall", "position": [2, 0.9, 0], "components": {{{}}}}})", collider));
    Node& runner = Figure({0, 0, 0}).node();
    for (int frame = 0; frame < 20; ++frame) {
      RunFrames();
      // A step of 0.9 is longer than the wall and the figure are thick together, 0.05 + 0.5, so
      // looking at the end points alone could miss the wall.
      runner.SetPosition(runner.Position() + Vec3(0.9F, 0, 0.3F));
    }
    // The loop moves the runner after its frame, so the last move still needs one to be resolved.
    RunFrames();
    // The wall's near face is at 1.975 and the figure's radius is 0.25. Sideways motion survives
    // the wall: 20 * 0.3 = 6.
    EXPECT_NEAR(runner.Position().x, 1.725F, 0.01F);
    EXPECT_NEAR(runner.Position().z, 6, 0.05F);

    runner.SetPosition({8, 0, 0});
    RunFrames();
    EXPECT_NEAR(runner.Position().x, 8, 1e-4F) << "a jump that long is no walk";
    wall.Destroy();
    runner.Destroy();
  }
}

TEST_F(Figures, AreShovedByAWeaponButNeverThroughAWallOrIntoTheFloor) {
  Box("Ground", {0, -0.5F, 0}, {40, 1, 40});
  Box("Wall", {4, 1, 0}, {0.1F, 2, 40});
  Node& shovel = Box("Weapon", {-1, 0.5F, 0}, {0.3F, 1, 4});
  std::vector<Body*> crowd;
  for (int i = 0; i < 36; ++i) crowd.push_back(&Figure(0.5F * Vec3(i % 6, 0, i / 6 - 3)));
  float farthestBehind = 0;
  for (int frame = 0; frame < 90; ++frame) {
    shovel.SetPosition(shovel.Position() + Vec3(0.07F, 0, 0));
    RunFrames();
    for (const Body* body : crowd) {
      const Vec3 position = body->node().Position();
      // The wall's face is at 3.95, so a figure pressed against it stands at 3.7. The shovel
      // itself is moved on to x = 5.3, past the wall, and squeezes the crowd on its way.
      ASSERT_LT(position.x, 3.75F);
      ASSERT_NEAR(position.y, 0, 1e-4F);
      // After 41 moves the shovel's centre is at -1 + 41 * 0.07 = 1.87, so a negative difference
      // means a figure behind it. The limit on z leaves out those who may have gone round its ends
      // at 2.
      if (frame == 40 && std::abs(position.z) < 1.5F) farthestBehind = std::min(farthestBehind, position.x - 1.87F);
    }
  }
  EXPECT_EQ(farthestBehind, 0) << "somebody slipped through the shovel";
}

TEST_F(Figures, RideAFloorThatMovesOrTurnsOnceWhetherOrNotTheyAreItsChildren) {
  Node& floor = Box("Ground", {0, -0.5F, 0}, {6, 1, 6});
  const Node& loose = Figure({2, 0, 0}).node();
  Node& child = Figure({-2, 0, 0}).node();
  child.SetParent(&floor);
  RunFrames();
  for (int frame = 0; frame < 90; ++frame) {
    floor.SetPosition(floor.Position() + Vec3(0, 0, 0.1F));
    floor.Rotate(Yaw(1));
    RunFrames();
  }
  // Ninety frames add 9 to z and a quarter turn. That takes (2, 0, 0) to (0, 0, -2) and so to z =
  // 7, and the child opposite to 9 + 2 = 11. Carrying the child twice, as a child and as a rider,
  // would miss this.
  EXPECT_LT(Distance(loose.Position(), {0, 0, 7}), 0.01F);
  EXPECT_LT(Distance(child.Position(), {0, 0, 11}), 0.01F);
}

using Contacts = FigureTest;

TEST_F(Contacts, FollowTheLayersAndEndSilentlyWithDeactivation) {
  Node& volume = Box("Hit", {0, 0.5F, 0}, {2, 2, 2});
  volume.Get<Collider>()->SetTrigger(true);
  Box("Pickup", {0, 0.5F, 0}, {2, 2, 2}).Get<Collider>()->SetTrigger(true);
  Body& body = Figure({0, 0, 0});
  body.SetKinematic(true);
  Witness& witness = body.node().Add<Witness>();
  RunFrames(3);
  EXPECT_TRUE(body.node().Get<Collider>()->Touches(*volume.Get<Collider>()));

  volume.SetActive(false);
  RunFrames();
  volume.SetActive(true);
  // Reactivating does not restore the contact by itself; the next frame finds it anew, hence the
  // second "enter Hit".
  EXPECT_FALSE(body.node().Get<Collider>()->Touches(*volume.Get<Collider>()));
  RunFrames();
  body.node().SetPosition({1.4F, 0, 0});
  RunFrames();
  // Switching the volume off logs no exit. The one exit comes from the move to 1.4, beyond the
  // box's half width of 1 plus the radius of 0.25. The pickup overlaps too but is never logged.
  EXPECT_THAT(witness.seen, ElementsAre("enter Hit", "enter Hit", "exit Hit"));
}

TEST_F(Contacts, CatchATriggerThatFallsThroughAThinTrigger) {
  Box("Hazard", {0, -60, 0}, {500, 0.05F, 500}).Get<Collider>()->SetTrigger(true);
  Body& body = Figure({0, 0, 0});
  body.node().Get<Collider>()->SetTrigger(true);
  const Witness& witness = body.node().Add<Witness>();
  RunFor(5);
  EXPECT_THAT(witness.seen, ElementsAre("enter Hazard", "exit Hazard"));
}

TEST_F(Contacts, OnTheCanvasCountEveryPinOfAFastWheelInOrder) {
  Node& wheel = Build(R"json({"children": [{"name": "pin${i}", "repeat": 8, "components": {"Collider2D": {"radius": 6}},
                              "position": ["= 300 * sin(45 * i + 20)", "= 300 * cos(45 * i + 20)", 0]}]})json");
  const Witness& pointer =
      Build(R"({"position": [0, 310, 0], "components": {"Collider2D": {"size": [8, 20]}}})").Add<Witness>();
  for (int frame = 0; frame <= 4; ++frame) {
    // A pin i stands under the pointer at a turn of 45 * i + 20 degrees. The first step, from 0 to
    // 70, sweeps past 20 and 65; the last ends at 280, past pin5 at 245 but short of pin6 at 290.
    // No frame ends with a pin touching the pointer, so the contacts lie between frames.
    wheel.SetLocalEuler({0, 0, 70.0F * static_cast<float>(frame)});
    RunFrames();
  }
  EXPECT_THAT(pointer.seen, ElementsAre("pin0", "pin1", "pin2", "pin3", "pin4", "pin5"));
}

using Checks = FigureTest;

TEST_F(Checks, SeeCollidersWhereTheyAreNowWithoutAStep) {
  const Physics& physics = Service<Physics>();
  const LayerMask ground = LayerMask::Of(LayerNamed("Ground"));
  Node& zone = Node::Create("zone");
  Node& floor = Box("Ground", {0, -0.5F, 0}, {2, 1, 2});
  floor.SetParent(&zone);
  Box("Wall", {10, 2, 0}, {1, 1, 1});
  zone.SetPosition({10, 0, 0});
  // Set after the floor was parented: the floor now spans x 8 to 12, while the wall, which is no
  // child, stays where it was made.
  zone.SetLocalScale({2, 1, 1});

  EXPECT_FALSE(physics.RayCast({0, 1, 0}, -kUp, 4, ground));
  EXPECT_FALSE(physics.RayCast({10, 1, 0}, -kUp, 0.9F, ground));
  EXPECT_NEAR(physics.RayCast({11.9F, 1, 0}, -kUp, 4, ground).value().point.y, 0, 1e-4F);
  EXPECT_EQ(&physics.LineCast({10, 5, 0}, {10, -5, 0}, ground).value().collider->node(), &floor);
  EXPECT_NEAR(physics.LineCast({10, 5, 0}, {10, -5, 0}, LayerMask::All()).value().point.y, 2.5F, 1e-4F);
  // The size is given as half extents: 12.4 - 0.5 = 11.9 reaches the floor's end at 12, and 12.6 -
  // 0.5 = 12.1 does not.
  EXPECT_TRUE(physics.CheckBox({12.4F, 0, 0}, Vec3(0.5F)));
  EXPECT_FALSE(physics.CheckBox({12.6F, 0, 0}, Vec3(0.5F)));
  // The capsule's underside is at 0.2 - 0.3 = -0.1, just in the floor; at a height of 0.4 it
  // clears the floor by 0.1.
  EXPECT_TRUE(physics.CheckCapsule({0, 0.2F, 0}, {20, 0.2F, 1}, 0.3F, ground));
  EXPECT_FALSE(physics.CheckCapsule({0, 0.4F, 0}, {20, 0.4F, 1}, 0.3F, ground));
}

TEST_F(Checks, APressReachesOnlyTheNearestCollider) {
  // Made before the nearer one, so creation order cannot pass for distance.
  const Witness& behind = Box("Default", {0, 0, 5}, kOne).Add<Witness>();
  const Witness& inFront = Build(R"({"position": [0, 0, 2], "components": {"SphereCollider": {}}})").Add<Witness>();
  Service<Physics>().PressAlong(kZero, {0, 0, 100});
  EXPECT_THAT(inFront.seen, ElementsAre("press"));
  EXPECT_THAT(behind.seen, IsEmpty());
}

}  // namespace
}  // namespace engine
