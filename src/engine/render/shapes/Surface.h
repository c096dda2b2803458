#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// The triangles of one shape. For each of them, (b - a) x (c - a) points outward.
struct Surface {
  struct Point {
    Vec3 position{0.0F};
    Vec3 normal{0.0F};
    Vec2 uv{0.0F};
  };
  struct Triangle {
    uint32_t a = 0;
    uint32_t b = 0;
    uint32_t c = 0;
    bool isTop = false;  ///< Part of the upper face of an extrusion.
  };

  /// Returns the index of the new point.
  uint32_t Add(const Point& point);
  /// Leaves out a triangle that has no area.
  void AddTriangle(const Triangle& triangle);
  /// Covers a grid of points, given row by row from the bottom and counter-clockwise about the y axis.
  void AddGrid(std::span<const Point> grid, size_t columns);

  /// Moves every point by up to `amount`, at random but alike for points in one place, so that no cracks open.
  void Roughen(Vec3 amount, uint32_t seed);
  /// Gives each triangle its own points and one normal.
  void Facet();

  std::vector<Point> points;
  std::vector<Triangle> triangles;
};

}  // namespace engine
