#pragma once

#include <DetourPathCorridor.h>

#include "engine/navigation/NavMesh.h"

namespace engine {

/// Where one agent is on a mesh, and the polygons that lead from there to its destination.
class Route {
 public:
  struct Way {
    Vec3 direction = kZero;  ///< Level, towards the next corner.
    float length = 0;
  };

  Route();

  /// Starts over at a point, or off any mesh.
  void Begin(const std::optional<NavPoint>& start);

  /// False as well once its mesh has been rebuilt.
  bool IsOnMesh() const { return static_cast<bool>(mesh); }

  /// Moves along the mesh after the agent. False when it cannot keep up, and must begin again.
  bool Follow(const Vec3& agentPosition);
  Vec3 Position() const;

  /// Leads to the destination, or as near to it as the mesh does.
  void Find(const Vec3& destination);
  Way Look();

 private:
  Ref<NavMesh> mesh;
  dtPathCorridor corridor;
};

}  // namespace engine
