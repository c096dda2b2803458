/*
 * Keeps a navigation mesh in step with the colliders inside its node. Trace collects their
 * triangles and records each one's serial and pose. Build bakes at once and Rebuild in the
 * background, and both lead to Use, which swaps the mesh in. Every few steps OnStep compares the
 * records with the world, and starts a rebuild when they differ.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/base/Background.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentClass.h"

namespace engine {
namespace {

const ComponentClass<NavSurface> kClass("NavSurface");

constexpr int kStepsBetweenChecks = 12;
/// Long enough for the background thread to finish a mesh on a slow machine; one that has not yet is waited for.
constexpr int kStepsToRebuild = 6;

}  // namespace

struct NavSurface::Piece {
  std::uint32_t serial;
  Pose pose;
};

struct NavSurface::Outline {
  std::vector<Vec3> floors;
  std::vector<Vec3> walls;
  std::vector<Piece> pieces;
};

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

void NavSurface::Build() {
  // Drops a rebuild under way, whose older mesh would otherwise replace this one.
  rebuilt = {};
  Outline outline = Trace();
  Use(NavMesh::Build(outline.floors, outline.walls), std::move(outline.pieces));
}

void NavSurface::Rebuild() {
  Outline outline = Trace();
  // These poses date from the start of the bake, so a piece that has moved since shows up as stale
  // after the swap.
  rebuiltFrom = std::move(outline.pieces);
  stepsSinceRebuildBegan = 0;
  rebuilt = Background::Run(
      [floors = std::move(outline.floors), walls = std::move(outline.walls)] { return NavMesh::Bake(floors, walls); });
}

NavSurface::Outline NavSurface::Trace() {
  PhysicsWorld& world = Service<PhysicsWorld>();
  Outline outline;
  for (Proxy* proxy : world.Proxies()) {
    if (!Covers(*proxy)) continue;
    proxy->Refresh();
    // Recorded even when its volume is empty, because IsStale counts such proxies too.
    outline.pieces.push_back({proxy->serial, proxy->pose});
    if (proxy->volume.IsEmpty()) continue;
    proxy->volume.AppendTriangles(world.Rules().floors.Has(proxy->Layer()) ? outline.floors : outline.walls);
  }
  return outline;
}

void NavSurface::Use(std::unique_ptr<NavMesh> made, std::vector<Piece> madeFrom) {
  mesh = std::move(made);
  pieces = std::move(madeFrom);
  isBuilt = true;
  Service<Navigation>().RelocateLostAgents();
}

void NavSurface::OnEnable() { Service<Navigation>().Add(*this); }

void NavSurface::OnDisable() { Service<Navigation>().Remove(*this); }

void NavSurface::OnStep() {
  if (rebuilt.valid()) {
    // Swaps at the sixth step even if the bake was done sooner, so the step does not depend on the
    // machine's speed.
    if (++stepsSinceRebuildBegan == kStepsToRebuild) Use(NavMesh::From(rebuilt.get()), std::move(rebuiltFrom));
    return;
  }
  if (!isBuilt || ++stepsSinceCheck < kStepsBetweenChecks) return;
  stepsSinceCheck = 0;
  if (IsStale()) Rebuild();
}

bool NavSurface::Covers(const Proxy& proxy) const {
  const PhysicsRules& rules = Service<PhysicsWorld>().Rules();
  return (rules.floors | rules.walls).Has(proxy.Layer()) && !proxy.IsTrigger() && proxy.node().IsInside(node());
}

bool NavSurface::IsStale() const {
  // Walks records and proxies side by side, relying on a steady order. Records 1, 2, 3 against
  // proxies 1, 3 differ at the second.
  auto piece = pieces.begin();
  for (const Proxy* proxy : Service<PhysicsWorld>().Proxies()) {
    if (!Covers(*proxy)) continue;
    if (piece == pieces.end() || piece->serial != proxy->serial) return true;
    // A moving piece is let pass until it rests, so one long slide does not set off rebuild after
    // rebuild.
    if (!proxy->IsMoving() && piece->pose != proxy->pose) return true;
    ++piece;
  }
  return piece != pieces.end();
}

}  // namespace engine
