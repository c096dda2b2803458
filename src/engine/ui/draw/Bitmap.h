#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Premultiplied RGBA pixels, top row first.
struct Bitmap {
  static constexpr int kChannels = 4;

  Bitmap(int width, int height)
      : width(width), height(height), pixels(static_cast<size_t>(width) * height * kChannels) {}

  std::uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * kChannels]; }
  const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * kChannels]; }

  /// A copy of half the size, each pixel the mean of four.
  Bitmap Halved() const;
  /// A copy with its outermost pixels repeated once all round, so that filtering never reads a neighbour in the atlas.
  Bitmap Extruded() const;

  int width;
  int height;
  std::vector<std::uint8_t> pixels;
};

/// Shapes stored as their distance from the edge, which stay sharp at any scale and can be grown into an outline.
/// Every channel runs from 0, `kOutside` texels outside the edge, to 255, `kInside` texels inside it.
namespace DistanceField {

constexpr int kOutside = 12;
constexpr int kInside = 4;
/// Coverage pixels per texel in `FromCoverage`.
constexpr int kOversampling = 2;

/// The field of an anti-aliased 8-bit mask, with a margin of `kOutside` texels all round.
Bitmap FromCoverage(std::span<const std::uint8_t> coverage, int width, int height, int pitch);
/// The field of a disc, with the same margin.
Bitmap Disc(int radius);

}  // namespace DistanceField

}  // namespace engine
