#pragma once

#include <optional>

#include "engine/base/Service.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine {

class PhysicsWorld;

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point = kZero;
};

/// Whether a check also sees colliders that are triggers.
enum class Triggers { Ignore, Include };

/// Runs the physics and answers questions about it. Every check sees the nodes where they are now, stepped or not.
class Physics {
 public:
  Physics();

  /// Moves the bodies by one fixed step, then tells the components about their contacts.
  void Step();

  /// The first solid collider along the way. One that the way starts inside does not count.
  std::optional<RayHit> RayCast(const Vec3& origin, const Vec3& direction, float distance, LayerMask mask) const;
  std::optional<RayHit> LineCast(const Vec3& from, const Vec3& to, LayerMask mask,
                                 Triggers triggers = Triggers::Ignore) const;

  /// Whether anything overlaps a box along the world's axes.
  bool CheckBox(const Vec3& center, const Vec3& halfExtents, LayerMask mask = LayerMask::All(),
                Triggers triggers = Triggers::Ignore) const;

  /// Whether anything lies within `radius` of the line between two points.
  bool CheckCapsule(const Vec3& from, const Vec3& to, float radius, LayerMask mask,
                    Triggers triggers = Triggers::Ignore) const;

  /// Sends `OnPointerDown` to the node of the first collider on a line of sight.
  void PressAlong(const Vec3& from, const Vec3& to) const;

 private:
  bool Touches(const Volume& probe, LayerMask mask, Triggers triggers) const;

  PhysicsWorld* world;
};

}  // namespace engine
