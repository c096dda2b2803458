#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/physics/NeighbourGrid.h"

class dtObstacleAvoidanceQuery;

namespace engine {

class NavAgent;
class NavSurface;
struct NavPoint;

/// Steers the running agents over the running surfaces.
class Navigation {
 public:
  Navigation();
  ~Navigation();

  /// Sets the pace of every agent's body for the physics step that follows. Steering is the costly part, so the agents
  /// take turns at it and hold their course in between.
  void Step();

 private:
  friend class NavAgent;
  friend class NavSurface;

  struct Walker {
    Vec3 position;
    NavAgent* agent;
  };

  void Add(NavAgent& agent);
  void Remove(NavAgent& agent);
  void Add(NavSurface& surface) { surfaces.push_back(&surface); }
  void Remove(NavSurface& surface) { std::erase(surfaces, &surface); }

  /// The nearest point of any surface, if one is within walking distance.
  std::optional<NavPoint> Locate(const Vec3& position) const;

  void RelocateLostAgents() const;

  void Steer(const Walker& walker);
  int ShowNeighbours(const Walker& walker);

  std::vector<NavSurface*> surfaces;
  std::vector<Walker> walkers;
  NeighbourGrid grid;
  std::unique_ptr<dtObstacleAvoidanceQuery> avoidance;
  unsigned nextTurn = 0;
  unsigned step = 0;
};

}  // namespace engine
