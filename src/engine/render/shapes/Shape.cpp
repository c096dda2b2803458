/*
 * Cuts a described shape into triangles. Tessellate sends a shape without outlines to Turn, which
 * sweeps the traced profile about the y axis, and any other to Extrude, which leads the profile
 * along each outline and closes it with caps. Both trace curves into points within the tolerance
 * first, then build grids whose rows are the levels of the profile. Rows must have equal lengths
 * and run upward on the outside, or Surface::AddGrid would join the wrong points or face them
 * inward.
 */
#include "engine/render/shapes/Shape.h"

#include <algorithm>
#include <cmath>

#include "engine/render/shapes/Triangulate.h"

namespace engine {
namespace {

/// An outline moved inward, with its long edges divided. The number of points does not depend on the inset.
std::vector<PathPoint> Ring(const std::vector<PathPoint>& outline, float inset, float longestEdge) {
  constexpr float kMostSteps = 64;
  std::vector<PathPoint> ring;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 position = outline[i].Inset(inset);
    ring.push_back({position, outline[i].normal});
    if (i + 1 == outline.size() || longestEdge <= 0.0F) continue;
    const PathPoint& next = outline[i + 1];
    // Measured on the outline before the inset, so that each level divides an edge alike and the
    // rows of a grid match. An edge of 1 with a longestEdge of 0.3 gives 4 steps, hence 3 points
    // in between. The cap applies before the cast, which keeps a tiny longestEdge from overflowing
    // the int.
    const float wanted = std::ceil(Distance(outline[i].position, next.position) / longestEdge);
    const int steps = static_cast<int>(std::min(kMostSteps, wanted));
    for (int step = 1; step < steps; ++step) {
      const float share = static_cast<float>(step) / static_cast<float>(steps);
      ring.push_back({glm::mix(position, next.Inset(inset), share), glm::mix(outline[i].normal, next.normal, share)});
    }
  }
  return ring;
}

// The profile's normal is (outward, up): its first part is laid along `outward` in the (x, z)
// plane, its second becomes y.
Surface::Point SweptPoint(Vec2 place, Vec2 outward, const PathPoint& level, Vec2 uv) {
  const Vec2 sideways = outward * level.normal.x;
  return {{place.x, level.position.y, place.y}, glm::normalize(Vec3(sideways.x, level.normal.y, sideways.y)), uv};
}

void AddWall(Surface& surface, const std::vector<PathPoint>& outline, std::span<const PathPoint> levels,
             float longestEdge) {
  // Texture distance is taken from this ring without inset, so that a column keeps one u at every
  // level and the texture does not slant over a bevel.
  const std::vector<PathPoint> base = Ring(outline, 0.0F, longestEdge);
  std::vector<Surface::Point> grid;
  for (const PathPoint& level : levels) {
    // A profile's x counts outward and Ring's inset inward, hence the minus sign.
    const std::vector<PathPoint> ring = Ring(outline, -level.position.x, longestEdge);
    float travelled = 0.0F;
    for (size_t i = 0; i < ring.size(); ++i) {
      if (i > 0) travelled += glm::distance(base[i - 1].position, base[i].position);
      grid.push_back(SweptPoint(ring[i].position, ring[i].normal, level, {travelled, level.position.y}));
    }
  }
  surface.AddGrid(grid, base.size());
}

void AddCap(Surface& surface, const std::vector<std::vector<PathPoint>>& outlines, Vec2 level, float longestEdge,
            bool isTop) {
  std::vector<Polygon> loops;
  for (const auto& outline : outlines) {
    Polygon& loop = loops.emplace_back();
    for (const PathPoint& point : Ring(outline, -level.x, longestEdge)) loop.push_back(point.position);
  }
  const Vec3 normal(0.0F, isTop ? 1.0F : -1.0F, 0.0F);
  // The search starts at this cap's own points. Sharing a point with a wall or the other cap would
  // give it the wrong normal.
  const auto first = static_cast<std::ptrdiff_t>(surface.points.size());
  const auto indexOf = [&](Vec2 place) {
    const auto known = std::find_if(surface.points.begin() + first, surface.points.end(),
                                    [place](const Surface::Point& point) { return point.uv == place; });
    if (known != surface.points.end()) return static_cast<uint32_t>(known - surface.points.begin());
    return surface.Add({{place.x, level.y, place.y}, normal, place});
  };
  for (const auto& corners : Triangulate(std::move(loops))) {
    // Counter-clockwise in (x, z) faces down: (0, 0), (1, 0), (0, 1) gives a normal of -y. The
    // lower face keeps that order, and the upper one swaps two corners to face up.
    surface.AddTriangle({indexOf(corners[0]), indexOf(corners[isTop ? 2 : 1]), indexOf(corners[isTop ? 1 : 2]), isTop});
  }
}

Surface Turn(const Shape& shape, float tolerance, bool isSilhouette) {
  constexpr int kFewestSides = 4;
  constexpr int kFewestInASilhouette = 3;
  const std::vector<PathPoint> levels = Trace(shape.profile, tolerance);
  float radius = 0.0F;
  for (const PathPoint& level : levels) radius = std::max(radius, level.position.x);
  const float sweep = Radians(shape.arc);
  const int needed = ArcSegments(radius, sweep, tolerance);
  int count = shape.sides > 0 ? shape.sides : std::max(kFewestSides, needed);
  // A silhouette can only lower the count: 64 sides where 12 are needed become 12, and a small
  // round shape may drop from 4 to 3.
  if (isSilhouette) count = std::min(count, std::max(kFewestInASilhouette, needed));

  std::vector<Surface::Point> grid;
  for (const PathPoint& level : levels) {
    // Runs to `count` inclusive: on a full turn the last column stands where the first does, but
    // with a u of 1 instead of 0.
    for (int side = 0; side <= count; ++side) {
      const float share = static_cast<float>(side) / static_cast<float>(count);
      // Centres the arc on +z: an arc of 90 runs from 45 degrees to -45. The bearing falls as
      // `side` grows, which makes the triangles of a rising profile face outward.
      const float bearing = (0.5F - share) * sweep;
      const Vec2 outward(std::sin(bearing), std::cos(bearing));
      grid.push_back(SweptPoint(outward * level.position.x, outward, level, {share, level.position.y}));
    }
  }
  Surface surface;
  surface.AddGrid(grid, static_cast<size_t>(count) + 1);
  return surface;
}

Surface Extrude(const Shape& shape, float tolerance) {
  const Path& profile = shape.profile;
  std::vector<std::vector<PathPoint>> traced;
  traced.reserve(shape.outlines.size());
  for (const Path& outline : shape.outlines) traced.push_back(Trace(outline, tolerance));
  Surface surface;
  if (profile.corners.size() == 1) {
    AddCap(surface, traced, profile.corners.front().position, shape.longestEdge, true);
    return surface;
  }

  // The profile leaves the lower face and runs into the upper one, so that its first and last corners can be rounded.
  constexpr Vec2 kAcrossFace(-1000.0F, 0.0F);
  Path whole = profile;
  whole.corners.insert(whole.corners.begin(), {profile.corners.front().position + kAcrossFace});
  whole.corners.push_back({profile.corners.back().position + kAcrossFace});
  const std::vector<PathPoint> points = Trace(whole, tolerance);
  // Drops the two helper points far inside again. With a height of 1 and a bevel of 0.1 the levels
  // then start at (-0.1, -0.5), and the lower cap takes over from there.
  const auto levels = std::span(points).subspan(1, points.size() - 2);

  for (const auto& outline : traced) AddWall(surface, outline, levels, shape.longestEdge);
  AddCap(surface, traced, levels.front().position, shape.longestEdge, false);
  AddCap(surface, traced, levels.back().position, shape.longestEdge, true);
  return surface;
}

}  // namespace

Surface Shape::Tessellate(float tolerance, bool isSilhouette) const {
  return outlines.empty() ? Turn(*this, tolerance, isSilhouette) : Extrude(*this, tolerance);
}

}  // namespace engine
