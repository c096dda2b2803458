#pragma once

#include <string>
#include <string_view>

namespace game {

/// How the reels move.
struct SlotConfig {
  void SetConfig(std::string_view effectPackage) { package = effectPackage; }

  /// -1 when the symbols move down, as the scroll position then falls.
  float MoveDir() const { return isMoveToDown ? -1.0F : 1.0F; }

  std::string package = "Slot";  ///< Holds the cells' effects.
  float startBack = 0.8F;        ///< Rows that a reel swings back before it rolls; 0 for none.
  bool isMoveToDown = true;
};

}  // namespace game
