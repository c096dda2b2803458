#include "engine/navigation/NavSurface.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentClass.h"

namespace engine {
namespace {

const ComponentClass<NavSurface> kClass("NavSurface");

constexpr int kStepsBetweenChecks = 12;

}  // namespace

struct NavSurface::Piece {
  std::uint32_t serial;
  Pose pose;
};

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

void NavSurface::Build() {
  PhysicsWorld& world = Service<PhysicsWorld>();
  std::vector<Vec3> floors;
  std::vector<Vec3> walls;
  pieces.clear();
  for (Proxy* proxy : world.Proxies()) {
    if (!Covers(*proxy)) continue;
    proxy->Refresh();
    pieces.push_back({proxy->serial, proxy->pose});
    if (proxy->volume.IsEmpty()) continue;
    proxy->volume.AppendTriangles(world.Rules().floors.Has(proxy->Layer()) ? floors : walls);
  }
  mesh = NavMesh::Build(floors, walls);
  isBuilt = true;
  Service<Navigation>().RelocateLostAgents();
}

void NavSurface::OnEnable() { Service<Navigation>().Add(*this); }

void NavSurface::OnDisable() { Service<Navigation>().Remove(*this); }

void NavSurface::OnStep() {
  if (!isBuilt || ++stepsSinceCheck < kStepsBetweenChecks) return;
  stepsSinceCheck = 0;
  if (IsStale()) Build();
}

bool NavSurface::Covers(const Proxy& proxy) const {
  const PhysicsRules& rules = Service<PhysicsWorld>().Rules();
  return (rules.floors | rules.walls).Has(proxy.Layer()) && !proxy.IsTrigger() && proxy.node().IsInside(node());
}

bool NavSurface::IsStale() const {
  auto piece = pieces.begin();
  for (const Proxy* proxy : Service<PhysicsWorld>().Proxies()) {
    if (!Covers(*proxy)) continue;
    if (piece == pieces.end() || piece->serial != proxy->serial) return true;
    if (!proxy->IsMoving() && piece->pose != proxy->pose) return true;
    ++piece;
  }
  return piece != pieces.end();
}

}  // namespace engine
