#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/Basics.h"
#include "engine/base/Random.h"

namespace game {

/// What holds the bot back to a newcomer's play: it sees late, steers roughly, and knows a trap only once it has seen
/// it bite. It lasts as long as the driver, so that what it learnt in one life it still knows in the next.
/// See docs/driver.md.
class Novice {
 public:
  static constexpr float kSightDelay = 0.3F;  ///< Seconds from seeing the scene to moving the finger.
  static constexpr float kJudgement = 0.3F;   ///< Seconds for which one reading of a heading holds.

  explicit Novice(std::uint64_t seed) : chance(seed) {}

  /// The error of a fresh reading of a heading, in degrees.
  float SteeringError();

  /// Whether the point is on the screen now.
  static bool InSight(const Vec3& point);

  /// Notes that it has seen the volume kill, or could have.
  void SawBite(const Ref<Collider>& volume);
  void SawTileGiveWay() { knowsTiles = true; }
  bool HasSeenBite(const Ref<Collider>& volume) const { return std::ranges::find(bites, volume) != bites.end(); }
  /// Whether it has seen that a cracked tile gives way.
  bool KnowsTiles() const { return knowsTiles; }

 private:
  engine::RandomStream chance;
  std::vector<Ref<Collider>> bites;
  bool knowsTiles = false;
};

}  // namespace game
