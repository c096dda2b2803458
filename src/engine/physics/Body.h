#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

class CapsuleCollider;

/// Gives a node weight and a velocity, and lets its colliders set off triggers.
///
/// Beside a solid `CapsuleCollider` it is a figure, which stays upright, stands on floors, slides and is shoved. The
/// game may move a figure by its node: the next step sweeps that move and slides it along the walls. Any other body
/// only falls. Velocities are in units per second, relative to the floor.
class Body final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  const Vec3& Velocity() const { return velocity; }

  /// These do nothing to a kinematic body.
  void SetVelocity(const Vec3& value);
  void AddVelocity(const Vec3& change) { SetVelocity(velocity + change); }

  /// A kinematic body has no velocity, and only the game moves it.
  bool IsKinematic() const { return isKinematic; }
  void SetKinematic(bool value);

  /// Has been slower than 0.1 for 0.4 s. Walking and being jostled do not wake a body; a blow does.
  bool IsAsleep() const;

  /// Stops the body, which is asleep from now until something speeds it up.
  void Sleep();
  void WakeUp() { restTime = 0; }

  /// A figure's own pace, which comes on top of its velocity and which friction leaves alone.
  void SetWalk(const Vec3& value) { walk = value; }

  /// A figure that minds the edge stops short of any drop, whatever moves it, and takes no blow from another that does.
  void MindEdges(bool value) { mindsEdges = value; }
  bool IsMindingEdges() const { return mindsEdges; }
  /// Stands with its middle past the rim of its floor: it slips off, unless it minds the edge.
  bool IsOverRim() const { return inward != kZero; }

 private:
  friend class Collider;
  friend class FigureSolver;
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;

  void Adopt(Collider& collider);
  bool IsFigure() const;
  void Accelerate(float gravity);
  void Fall();

  bool isKinematic = false;
  bool mindsEdges = false;
  float mass = 1;
  float friction = 0.7F;
  float tumble = 0;  ///< Degrees per second that it turns head over heels in a free fall.
  float restTime = 0;
  Vec3 velocity = kZero;
  Vec3 walk = kZero;
  Ref<CapsuleCollider> capsule;

  // Where the last step left a figure.
  std::int64_t lastStep = -1;
  Vec3 lastFoot = kZero;
  Vec3 lastLocalPosition = kZero;
  Ref<Collider> floor;
  Vec3 inward = kZero;  ///< Towards the floor, while its middle is past the rim.
};

}  // namespace engine
