#pragma once

#include <string>

namespace game {

/// How the reels move.
struct SlotConfig {
  /// -1 when the symbols move down, as the scroll position then falls.
  float MoveDir() const { return isMoveToDown ? -1.0F : 1.0F; }

  std::string package = "Slot";  ///< Holds the cells' effects.
  float startBack = 0.8F;        ///< Rows that a reel swings back before it rolls; 0 for none.
  bool isMoveToDown = true;
};

}  // namespace game
