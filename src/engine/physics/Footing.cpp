/*
 * Drops a vertical line at the foot onto every floor and keeps the highest hit; only when the
 * middle finds nothing do four toes around it get the same test.
 */
#include "engine/physics/Footing.h"

#include <array>

namespace engine {
namespace {

constexpr float kToeReach = 0.1F;
constexpr std::array<Vec3, 4> kToes = {{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};

/// The highest floor under one point.
std::optional<Footing> Probe(std::span<Proxy* const> floors, const Vec3& point, float depth) {
  const Extent line{point - kUp * depth, point + kUp * kStepHeight};
  std::optional<Footing> highest;
  for (Proxy* floor : floors) {
    if (!floor->volume.Bounds().Meets(line)) continue;
    const std::optional<float> fraction = floor->volume.Trace(line.max, line.min);
    if (!fraction) continue;
    // The fraction runs from the top down: around a foot at 1 with a depth of 0.15, a hit at 0.5
    // lies at height 1.
    const float height = Lerp(line.max.y, line.min.y, *fraction);
    if (!highest || height > highest->height) highest = {floor, height};
  }
  return highest;
}

}  // namespace

std::optional<Footing> FindFooting(std::span<Proxy* const> floors, const Vec3& foot, float depth) {
  std::optional<Footing> footing = Probe(floors, foot, depth);
  if (footing) return footing;
  Vec3 inward = kZero;
  for (const Vec3& toe : kToes) {
    const std::optional<Footing> hold = Probe(floors, foot + toe * kToeReach, depth);
    if (!hold) continue;
    // Holds at +x and +z add up to (1, 0, 1), a diagonal, while opposite toes cancel out.
    inward += toe;
    if (!footing || hold->height > footing->height) footing = hold;
  }
  if (footing) footing->inward = Normalized(inward);
  return footing;
}

}  // namespace engine
