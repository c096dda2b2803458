#pragma once

#include <deque>
#include <optional>

#include "driver/bot/Tactics.h"

namespace game {

class Driver;
class Novice;

/// Plays with one finger, as a person would. It reads the scene, and changes it only by touches.
class Bot {
 public:
  /// A `novice` holds it back to a newcomer's play.
  explicit Bot(Driver& driver, Novice* novice = nullptr) : driver(&driver), novice(novice) {}

  /// Until the battle ends or the time is up, and lifts the finger.
  void Play(float seconds);

 private:
  /// What the finger does next.
  struct Action {
    enum class Kind { Hold, Steer, LetGo, UseUltimate };

    Kind kind = Kind::Hold;
    Intent intent;
  };

  void TapToStart() const;
  /// Runs at least one frame.
  void Act();
  Action Choose();
  /// A novice does now what it made of the scene a moment ago.
  Action Delayed(const Action& chosen);
  void Do(const Action& action);
  void Steer(const Intent& intent);
  void LetGo();
  void UseUltimate();
  /// The heading that the finger gives, for one that is meant.
  Vec3 Misjudged(const Vec3& heading);

  Driver* driver;
  Novice* novice;
  std::optional<Tactics> tactics;
  Vec2 anchor;  ///< Where the finger landed, in window pixels.

  struct Seen {
    double at = 0;
    Action action;
  };
  std::deque<Seen> seen;  ///< A novice's choices, that it has yet to act on.
  float error = 0;        ///< Degrees.

  // Game times.
  double landedAt = 0;
  double nextTouch = 0;
  double nextStrike = 0;
  double nextUltimate = 0;
  double judgedAt = 0;
};

}  // namespace game
