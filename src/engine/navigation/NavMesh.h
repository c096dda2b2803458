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
  /// The walkable area in the navigation library's own format, which is no `Object` and so may be made on any thread.
  struct Tile {
    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, dtFree};
    int size = 0;
  };

  /// From triangles, three corners each. Empty when they leave no room to walk.
  static Tile Bake(std::span<const Vec3> floors, std::span<const Vec3> walls);

  /// On the main thread, like every `Object`. Null for an empty tile.
  static std::unique_ptr<NavMesh> From(Tile tile);

  static std::unique_ptr<NavMesh> Build(std::span<const Vec3> floors, std::span<const Vec3> walls) {
    return From(Bake(floors, walls));
  }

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
