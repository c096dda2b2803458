#pragma once

#include <optional>

#include "driver/bot/Tactics.h"

namespace game {

class Driver;

/// Plays with one finger, as a person would. It reads the scene, and changes it only by touches.
class Bot {
 public:
  explicit Bot(Driver& driver) : driver(&driver) {}

  /// Until the battle ends or the time is up, and lifts the finger.
  void Play(float seconds);

 private:
  void TapToStart() const;
  /// Runs at least one frame.
  void Act();
  void Steer(const Intent& intent);
  void LetGo();
  void UseUltimate();

  Driver* driver;
  std::optional<Tactics> tactics;
  Vec2 anchor;  ///< Where the finger landed, in window pixels.

  // Game times.
  double landedAt = 0;
  double nextTouch = 0;
  double nextStrike = 0;
  double nextUltimate = 0;
};

}  // namespace game
