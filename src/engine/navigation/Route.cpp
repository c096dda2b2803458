/*
 * Keeps a Detour path corridor in step with one agent and reads from it which way to go and how
 * far. Begin places it on a mesh, Follow drags its start after the agent, Find lays the polygons
 * to a destination, and Look gives the next direction. Find and Look use the mesh without checking
 * it, so the route must be on a mesh when they are called.
 */
#include "engine/navigation/Route.h"

#include <array>

namespace engine {
namespace {

constexpr int kLongestPath = 96;
constexpr int kCornersAhead = 4;
/// An agent farther than this from its point on the mesh may well be nearer to another.
constexpr float kLongestLeash = 0.6F;
constexpr float kNearReach = 1;
constexpr float kFarReach = 20;
constexpr float kShortcutRange = 8;

Vec3 ToVec3(const float* values) { return {values[0], values[1], values[2]}; }

}  // namespace

Route::Route() { corridor.init(kLongestPath); }

void Route::Begin(const std::optional<NavPoint>& start) {
  mesh = start ? start->mesh : nullptr;
  // Without a start the corridor keeps its old polygons, but the empty mesh makes Follow fail
  // before it touches them.
  if (start) corridor.reset(start->polygon, &start->position.x);
}

bool Route::Follow(const Vec3& agentPosition) {
  // The distance is measured on the level, so height alone, as on a step, does not break the
  // leash.
  return mesh && corridor.movePosition(&agentPosition.x, &mesh->Query(), &mesh->Filter()) &&
         Length(Flat(Position() - agentPosition)) <= kLongestLeash;
}

Vec3 Route::Position() const { return ToVec3(corridor.getPos()); }

void Route::Find(const Vec3& destination) {
  // The search is made at the agent's own height, so a destination high above or below still finds
  // ground on its level.
  const Vec3 level(destination.x, Position().y, destination.z);
  std::optional<NavPoint> end = mesh->Nearest(level, kNearReach);
  if (!end) end = mesh->Nearest(level, kFarReach);
  if (!end) return;

  // One less than the corridor holds, because Detour's setCorridor demands a path shorter than its
  // capacity.
  std::array<dtPolyRef, kLongestPath - 1> path{};
  int length = 0;
  const dtNavMeshQuery& query = mesh->Query();
  query.findPath(corridor.getFirstPoly(), end->polygon, corridor.getPos(), &end->position.x, &mesh->Filter(),
                 path.data(), &length, static_cast<int>(path.size()));
  // The route that there was stays in force, and the index of the last polygon below cannot fall
  // under 0.
  if (length == 0) return;
  const dtPolyRef last = path[static_cast<std::size_t>(length - 1)];
  // The path stopped short, because the end is cut off or too many polygons away. The target then
  // becomes the point of the last polygon that is nearest to the destination.
  if (last != end->polygon) query.closestPointOnPolyBoundary(last, &level.x, &end->position.x);
  corridor.setCorridor(&end->position.x, path.data(), length);
}

Route::Way Route::Look() {
  std::array<Vec3, kCornersAhead> corners;
  std::array<unsigned char, kCornersAhead> flags{};
  std::array<dtPolyRef, kCornersAhead> polygons{};
  const int count = corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), kCornersAhead, &mesh->Query(),
                                         &mesh->Filter());
  if (count == 0) return {};
  // Looks straight towards the second corner, at most 8 units ahead, and drops polygons that the
  // agent need not pass through.
  if (count > 1) corridor.optimizePathVisibility(&corners[1].x, kShortcutRange, &mesh->Query(), &mesh->Filter());

  Vec3 from = Position();
  Way way{.direction = Normalized(Flat(corners[0] - from))};
  for (const Vec3& corner : std::span(corners).first(static_cast<std::size_t>(count))) {
    way.length += Length(Flat(corner - from));
    from = corner;
  }
  // Past the corners looked up, the rest counts as a straight line, so a long winding way comes
  // out too short. From the origin by (3, 0, 0) to a target at (3, 0, 4) it is 3 + 4 + 0 = 7.
  way.length += Length(Flat(ToVec3(corridor.getTarget()) - from));
  return way;
}

}  // namespace engine
