#pragma once

#include <string>

namespace game {

/// A level as it is played: one to three zones in a row. `IsNone` tells a name that is absent.
struct LevelBean {
  static constexpr int kOrdinaryType = 1;
  static constexpr int kGoldType = 2;

  bool IsGold() const { return type == kGoldType; }

  int t_id = 0;  ///< The level's number.
  int type = kOrdinaryType;
  std::string name;
  std::string reward;
  std::string small1;  ///< The zones, under "level/".
  std::string small2;
  std::string small3;
  std::string tipIcon;           ///< Picture over the level in the HUD's strip.
  std::string undergroundModel;  ///< What lies far below, under "LevelItem/"; empty for lava.
};

}  // namespace game
