/*
 * Steps a 64-bit linear congruential state and scrambles each old state into 32 bits. The other
 * draws are all built on Next, so a seed repeats its results only if the calls come in the same
 * order.
 */
#include "engine/base/Random.h"

#include <bit>

namespace engine {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005U;
constexpr std::uint64_t kIncrement = 1442695040888963407U;

}  // namespace

void RandomStream::Seed(std::uint64_t seed) { state = (seed + kIncrement) * kMultiplier + kIncrement; }

std::uint32_t RandomStream::Next() {
  const std::uint64_t old = std::exchange(state, state * kMultiplier + kIncrement);
  return std::rotr(static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U), static_cast<int>(old >> 59U));
}

int RandomStream::Range(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  // Takes the top half of a 64-bit product, which cannot overflow as the span is below 2^32. For
  // Range(0, 10), a draw of 2^31 gives 5.
  return static_cast<int>(low + static_cast<std::int64_t>((Next() * span) >> 32U));
}

// A float holds 24 bits exactly, so the largest result is just below 1 and never rounds up to it.
float RandomStream::Unit() { return static_cast<float>(Next() >> 8U) * 0x1p-24F; }

Vec2 RandomStream::InsideUnitCircle() {
  const float angle = Range(0.0F, 2 * kPi);
  // Area grows with the square of the radius; without the root, points would crowd the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Unit());
}

Vec3 RandomStream::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Unit());
}

Vec3 RandomStream::OnUnitSphere() {
  const float height = Range(-1.0F, 1.0F);
  const float angle = Range(0.0F, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace engine
