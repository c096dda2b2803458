/*
 * Gathers the points and triangles of one shape, and can afterwards roughen or facet them. AddGrid
 * and AddTriangle keep points shared where they can, and triangles refer to points by index. Facet
 * takes its normals from the positions it finds, so Roughen has to run before it for the facets to
 * match the moved surface.
 */
#include "engine/render/shapes/Surface.h"

#include "engine/base/Random.h"

namespace engine {
namespace {

constexpr float kSamePlace = 1e-5F;

bool Near(Vec3 a, Vec3 b, float distance) { return glm::dot(a - b, a - b) < distance * distance; }

}  // namespace

uint32_t Surface::Add(const Point& point) {
  points.push_back(point);
  return static_cast<uint32_t>(points.size() - 1);
}

void Surface::AddTriangle(const Triangle& triangle) {
  const Vec3 a = points[triangle.a].position;
  const Vec3 b = points[triangle.b].position;
  const Vec3 c = points[triangle.c].position;
  // Corners in one place occur where a row of the grid shrinks to the axis. The points stay even
  // when the triangle is left out.
  if (!Near(a, b, kSamePlace) && !Near(b, c, kSamePlace) && !Near(c, a, kSamePlace)) triangles.push_back(triangle);
}

// Neighbours alike in position and normal become one point, which keeps the uv of the first; a
// sharp edge keeps its points apart. Each point with a left and a lower neighbour closes a cell:
// with 3 columns, point 4 adds (0, 3, 4) and (0, 4, 1).
void Surface::AddGrid(std::span<const Point> grid, size_t columns) {
  constexpr float kSameNormal = 1e-3F;
  std::vector<uint32_t> indices(grid.size());
  const auto isAlike = [&grid](size_t a, size_t b) {
    return Near(grid[a].position, grid[b].position, kSamePlace) && Near(grid[a].normal, grid[b].normal, kSameNormal);
  };
  for (size_t i = 0; i < grid.size(); ++i) {
    const bool hasLeft = i % columns > 0;
    const bool hasBelow = i >= columns;
    if (hasLeft && isAlike(i, i - 1)) {
      indices[i] = indices[i - 1];
    } else if (hasBelow && isAlike(i, i - columns)) {
      indices[i] = indices[i - columns];
    } else {
      indices[i] = Add(grid[i]);
    }
    if (!hasLeft || !hasBelow) continue;
    AddTriangle({indices[i - columns - 1], indices[i - 1], indices[i]});
    AddTriangle({indices[i - columns - 1], indices[i], indices[i - columns]});
  }
}

void Surface::Roughen(Vec3 amount, uint32_t seed) {
  // Odd numbers, so that the round figures that people write do not fall on the borders between cells.
  constexpr float kCellsPerUnit = 97.3F;
  constexpr float kCellOffset = 0.4137F;
  for (Point& point : points) {
    // Points in one cell draw the same noise, so copies with different normals move together. At x
    // = 0.5 the cell is floor(48.65 + 0.4137) = 49.
    const Vec3 cell = glm::floor(point.position * kCellsPerUnit + kCellOffset);
    RandomStream noise(seed);
    // By way of int, because casting a negative float straight to an unsigned type is undefined.
    for (int axis = 0; axis < 3; ++axis) noise.Seed(noise.Next() + static_cast<uint32_t>(static_cast<int>(cell[axis])));
    point.position += amount * noise.InsideUnitSphere();
  }
}

void Surface::Facet() {
  const std::vector<Point> shared = std::move(points);
  points.clear();
  for (Triangle& triangle : triangles) {
    const Vec3 origin = shared[triangle.a].position;
    const Vec3 across = glm::cross(shared[triangle.b].position - origin, shared[triangle.c].position - origin);
    // A triangle without area has no direction to normalize, so it borrows the normal of its first
    // point.
    const Vec3 normal = glm::length(across) > 0.0F ? glm::normalize(across) : shared[triangle.a].normal;
    for (uint32_t* index : {&triangle.a, &triangle.b, &triangle.c}) {
      *index = Add({shared[*index].position, normal, shared[*index].uv});
    }
  }
}

}  // namespace engine
