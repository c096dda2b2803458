#pragma once

#include <cstdint>
#include <cstdlib>

namespace game {

/// The abuse tests come in two sizes: one that fits every change, and the long soak that `SKYSHOVE_SOAK=1` asks for.
/// Any other number soaks with other seeds.
inline int SoakNumber() {
  const char* value = std::getenv("SKYSHOVE_SOAK");
  return value ? std::atoi(value) : 0;
}

template <class T>
T Sized(T quick, T soak) {
  return SoakNumber() == 0 ? quick : soak;
}

/// A seed of its own for each of a test's cases, and for each soak.
inline std::uint64_t SeedFor(int index) { return static_cast<std::uint64_t>(SoakNumber() * 1000 + index); }

}  // namespace game
