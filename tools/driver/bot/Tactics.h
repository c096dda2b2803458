#pragma once

#include <optional>
#include <vector>

#include "driver/bot/Hazards.h"
#include "driver/bot/Terrain.h"

namespace game {

class Enemy;
class LevelPassTrigger;
class Novice;

/// What the bot would like to do in this frame.
struct Intent {
  Vec3 heading;             ///< Level and of unit length, or zero to stand still.
  bool isCautious = false;  ///< At the slowest pace.
  bool isAiming = false;    ///< It wants to strike as soon as it faces that way.
};

/// Reads one sub-level, and decides where to go in it and what to strike. It changes nothing.
class Tactics {
 public:
  /// A `novice` foresees no trap; see `Hazards` and `Terrain`.
  explicit Tactics(Node& zone, Novice* novice = nullptr);

  const Node* Zone() const { return zone.Get(); }

  /// Once a frame.
  Intent Decide(bool canStrike);
  /// Notes that the weapon was used.
  void Struck() { sinceStrike = 0; }
  int EnemiesWithin(float radius) const;
  /// Whether the player may stop steering for a moment, gliding the way that it faces.
  bool CanLetGo(float seconds) const;

 private:
  std::optional<Vec3> ChooseGoal();
  std::optional<Vec3> FiringSpot() const;
  std::optional<Vec3> NearestAmbush() const;
  std::optional<Vec3> NearestLoot() const;
  std::optional<Vec3> Aim() const;
  Vec3 BestThrow(const Vec3& from) const;
  Intent MadeSafe(const Intent& wish) const;
  bool IsOnBrittleFloor() const;
  float Risk(const Vec3& heading, float speed) const;

  Novice* novice;
  Ref<Node> zone;
  Ref<LevelPassTrigger> exit;
  Hazards hazards;
  Terrain terrain;
  std::vector<const Enemy*> enemies;  ///< Those in play in this frame, nearest first.
  std::optional<Vec3> goal;
  int frames = 0;
  float sinceStrike = 0;
  float withoutGoal = 0;  ///< Seconds.
  float looting = 0;
};

}  // namespace game
