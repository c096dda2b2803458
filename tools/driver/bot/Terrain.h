#pragma once

#include <optional>
#include <vector>

#include "core/Basics.h"
#include "engine/scene/Layers.h"

namespace engine {
class BoxCollider;
}

namespace game {

class Hazards;
class Novice;

/// The floor under a point, as it is now.
struct Floor {
  static std::optional<Floor> At(const Vec3& point);

  /// Seconds for which it will stay where it is.
  float StillFor() const;

  Node* mover = nullptr;     ///< The ferry or swing bridge that it is part of.
  bool isBrittle = false;    ///< It gives way when stepped on.
  bool isCrumbling = false;  ///< It has been stepped on.
};

/// A map of one zone and its bridges, felt out with rays, and the cheapest ways across it from where the player stands.
/// Ways keep clear of rims and hazards, and may lead over water that a ferry or a swing bridge will span.
class Terrain {
 public:
  static constexpr float kNoWay = 1e9F;

  /// A `novice` takes a cracked tile for firm ground until it has seen one give way.
  Terrain(Node& zone, const Vec3& from, Novice* novice = nullptr);

  /// Looks again at what may have changed, and finds the ways from a point.
  void Survey(const Vec3& from, const Hazards& hazards);

  /// What the way to a point costs, in units of easy walking; `kNoWay` if there is none.
  float CostTo(const Vec3& point) const;
  /// Whether that way breaks any floor.
  bool IsWayBrittle(const Vec3& point) const;
  /// A point a little way along it.
  Vec3 NextToward(const Vec3& point) const;
  /// The best place to stand within `radius` of a point; none if no way leads there.
  std::optional<Vec3> Approach(const Vec3& point, float radius) const;
  /// What speaks against lingering at a point, as a cost.
  float Unease(const Vec3& point) const;

  /// How far something would slide from a point before it fell off; none if it would meet a wall.
  std::optional<float> DistanceToDrop(const Vec3& from, const Vec3& direction) const;

 private:
  struct Cell {
    bool IsOpen() const { return (hasFloor || isLane) && !isWall && !isDoor; }

    bool hasFloor = false;
    bool isWall = false;
    bool isDoor = false;  ///< No wall to an enemy.
    bool isBrittle = false;
    bool isCrumbling = false;
    bool isLane = false;      ///< A moving bridge will bring a floor here.
    bool isVolatile = false;  ///< Worth a look in every survey.
    float danger = 0;         ///< Added cost from hazards, of which the worst ever seen counts for moving ones.
    float clearance = 0;      ///< To the nearest drop.
    float cost = kNoWay;
    int previous = -1;
  };

  void Probe(int index);
  void MarkLanes(const Node& mover);
  bool IsOnRider(const Vec3& body) const;
  void MeasureClearance();
  void FindWays(int start);
  static float StepCost(const Cell& cell);

  int IndexOf(const Vec3& point) const;
  Vec3 PointOf(int index) const;
  Cell& CellAt(int index) { return cells[static_cast<std::size_t>(index)]; }
  const Cell& CellAt(int index) const { return cells[static_cast<std::size_t>(index)]; }
  int CellCount() const { return static_cast<int>(cells.size()); }

  Novice* novice;
  engine::LayerMask walls;
  engine::LayerMask doors;
  /// The player's barriers that a ferry or swing bridge carries, and the gates that a ferry opens where it docks.
  std::vector<const engine::BoxCollider*> riders;
  Vec3 origin;
  int columns = 0;
  int rows = 0;
  std::vector<Cell> cells;  ///< Those on the border are never open, so every open one has all its neighbours.
  int surveys = 0;
};

}  // namespace game
