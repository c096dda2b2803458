/*
 * Cuts rectangles of the atlas to shape and hands them to the batch as coloured convex polygons.
 * Colours, the reading of texels and the cut are state that stays in force for whatever is put
 * next, so they have to be set first. `Put` clips a rectangle against each wedge, and `Emit` turns
 * the corners that are left into vertices; a sliced picture takes the same path cell by cell.
 * Everything stays in the pen's own space until `Emit` maps it to the window.
 */
#include "engine/ui/draw/Stamp.h"

#include <algorithm>

#include "engine/ui/draw/Bitmap.h"

namespace engine {
namespace {

// Cutting a convex outline by a half plane adds at most one corner, so a rectangle cut twice has
// at most 4 + 2 = 6.
constexpr size_t kMostCorners = 8;

Vec4 Premultiplied(Color color, float alpha, bool additive) {
  const Vec4 straight = glm::clamp(color.Rgba(), 0.0F, 1.0F);
  const float opacity = straight.a * Clamp01(alpha);
  // Half-opaque white gives (0.5, 0.5, 0.5, 0.5), or (0.5, 0.5, 0.5, 0) when additive: under
  // premultiplied blending, zero alpha takes nothing away from what lies beneath.
  return {Vec3(straight) * opacity, additive ? 0.0F : opacity};
}

std::array<std::uint8_t, 4> ToBytes(Vec4 color) {
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lrint(channel * 255.0F)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

struct Stamp::Outline {
  // Walks the edges, keeping corners at a depth of zero or more and adding a point where an edge
  // crosses the line: depths of 3 and -1 cross at 3/4 of the way. A corner right on the line makes
  // the product zero, so it is not added twice. A default `HalfPlane` has no normal, so every
  // depth is zero and all is kept.
  Outline Within(const HalfPlane& plane) const {
    Outline kept;
    for (size_t i = 0; i < count; ++i) {
      const Vec2 from = corners[i];
      const Vec2 to = corners[(i + 1) % count];
      const float fromDepth = glm::dot(from - plane.point, plane.normal);
      const float toDepth = glm::dot(to - plane.point, plane.normal);
      if (fromDepth >= 0.0F) kept.Add(from);
      if (fromDepth * toDepth < 0.0F) kept.Add(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
  }

  void Add(Vec2 corner) {
    if (count < kMostCorners) corners[count++] = corner;
  }

  std::array<Vec2, kMostCorners> corners{};
  size_t count = 0;
};

void Stamp::SetColors(Color top, Color bottom, const Area& span, bool additive) {
  topColor = Premultiplied(top, pen.alpha, additive);
  bottomColor = Premultiplied(bottom, pen.alpha, additive);
  colorSpan = span;
}

void Stamp::ReadAsField(float unitsPerTexel, float growth) {
  using DistanceField::kInside;
  using DistanceField::kOutside;
  // The edge fades over one pixel, or over all that the field knows of the inside when that is less.
  const float pixelsPerTexel = std::max(unitsPerTexel * PixelsPerUnit(), 0.5F / kInside);
  gain = (kOutside + kInside) * pixelsPerTexel;
  // Coverage is the texel times `gain` plus `bias`, which comes to one half on the shape's edge.
  // The upper limit of zero keeps the field's outermost value blank however far the shape is
  // grown, as it would otherwise tint the whole rectangle.
  bias = std::min((growth / unitsPerTexel - kOutside) * pixelsPerTexel + 0.5F, 0.0F);
}

void Stamp::ReadAsSolid() {
  gain = 0.0F;
  bias = 1.0F;
}

void Stamp::CutToFill(const Area& area, FillMode mode, float amount) {
  if (amount >= 1.0F) return;
  const auto keepBehind = [&](Vec2 direction) {
    // The line lies `amount` of the way from the edge where filling starts. For `Right` at 0.25 it
    // passes through (0.25, 0.5) and keeps what is left of it; for `Up` it passes through (0.5,
    // 0.75) and keeps what is below, since y points down.
    wedges[0] = {HalfPlane{area.At(0.5F + direction * (amount - 0.5F)), -direction}, HalfPlane{}};
    wedgeCount = 1;
  };
  switch (mode) {
    case FillMode::Right: return keepBehind({1.0F, 0.0F});
    case FillMode::Left: return keepBehind({-1.0F, 0.0F});
    case FillMode::Up: return keepBehind({0.0F, -1.0F});
    case FillMode::Down: return keepBehind({0.0F, 1.0F});
    case FillMode::Clockwise: return CutToSector(area.Centre(), amount);
    case FillMode::Anticlockwise: return CutToSector(area.Centre(), -amount);
  }
}

/// A sector is convex only up to half a turn, so each half of the dial gets a wedge of its own.
void Stamp::CutToSector(Vec2 centre, float turns) {
  const float side = turns < 0.0F ? -1.0F : 1.0F;
  const float angle = turns * 2.0F * kPi;
  // The normal points back against the turn. A quarter turn clockwise gives (0, -1), which keeps
  // what is above the centre, and with `firstHalf` that leaves the top right quarter. At three
  // quarters the first wedge is the whole right half and the second adds the bottom left.
  const HalfPlane behindHand{centre, -side * Vec2(std::cos(angle), std::sin(angle))};
  const HalfPlane firstHalf{centre, {side, 0.0F}};
  const HalfPlane secondHalf{centre, {-side, 0.0F}};
  const bool isPastHalf = std::abs(turns) > 0.5F;
  wedges = {Wedge{firstHalf, isPastHalf ? HalfPlane{} : behindHand}, Wedge{secondHalf, behindHand}};
  wedgeCount = isPastHalf ? 2 : 1;
}

void Stamp::Put(const Area& area, const AtlasSpot& spot) {
  // Borders of zero width make empty cells in a sliced picture; `Emit` would divide by their size.
  if (area.IsEmpty()) return;
  const Outline whole{{area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)}, 4};
  if (wedgeCount == 0) Emit(whole, area, spot);
  for (const Wedge& wedge : std::span(wedges).first(wedgeCount)) {
    Emit(whole.Within(wedge[0]).Within(wedge[1]), area, spot);
  }
}

void Stamp::PutSliced(const Grid& target, const Grid& source, const AtlasSpot& spot) {
  for (size_t row = 0; row + 1 < target.size(); ++row) {
    for (size_t column = 0; column + 1 < target.size(); ++column) {
      const auto cell = [&](const Grid& grid) {
        // Entry i of a grid holds the x of its i-th upright line and the y of its i-th level one,
        // so a cell takes x by column and y by row.
        return Area{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
      };
      const Area part = cell(source);
      Put(cell(target), {spot.texture, {spot.uv.At(part.min), spot.uv.At(part.max)}});
    }
  }
}

void Stamp::Emit(const Outline& outline, const Area& area, const AtlasSpot& spot) {
  std::array<Batch::Vertex, kMostCorners> vertices;
  for (size_t i = 0; i < outline.count; ++i) {
    const Vec2 corner = outline.corners[i];
    const float depth = InverseLerp(colorSpan.min.y, colorSpan.max.y, corner.y);
    // Texture coordinates follow from the place in the uncut `area`, so a cut crops the picture
    // instead of squeezing it. The colour follows from the height in `colorSpan`, so a gradient
    // runs on unbroken across sliced cells.
    vertices[i] = {.position = pen.toWindow * corner,
                   .uv = spot.uv.At((corner - area.min) / area.Size()),
                   .color = ToBytes(glm::mix(topColor, bottomColor, depth)),
                   .gain = gain,
                   .bias = bias,
                   .grey = pen.grey ? 1.0F : 0.0F};
  }
  batch.Add(spot.texture, std::span(vertices).first(outline.count));
}

}  // namespace engine
