/*
 * Bakes floor and wall triangles into a Detour navigation mesh and finds nearest points on it.
 * Bake drops faces that lie too far out, marks the walkable floors, and has Recast turn them into
 * a height grid, an eroded open area, outlines and then polygons, which Detour packs into one
 * block of bytes. From gives that block to a mesh and sets up its query. A failed step in Bake
 * yields an empty tile, which From turns into null.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {
namespace {

// The counts below are in these cells: headroom is 20 * 0.05 = 1 unit, a climb 3 * 0.05 = 0.15,
// the margin 3 * 0.1 = 0.3. A finer cell needs larger counts to keep them.
constexpr float kCell = 0.1F;
constexpr float kCellHeight = 0.05F;
constexpr int kHeadroomCells = 20;
constexpr int kClimbCells = 3;
constexpr int kMarginCells = 3;  ///< Kept clear along edges and walls.
constexpr int kSmallestIslandCells = 8;
constexpr int kMergedRegionCells = 400;
constexpr float kOutlineErrorCells = 1.3F;
constexpr float kLeastLevel = 0.7F;  ///< The upward part of the steepest walkable face's normal.
// With cells of 0.1 that is about 2000 cells a side at most.
constexpr float kLongestSide = 200;  ///< A surface is cut off here, so that a slip in content cannot stall the game.
/// Faces with a corner further out are left out: there, a float has no room for a cell's width.
constexpr float kFarthest = 1e5F;
constexpr float kSearchHeight = 1;
constexpr int kSearchNodes = 1024;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Starts inside out, so that the first corner sets both ends. With no walkable face it stays so,
// which Rasterise takes as nothing to build.
struct Region {
  Vec3 low{std::numeric_limits<float>::max()};
  Vec3 high{std::numeric_limits<float>::lowest()};
};

bool IsNear(std::span<const Vec3> corners) {
  return std::ranges::all_of(corners, [](const Vec3& corner) {
    return glm::all(glm::lessThan(glm::abs(corner), Vec3(kFarthest)));  // Also false for a NaN.
  });
}

/// The faces that the grid can hold.
std::vector<Vec3> NearFaces(std::span<const Vec3> corners) {
  std::vector<Vec3> near;
  for (std::size_t i = 0; i + 3 <= corners.size(); i += 3) {
    const auto face = corners.subspan(i, 3);
    if (IsNear(face)) near.insert(near.end(), face.begin(), face.end());
  }
  return near;
}

/// Marks the floors' upward faces, and gives the region that they span.
Region MarkWalkable(std::span<const Vec3> floors, std::vector<unsigned char>& areas) {
  Region region;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const std::span<const Vec3> corners = floors.subspan(i * 3, 3);
    // The winding of the corners decides which way a face looks. One that is too steep or looks
    // down keeps RC_NULL_AREA but is still rasterised, as an obstacle.
    if (Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0])).y < kLeastLevel) continue;
    areas[i] = RC_WALKABLE_AREA;
    for (const Vec3& corner : corners) region = {glm::min(region.low, corner), glm::max(region.high, corner)};
  }
  region.low -= Vec3(kCell, kClimbCells * kCellHeight, kCell);
  // Only walkable faces span the region, so 2 * 20 * 0.05 = 2 units are added on top; otherwise a
  // low ceiling would fall outside the grid and not count against the headroom.
  region.high += Vec3(kCell, 2 * kHeadroomCells * kCellHeight, kCell);
  region.high = glm::min(region.high, region.low + kLongestSide);
  return region;
}

bool Rasterise(rcContext& context, std::span<const Vec3> allFloors, std::span<const Vec3> allWalls,
               rcHeightfield& solid) {
  const std::vector<Vec3> floors = NearFaces(allFloors);
  const std::vector<Vec3> walls = NearFaces(allWalls);
  std::vector<unsigned char> floorAreas(floors.size() / 3, RC_NULL_AREA);
  const std::vector<unsigned char> wallAreas(walls.size() / 3, RC_NULL_AREA);
  const Region region = MarkWalkable(floors, floorAreas);
  if (region.low.x >= region.high.x) return false;
  int width = 0;
  int depth = 0;
  rcCalcGridSize(&region.low.x, &region.high.x, kCell, &width, &depth);
  if (width < 1 || depth < 1) return false;
  const auto add = [&](std::span<const Vec3> corners, const std::vector<unsigned char>& areas) {
    // No faces counts as success, since `corners[0]` needs at least one.
    return areas.empty() || rcRasterizeTriangles(&context, &corners[0].x, areas.data(), static_cast<int>(areas.size()),
                                                 solid, kClimbCells);
  };
  if (!rcCreateHeightfield(&context, solid, width, depth, &region.low.x, &region.high.x, kCell, kCellHeight) ||
      !add(floors, floorAreas) || !add(walls, wallAreas)) {
    return false;
  }
  rcFilterWalkableLowHeightSpans(&context, kHeadroomCells, solid);
  return true;
}

bool FindPolygons(std::span<const Vec3> floors, std::span<const Vec3> walls, rcPolyMesh& polygons) {
  rcContext context(false);
  const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
  const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  // Each step reads what earlier ones filled in, and the first failure ends the chain. Erosion
  // comes before the regions, so that the margin is gone when the outlines are drawn.
  return Rasterise(context, floors, walls, *solid) &&
         rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, *solid, *open) &&
         rcErodeWalkableArea(&context, kMarginCells, *open) &&
         rcBuildRegionsMonotone(&context, *open, 0, kSmallestIslandCells, kMergedRegionCells) &&
         rcBuildContours(&context, *open, kOutlineErrorCells, 0, *outlines) && outlines->nconts > 0 &&
         rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons);
}

// Borrows the arrays of `polygons`, which must outlive the result. Vertices stay in whole cells,
// which `cs`, `ch` and `bmin` place in the world; the walker's sizes are in world units.
dtNavMeshCreateParams TileFor(const rcPolyMesh& polygons) {
  dtNavMeshCreateParams tile{};
  tile.verts = polygons.verts;
  tile.vertCount = polygons.nverts;
  tile.polys = polygons.polys;
  tile.polyAreas = polygons.areas;
  tile.polyFlags = polygons.flags;
  tile.polyCount = polygons.npolys;
  tile.nvp = polygons.nvp;
  tile.walkableHeight = kHeadroomCells * kCellHeight;
  tile.walkableRadius = kMarginCells * kCell;
  tile.walkableClimb = kClimbCells * kCellHeight;
  tile.cs = kCell;
  tile.ch = kCellHeight;
  rcVcopy(tile.bmin, polygons.bmin);
  rcVcopy(tile.bmax, polygons.bmax);
  return tile;
}

}  // namespace

NavMesh::Tile NavMesh::Bake(std::span<const Vec3> floors, std::span<const Vec3> walls) {
  const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  if (!FindPolygons(floors, walls, *polygons)) return {};
  // Recast leaves the flags at 0, and Detour's default filter passes only polygons that share a
  // flag with it, so without this no query would find one.
  std::fill_n(polygons->flags, polygons->npolys, 1);

  dtNavMeshCreateParams tile = TileFor(*polygons);
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&tile, &data, &size)) return {};
  return {{data, dtFree}, size};
}

std::unique_ptr<NavMesh> NavMesh::From(Tile tile) {
  if (!tile.data) return nullptr;
  auto made = std::make_unique<NavMesh>();
  // If this fails, `tile` still owns the bytes and frees them.
  if (dtStatusFailed(made->mesh.init(tile.data.get(), tile.size, DT_TILE_FREE_DATA))) return nullptr;
  tile.data.release();  // The mesh frees it now.
  // The query keeps a pointer to the mesh, which stays valid because only the unique_ptr moves,
  // not the NavMesh.
  return dtStatusSucceed(made->query.init(&made->mesh, kSearchNodes)) ? std::move(made) : nullptr;
}

std::optional<NavPoint> NavMesh::Nearest(const Vec3& point, float reach) {
  // Half sizes of the search box: `reach` sideways, but only 1 unit up and down, whatever the
  // reach.
  const Vec3 extents(reach, kSearchHeight, reach);
  NavPoint nearest{this};
  query.findNearestPoly(&point.x, &extents.x, &filter, &nearest.polygon, &nearest.position.x);
  return nearest.polygon != 0 ? std::optional(nearest) : std::nullopt;
}

}  // namespace engine
