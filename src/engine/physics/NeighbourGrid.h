#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Finds which of many points on the ground may be near another. It is meant to be filled afresh in every step.
/// The grid repeats itself in both directions, so it covers any area, and now and then offers a point that is far away.
class NeighbourGrid {
 public:
  NeighbourGrid() { next.reserve(kUsualPoints); }

  /// Forgets all points. From now on "near" means within `range`.
  void Reset(float range) {
    cellsPerUnit = 1 / range;
    newest.fill(kNone);
    next.clear();
  }

  /// Points are numbered from 0, in the order in which they are added.
  void Add(const Vec3& point) {
    std::int32_t& head = newest[Cell(Line(point.x), Line(point.z))];
    next.push_back(head);
    head = static_cast<std::int32_t>(next.size()) - 1;
  }

  /// Calls `visit(number)` for every point that is near this one, and for some that are not.
  template <class Visit>
  void ForEachNear(const Vec3& point, Visit visit) const {
    const unsigned column = Line(point.x);
    const unsigned row = Line(point.z);
    for (const unsigned z : {row - 1, row, row + 1}) {
      for (const unsigned x : {column - 1, column, column + 1}) {
        for (std::int32_t at = newest[Cell(x, z)]; at != kNone; at = next[static_cast<std::size_t>(at)]) {
          visit(static_cast<std::size_t>(at));
        }
      }
    }
  }

 private:
  static constexpr std::size_t kSide = 32;
  static constexpr std::size_t kUsualPoints = 512;
  static constexpr std::int32_t kNone = -1;

  unsigned Line(float coordinate) const { return static_cast<unsigned>(std::lrint(coordinate * cellsPerUnit)); }
  static std::size_t Cell(unsigned x, unsigned z) { return z % kSide * kSide + x % kSide; }

  float cellsPerUnit = 1;
  std::array<std::int32_t, kSide * kSide> newest{};  ///< The last point that was added to each cell.
  std::vector<std::int32_t> next;                    ///< For each point, the one before it in its cell.
};

}  // namespace engine
