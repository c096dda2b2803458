/*
 * Halves and pads pictures, and turns shapes into distance fields. `FromCoverage` seeds two grids
 * from a mask, one measuring to the shape and one to the void, spreads both and averages their
 * difference down to texels. `Disc` computes its distances directly. Both end in `Store`, so their
 * fields share one scale.
 */
#include "engine/ui/draw/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

// An odd size rounds up and the last pixel counts twice: of 5 columns, the third result reads
// column 4 alone. Adding 2 rounds the mean to nearest.
Bitmap Bitmap::Halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const int below = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, width - 1);
      for (int c = 0; c < kChannels; ++c) {
        const int sum = At(2 * x, 2 * y)[c] + At(right, 2 * y)[c] + At(2 * x, below)[c] + At(right, below)[c];
        half.At(x, y)[c] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

// Needs at least one pixel to repeat. Clamping the row gives the first and last rows twice, which
// fills the corners too.
Bitmap Bitmap::Extruded() const {
  Bitmap wider(width + 2, height + 2);
  for (int y = 0; y < wider.height; ++y) {
    const int row = std::clamp(y - 1, 0, height - 1);
    std::memcpy(wider.At(0, y), At(0, row), kChannels);
    std::memcpy(wider.At(1, y), At(0, row), static_cast<size_t>(width) * kChannels);
    std::memcpy(wider.At(width + 1, y), At(width - 1, row), kChannels);
  }
  return wider;
}

namespace DistanceField {
namespace {

// Beyond any real squared distance, yet finite, so that the difference of two unseeded cells is 0
// and not NaN.
constexpr float kFar = 1e12F;

/// Squared distances to the nearest seed, by Felzenszwalb and Huttenlocher's lower envelope of parabolas.
class DistanceGrid {
 public:
  DistanceGrid(int width, int height, float initial)
      : width(width),
        height(height),
        cells(static_cast<size_t>(width) * height, initial),
        line(std::max(width, height)),
        apexes(line.size()),
        starts(line.size() + 1) {}

  float& At(int x, int y) { return cells[static_cast<size_t>(y) * width + x]; }

  // Squared distances add up by axis, so two passes along lines suffice. For a seed 3 across and 4
  // down, the columns leave 16 and the rows add 9, making 25.
  void Spread() {
    for (int x = 0; x < width; ++x) SpreadAlong(&At(x, 0), width, height);
    for (int y = 0; y < height; ++y) SpreadAlong(&At(0, y), 1, width);
  }

 private:
  // Where the parabolas over `a` and `b` meet; the two must differ. With both heights 0, those at
  // 2 and 6 cross at 4.
  float Crossing(int a, int b) const {
    return (line[a] - line[b] + static_cast<float>(a * a - b * b)) / static_cast<float>(2 * (a - b));
  }

  // Works on a copy, as results overwrite the line. The first loop keeps the parabolas that are
  // lowest somewhere, each with the place where it takes over, and drops those a newcomer hides.
  // The second reads the heights off: far, 0, far becomes 1, 0, 1.
  void SpreadAlong(float* first, std::ptrdiff_t stride, int count) {
    for (int i = 0; i < count; ++i) line[i] = first[i * stride];
    int top = 0;
    apexes[0] = 0;
    starts[0] = -kFar;
    for (int i = 1; i < count; ++i) {
      while (top > 0 && Crossing(i, apexes[top]) <= starts[top]) --top;
      starts[top + 1] = Crossing(i, apexes[top]);
      apexes[++top] = i;
    }
    for (int i = 0, k = 0; i < count; ++i) {
      while (k < top && starts[k + 1] < static_cast<float>(i)) ++k;
      first[i * stride] = line[apexes[k]] + static_cast<float>((i - apexes[k]) * (i - apexes[k]));
    }
  }

  int width;
  int height;
  std::vector<float> cells;
  std::vector<float> line;
  std::vector<int> apexes;
  std::vector<float> starts;
};

// The edge itself is stored as 191, three quarters of the range, because the field reaches further
// outside than inside.
void Store(Bitmap& field, int x, int y, float depth) {
  const float level = std::clamp((depth + kOutside) / (kOutside + kInside), 0.0F, 1.0F);
  std::memset(field.At(x, y), static_cast<int>(std::lround(level * 255.0F)), Bitmap::kChannels);
}

// Rounds up to whole texels, then adds both margins: 21 coverage pixels give 11 + 24 = 35 texels.
int FieldSize(int coverageSize) { return (coverageSize + kOversampling - 1) / kOversampling + 2 * kOutside; }

}  // namespace

Bitmap FromCoverage(std::span<const std::uint8_t> coverage, int width, int height, int pitch) {
  constexpr int kMargin = kOutside * kOversampling;
  Bitmap field(FieldSize(width), FieldSize(height));
  DistanceGrid toShape(field.width * kOversampling, field.height * kOversampling, kFar);
  DistanceGrid toVoid(field.width * kOversampling, field.height * kOversampling, 0.0F);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t cover = coverage[static_cast<size_t>(y) * pitch + x];
      // The grids start as all void, so empty pixels and the margin need no seed.
      if (cover == 0) continue;
      // A partly covered pixel tells how far its centre lies from the edge.
      const float depth = static_cast<float>(cover) / 255.0F - 0.5F;
      toShape.At(x + kMargin, y + kMargin) = depth < 0.0F ? depth * depth : 0.0F;
      // A cover of 191 puts the centre about 0.25 inside the edge, hence a seed of about 0.06. A
      // full pixel says nothing of where the edge is, so it stays far and takes its distance from
      // others.
      toVoid.At(x + kMargin, y + kMargin) = cover == 255 ? kFar : depth > 0.0F ? depth * depth : 0.0F;
    }
  }
  toShape.Spread();
  toVoid.Spread();

  constexpr int kSamples = kOversampling * kOversampling;
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      float sum = 0.0F;
      for (int sample = 0; sample < kSamples; ++sample) {
        const int sampleX = x * kOversampling + sample % kOversampling;
        const int sampleY = y * kOversampling + sample / kOversampling;
        // Positive inside the shape and negative outside; the roots are needed because the grids
        // hold squares.
        sum += std::sqrt(toVoid.At(sampleX, sampleY)) - std::sqrt(toShape.At(sampleX, sampleY));
      }
      // Divides by the sample count for the mean and by the oversampling for texels: four samples
      // of 6 sum to 24 and give a depth of 3.
      Store(field, x, y, sum / (kSamples * kOversampling));
    }
  }
  return field;
}

Bitmap Disc(int radius) {
  const int reach = radius + kOutside;
  // The side is even, so the centre falls between two texels, and the half measures from texel
  // centres. With a radius of 20, texels 31 and 32 lie at -0.5 and 0.5.
  const auto fromCentre = [reach](int texel) { return static_cast<float>(texel - reach) + 0.5F; };
  Bitmap field(2 * reach, 2 * reach);
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      Store(field, x, y, static_cast<float>(radius) - std::hypot(fromCentre(x), fromCentre(y)));
    }
  }
  return field;
}

}  // namespace DistanceField

}  // namespace engine
