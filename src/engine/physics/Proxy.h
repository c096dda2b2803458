#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/physics/Volume.h"

namespace engine {

class Body;

struct Pose {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;

  bool operator==(const Pose&) const = default;
};

/// What the physics keeps about one collider.
struct Proxy {
  explicit Proxy(Collider& collider) : collider(&collider) {}

  static Proxy& Of(const Collider& collider) { return *collider.proxy; }

  Node& node() const { return collider->node(); }
  int Layer() const { return node().Layer(); }
  bool IsTrigger() const { return collider->IsTrigger(); }

  /// Brings `volume` and `pose` up to date with the node. Cheap when nothing has changed.
  void Refresh();

  /// Takes the motion since the last step as that of the step which begins.
  void BeginStep();
  bool IsMoving() const { return stepFrom != stepTo; }

  /// How far this step has moved the collider's material at a point.
  Vec3 MotionAt(const Vec3& point) const;

  Collider* collider;
  Ref<Body> body;            ///< On the collider's own node.
  std::uint32_t serial = 0;  ///< Counts up with every collider that is enabled, and names this one in its contacts.
  std::uint32_t transformVersion = 0;
  bool isShaped = false;
  btDbvtNode* leaf = nullptr;  ///< Its place in the tree of scenery, which holds no figures.
  Vec3 scale = kOne;
  Pose pose;
  Pose stepFrom;
  Pose stepTo;
  Volume volume;
};

/// Anything that gets farther than this in one step was put there, and has met nothing on the way.
constexpr float kLongestStride = 1.5F;

}  // namespace engine
