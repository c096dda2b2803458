#pragma once

#include <vector>

#include "core/Basics.h"

namespace game {

class Novice;
class TrapComp;

/// What in a zone can kill the player, and when.
class Hazards {
 public:
  enum class Threat {
    None,
    Sometimes,  ///< It strikes by the clock, by a switch, or by sweeping past.
    Always,
  };

  /// A `novice` knows none until it has seen it bite, and never when one will.
  explicit Hazards(Node& zone, Novice* novice = nullptr);

  /// Notes how far each has moved, and what a novice sees of them. Once a frame.
  void Watch();

  Threat ThreatAt(const Vec3& point) const;
  /// Whether a player who stands at the point `seconds` from now must expect to die there.
  bool Strikes(const Vec3& point, float seconds) const;

 private:
  struct Hazard {
    /// Whether it would touch a player at a point of its own frame.
    bool Covers(const Vec3& local) const;
    Vec3 ToLocal(const Vec3& point) const { return engine::Inverse(rotation) * (point - position); }

    Ref<Collider> collider;
    Ref<TrapComp> clock;
    Vec3 position;
    Quat rotation;
    Vec3 lastPosition;
    Quat lastRotation;
    bool hasMoved = false;
    bool isKnown = true;  ///< Whether the player knows of it: a novice learns of a trap only by seeing it strike.
  };

  std::vector<Hazard> hazards;
  Novice* novice;
};

}  // namespace game
