#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/Math.h"
#include "engine/base/Service.h"

namespace engine {

/// A small generator (PCG) whose draws depend on nothing but the seed.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) { Seed(seed); }

  void Seed(std::uint64_t seed);
  std::uint32_t Next();

  /// Uniform from `low` up to but not including `high`; `low` when that is empty.
  int Range(int low, int high);
  float Range(float low, float high) { return low + (high - low) * Unit(); }

  /// Uniform in [0, 1).
  float Unit();

  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();

  /// A uniformly drawn element of a list that is not empty.
  template <class List>
  auto& Pick(List& list) {
    return list[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list))))];
  }

 private:
  std::uint64_t state = 0;
};

/// The game's one generator. Mere decoration, such as particles, keeps a stream of its own.
inline RandomStream& Random() { return Service<RandomStream>(); }

}  // namespace engine
