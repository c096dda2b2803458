#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// A copy of what was drawn.
struct Picture {
  /// The pixel at `x` and `y` from the top left.
  Color At(int x, int y) const;

  /// Throws when the file cannot be written.
  void SavePng(const std::string& file) const;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  ///< The top row first.
};

}  // namespace engine
