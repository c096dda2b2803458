#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace game {

/// What a script can see of the running game.
struct GameState {
  struct Hero {
    engine::Vec3 position;
    std::string state;
    int weapon = 0;  ///< The one in hand.
    int skin = 0;
  };

  /// An enabled control that a touch would reach now.
  struct Control {
    std::string path;
    engine::Vec2 point;  ///< Window pixels from the top left.
  };

  static GameState Capture();

  bool Shows(std::string_view window) const;

  /// The first control whose path ends with `name`, or null.
  const Control* FindControl(std::string_view name) const;

  /// On one line.
  std::string ToJson() const;

  int level = 0;
  int subLevel = 0;
  std::string battle;
  int enemies = 0;  ///< Alive on the current sub-level.
  int coins = 0;
  int greenCoins = 0;
  int tickets = 0;
  Hero player;
  std::vector<std::string> windows;
  std::vector<Control> controls;
  float seconds = 0;  ///< Of game time since start-up.
  int nodes = 0;
  int tweens = 0;
  int faults = 0;
};

}  // namespace game
