#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A line in a plane, given by its corners, each of which may be rounded. It runs counter-clockwise around what it
/// encloses, so "outward" is to the right of the way it goes.
struct Path {
  struct Corner {
    Vec2 position{0.0F};
    float radius = 0.0F;  ///< Shrinks to what the neighbouring edges have room for.
  };

  /// Reverses the corners when that is needed to make the line run the given way round.
  void Orient(bool counterClockwise);

  std::vector<Corner> corners;
  bool closed = false;
};

/// A point of a traced path. A sharp corner is two points in one place, with the normals of its two edges.
struct PathPoint {
  /// Where the point lands when the whole path moves `distance` inward. Roundings tighten until they are sharp.
  Vec2 Inset(float distance) const;

  Vec2 position{0.0F};
  Vec2 normal{0.0F};
  Vec2 mitre{0.0F};    ///< The way its corner moves when both edges move one unit outward.
  float reach = 0.0F;  ///< The inset at which its rounding is used up; 0 for a sharp corner.
};

/// How many straight segments follow an arc to within `tolerance`.
int ArcSegments(float radius, float radians, float tolerance);

/// Turns the path into points that stay within `tolerance` of it. A closed path ends with its first point again.
std::vector<PathPoint> Trace(const Path& path, float tolerance);

/// Twice the area between two vectors; positive when `b` is counter-clockwise from `a`.
inline float Wedge(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace engine
