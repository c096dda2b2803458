#pragma once

#include <DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <span>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class NavMesh;

/// A point on a mesh.
struct NavPoint {
  Ref<NavMesh> mesh;
  dtPolyRef polygon = 0;
  Vec3 position = kZero;
};

/// The walkable area of some floors and walls, in world space. It lies a little above the floors, so take no heights
/// from it.
class NavMesh final : public Object {
 public:
  /// From triangles, three corners each. Null when they leave no room to walk.
  static std::unique_ptr<NavMesh> Build(std::span<const Vec3> floors, std::span<const Vec3> walls);

  /// The nearest point, if there is one within `reach` on each level axis.
  std::optional<NavPoint> Nearest(const Vec3& point, float reach);

  dtNavMeshQuery& Query() { return query; }
  const dtQueryFilter& Filter() const { return filter; }

 private:
  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;
};

}  // namespace engine
