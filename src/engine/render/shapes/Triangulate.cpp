#include "engine/render/shapes/Triangulate.h"

#include <algorithm>
#include <limits>

#include "engine/render/shapes/Path.h"

namespace engine {
namespace {

using Triangle = std::array<Vec2, 3>;

constexpr float kEpsilon = 1e-5F;

bool Coincide(Vec2 a, Vec2 b) { return glm::distance(a, b) < kEpsilon; }

/// The distance of `point` to the left of the line from `a` to `b`.
float LeftOf(Vec2 a, Vec2 b, Vec2 point) { return Wedge(b - a, point - a) / std::max(glm::distance(a, b), kEpsilon); }

Triangle CornerAt(const Polygon& polygon, size_t index) {
  const size_t count = polygon.size();
  return {polygon[(index + count - 1) % count], polygon[index], polygon[(index + 1) % count]};
}

void DropRepeats(Polygon& polygon) {
  polygon.erase(std::unique(polygon.begin(), polygon.end(), Coincide), polygon.end());
  if (polygon.size() > 1 && Coincide(polygon.front(), polygon.back())) polygon.pop_back();
}

bool CrossesEdge(const Polygon& polygon, Vec2 from, Vec2 to) {
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2& a = polygon[i];
    const Vec2& b = polygon[(i + 1) % polygon.size()];
    if (Coincide(a, to) || Coincide(b, to)) continue;
    if (LeftOf(from, to, a) * LeftOf(from, to, b) <= 0.0F && LeftOf(a, b, from) * LeftOf(a, b, to) < 0.0F) return true;
  }
  return false;
}

bool OpensToward(const Triangle& corner, Vec2 point) {
  const bool insideFirst = LeftOf(corner[0], corner[1], point) > 0.0F;
  const bool insideSecond = LeftOf(corner[1], corner[2], point) > 0.0F;
  const bool isConvex = LeftOf(corner[0], corner[1], corner[2]) > 0.0F;
  return isConvex ? insideFirst && insideSecond : insideFirst || insideSecond;
}

/// Makes a hole part of the rim, by a slit from the hole's first point to the nearest rim point right of it in sight.
void Slit(Polygon& rim, const Polygon& hole) {
  const Vec2& start = hole.front();
  size_t best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  for (size_t i = 0; i < rim.size(); ++i) {
    const float distance = glm::distance(start, rim[i]);
    if (rim[i].x <= start.x || distance >= bestDistance) continue;
    if (!OpensToward(CornerAt(rim, i), start) || CrossesEdge(rim, start, rim[i])) continue;
    best = i;
    bestDistance = distance;
  }
  Polygon detour = hole;
  detour.push_back(start);
  detour.push_back(rim[best]);
  rim.insert(rim.begin() + static_cast<std::ptrdiff_t>(best) + 1, detour.begin(), detour.end());
}

bool IsEar(const Polygon& polygon, const Triangle& corner) {
  if (LeftOf(corner[2], corner[0], corner[1]) < kEpsilon) return false;
  return std::none_of(polygon.begin(), polygon.end(), [&corner](Vec2 point) {
    return LeftOf(corner[2], corner[0], point) > -kEpsilon && LeftOf(corner[0], corner[1], point) > -kEpsilon &&
           LeftOf(corner[1], corner[2], point) > -kEpsilon &&
           std::none_of(corner.begin(), corner.end(), [point](Vec2 own) { return Coincide(own, point); });
  });
}

std::vector<Triangle> ClipEars(Polygon polygon) {
  std::vector<Triangle> triangles;
  size_t index = 0;
  size_t misses = 0;
  while (polygon.size() >= 3 && misses < polygon.size()) {
    index %= polygon.size();
    const Triangle corner = CornerAt(polygon, index);
    if (IsEar(polygon, corner)) {
      triangles.push_back(corner);
      polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(index));
      misses = 0;
    } else {
      ++misses;
    }
    ++index;  // Also after a cut: working round the rim gives stout triangles, staying put gives a fan of slivers.
  }
  return triangles;
}

}  // namespace

std::vector<Triangle> Triangulate(std::vector<Polygon> loops) {
  for (Polygon& loop : loops) DropRepeats(loop);
  const auto isLeftOf = [](Vec2 a, Vec2 b) { return a.x < b.x; };
  for (auto hole = loops.begin() + 1; hole != loops.end(); ++hole) {
    std::rotate(hole->begin(), std::max_element(hole->begin(), hole->end(), isLeftOf), hole->end());
  }
  // Joined from right to left, no slit can run through a hole that is still to come.
  std::sort(loops.begin() + 1, loops.end(), [](const Polygon& a, const Polygon& b) { return a[0].x > b[0].x; });
  for (auto hole = loops.begin() + 1; hole != loops.end(); ++hole) Slit(loops.front(), *hole);
  return ClipEars(std::move(loops.front()));
}

}  // namespace engine
