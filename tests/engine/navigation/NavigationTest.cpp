/*
 * Lays out floors and walls as boxes, bakes them into a walkable mesh and lets agents walk it in
 * simulated time to see where they end up. The fixture supplies a zone with a surface, and a
 * surface covers the boxes parented to its own node. The scenes place their boxes first, then call
 * Build, set destinations, run frames and measure distances. One test skips the scene and hands
 * raw triangles straight to the mesh builder.
 */
#include <chrono>
#include <thread>

#include "engine/base/Background.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavSurface.h"
#include "support/Figures.h"

namespace engine {
namespace {

class Agents : public FigureTest {
 protected:
  static NavAgent& Walker(const Vec3& foot) { return Figure(foot).node().Add<NavAgent>(); }

  static float DistanceTo(const NavAgent& agent, const Vec3& point) { return Distance(agent.node().Position(), point); }

  Node& zone = Node::Create("zone");
  // Must stay below zone, because members are initialised in order and this one is added to that
  // node.
  NavSurface& surface = zone.Add<NavSurface>();
};

TEST_F(Agents, WalkRoundWallsAndHolesOnASurfaceThatWasPlacedAfterItWasMade) {
  Box("Ground", {-3, -0.5F, 0}, {2, 1, 10}, &zone);
  Box("Ground", {3, -0.5F, 0}, {2, 1, 10}, &zone);
  Box("Ground", {0, -0.5F, 4}, {4, 1, 2}, &zone);
  Box("Wall", {2.5F, 1, 0}, {1, 2, 0.4F}, &zone);
  zone.SetPosition({0, 0, 50});
  surface.Build();
  NavAgent& agent = Walker({-3, 0, 46});
  ASSERT_TRUE(agent.IsOnMesh());

  agent.SetDestination({2.5F, 0, 46});
  RunFor(0.2F);
  // The straight line is only 5.5 long. The way round runs about 7 up to the link at z = 53, some
  // 5 across and 7 back, so more than 15 shows that a real path is being followed.
  EXPECT_GT(agent.RemainingDistance(), 15);
  RunFor(8);
  EXPECT_LT(DistanceTo(agent, {2.5F, 0, 46}), 0.15F);
  EXPECT_LT(Length(agent.Velocity()), 0.01F);
}

TEST_F(Agents, KeepToTheirOwnZoneAndGetAsNearAsItLets) {
  Box("Ground", {0, -0.5F, 0}, {4, 1, 4}, &zone);
  surface.Build();
  Node& other = Node::Create("other");
  Box("Ground", {0, -0.5F, 8}, {4, 1, 4}, &other);
  other.Add<NavSurface>().Build();
  NavAgent& south = Walker({0, 0, 0});
  NavAgent& north = Walker({0, 0, 8});
  EXPECT_FALSE(Walker({40, 0, 0}).IsOnMesh());

  south.SetDestination({0, 0, 8});
  north.SetDestination({0, 0, 0});
  RunFor(3);
  // The grounds end at z = 2 and begin at z = 6, and each agent halts about 0.3 inside its own
  // edge: 2 - 0.3 = 1.7 and 6 + 0.3 = 6.3.
  EXPECT_LT(DistanceTo(south, {0, 0, 1.7F}), 0.2F);
  EXPECT_LT(DistanceTo(north, {0, 0, 6.3F}), 0.2F);
}

TEST_F(Agents, CrossABridgeOnceItHasSwungIntoPlace) {
  Box("Ground", {0, -0.5F, -4}, {4, 1, 4}, &zone);
  Box("Ground", {0, -0.5F, 4}, {4, 1, 4}, &zone);
  Node& bridge = Box("Ground", {0, -0.5F, 0}, {4, 1, 1.5F}, &zone);
  surface.Build();
  NavAgent& agent = Walker({0, 0, -4});
  agent.SetDestination({0, 0, 4});
  RunFor(2);
  ASSERT_LT(agent.node().Position().z, -2);

  // Before the turn the bridge spans z -0.75 to 0.75 and leaves a gap of 1.25 on either side. A
  // quarter turn lays its length of 4 along z, from -2 to 2, which closes both. Build is not
  // called again, so the surface has to notice the move.
  bridge.SetEuler({0, 90, 0});
  RunFor(3.5F);
  EXPECT_LT(DistanceTo(agent, {0, 0, 4}), 0.15F);
}

TEST_F(Agents, TakeAMeshThatIsMadeAgainAtTheSameStepHoweverLongTheBackgroundThreadTakes) {
  const auto stepsUntilTheBridgeIsTaken = [this](bool isBackgroundBusy) {
    Restart();
    Node& ground = Node::Create("ground");
    Box("Ground", {0, -0.5F, -4}, {4, 1, 4}, &ground);
    Box("Ground", {0, -0.5F, 4}, {4, 1, 4}, &ground);
    Node& bridge = Box("Ground", {0, -0.5F, 0}, {4, 1, 1.5F}, &ground);
    ground.Add<NavSurface>().Build();
    NavAgent& agent = Walker({0, 0, -4});
    agent.SetDestination({0, 0, 4});
    RunFor(2);
    const float stuck = agent.RemainingDistance();
    bridge.SetEuler({0, 90, 0});
    // Queued after the turn but before the next frame, so the thread is held up just when a new
    // mesh is wanted.
    if (isBackgroundBusy) Background::Push([] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
    int steps = 0;
    // A jump of 0.5 in the remaining distance marks the new path. The limit of 200 turns a mesh
    // that is never taken into a failure instead of an endless loop.
    while (std::abs(agent.RemainingDistance() - stuck) < 0.5F && steps < 200) {
      RunFrames();
      ++steps;
    }
    return steps;
  };
  const int steps = stepsUntilTheBridgeIsTaken(false);
  EXPECT_LT(steps, 40);
  EXPECT_EQ(stepsUntilTheBridgeIsTaken(true), steps);
}

// Damaged content can put a corner where a float has no room for a cell.
TEST(NavMeshes, LeaveOutFacesThatReachFarOut) {
  const std::vector<Vec3> square{{0, 0, 0}, {0, 0, 4}, {4, 0, 0}, {4, 0, 0}, {0, 0, 4}, {4, 0, 4}};
  std::vector<Vec3> floors = square;
  floors.insert(floors.end(), {{4, 0, 0}, {4, 0, 4}, {4.5F, 0, -1e12F}});
  const std::vector<Vec3> walls{{2, 0, 2}, {2, 2, 2}, {1e12F, 0, 2}};
  const auto mesh = NavMesh::Build(floors, walls);
  ASSERT_NE(mesh, nullptr);
  EXPECT_TRUE(mesh->Nearest({2, 0, 3}, 0.5F));

  const std::vector<Vec3> lost{{0, 0, 1e12F}, {0, 0, 1.1e12F}, {4, 0, 1e12F}};
  EXPECT_EQ(NavMesh::Build(lost, {}), nullptr);
}

TEST_F(Agents, WalkBackFromAFloorThatTheSurfaceDoesNotCover) {
  Box("Ground", {0, -0.5F, 0}, {6, 1, 6}, &zone);
  // Has no parent, so the agent starts 4 units from the nearest covered floor, which begins at z =
  // -3.
  Box("Ground", {0, -0.5F, -6}, {2, 1, 6});
  surface.Build();
  NavAgent& agent = Walker({0, 0, -7});
  agent.SetDestination({2, 0, 2});
  RunFor(5);
  EXPECT_LT(DistanceTo(agent, {2, 0, 2}), 0.15F);
}

TEST_F(Agents, GetACrowdThroughANeckWithoutLosingAnyone) {
  Box("Ground", {0, -0.5F, -5}, {8, 1, 6}, &zone);
  Box("Ground", {0, -0.5F, 0}, {1.6F, 1, 4}, &zone);
  Box("Ground", {0, -0.5F, 7}, {10, 1, 10}, &zone);
  surface.Build();
  std::vector<NavAgent*> crowd;
  for (int i = 0; i < 60; ++i) {
    // Ten to a row and 0.6 apart, from z = -6.6 to -3.6; i / 10 is meant to be whole-number
    // division.
    NavAgent& agent = *crowd.emplace_back(&Walker(0.6F * Vec3(i % 10 - 5, 0, i / 10 - 11)));
    agent.node().Get<Body>()->MindEdges(true);
    agent.SetDestination({0, 0, 8});
  }
  RunFor(20);
  // Sixty bodies cannot share one point, so 4 units is near enough; it still puts everyone beyond
  // the neck, which ends at z = 2.
  for (const NavAgent* agent : crowd) EXPECT_LT(DistanceTo(*agent, {0, 0, 8}), 4);
}

}  // namespace
}  // namespace engine
