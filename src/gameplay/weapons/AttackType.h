#pragma once

#include "engine/base/EnumNames.h"

namespace game {

/// What a hit volume does to the enemy that it touches.
enum class AttackType {
  xifu = 1,             ///< Sucks it in and holds it.
  pushStraight = 2,     ///< Knocks it back, mostly the way the player faces.
  hitDown = 3,          ///< Knocks it over.
  dead = 4,             ///< Kills it. The one kind that kills the player too.
  pushByDirection = 8,  ///< Knocks it back, away from the volume.
  disableAgent = 9,     ///< Stuns it where it stands.
};

constexpr auto EnumNames(AttackType /*tag*/) {
  using enum AttackType;
  return std::to_array<engine::EnumName<AttackType>>({
      {"xifu", xifu},
      {"pushStraight", pushStraight},
      {"hitDown", hitDown},
      {"dead", dead},
      {"pushByDirection", pushByDirection},
      {"disableAgent", disableAgent},
  });
}

/// How a hit volume moves. Three kinds stay where they are put, and leave any motion to their looks.
enum class BulletAnimType {
  moveWithWeapon = 1,               ///< Stays.
  moveStraight = 2,                 ///< Out ahead of the player, and carried along.
  fall = 3,                         ///< Stays.
  rotateAroundRole = 4,             ///< Stays, while the player spins.
  moveStraightWithRotate = 5,       ///< Stays.
  moveCurveWithRotate = 6,          ///< The weapon itself flies out in a curve and comes back.
  moveThreeWeaponRotateFollow = 7,  ///< Three copies circle the player.
  moveStraightDismiss = 8,          ///< A ring of copies flies outward.
  moveStraightInWorld = 9,          ///< Straight on from where the player stood.
};

constexpr auto EnumNames(BulletAnimType /*tag*/) {
  using enum BulletAnimType;
  return std::to_array<engine::EnumName<BulletAnimType>>({
      {"moveWithWeapon", moveWithWeapon},
      {"moveStraight", moveStraight},
      {"fall", fall},
      {"rotateAroundRole", rotateAroundRole},
      {"moveStraightWithRotate", moveStraightWithRotate},
      {"moveCurveWithRotate", moveCurveWithRotate},
      {"moveThreeWeaponRotateFollow", moveThreeWeaponRotateFollow},
      {"moveStraightDismiss", moveStraightDismiss},
      {"moveStraightInWorld", moveStraightInWorld},
  });
}

}  // namespace game
