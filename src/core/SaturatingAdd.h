#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// The sum, held within what an `int` can count: a saved balance may be any number.
constexpr int SaturatingAdd(int balance, std::int64_t change) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(balance + change, Limits::min(), Limits::max()));
}

}  // namespace game
