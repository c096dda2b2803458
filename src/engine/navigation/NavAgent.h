#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace engine {

class Body;
class Route;

/// Walks the figure on its node to a destination over the nearest `NavSurface`, steering round other agents and turning
/// the node to face its way. One that has been pushed off the mesh walks back onto it.
/// A disabled agent stands still, and sets off for its destination again when it is enabled.
class NavAgent final : public Component {
 public:
  NavAgent();
  ~NavAgent() override;

  void DeclareFields(Fields& fields) override;

  /// Running, and with a surface within reach.
  bool IsOnMesh() const;

  /// Heads for the reachable point nearest to `point`. The way there is found within the next few steps.
  void SetDestination(const Vec3& point);
  void ResetPath();
  bool IsPathPending() const { return isPathPending; }

  /// The length of the way that is left, as last worked out; 0 without a destination.
  float RemainingDistance() const { return remainingDistance; }

  /// A stopped agent keeps its destination.
  void SetStopped(bool value) { isStopped = value; }

  const Vec3& Velocity() const { return velocity; }

  float speed = 3.5F;
  float stoppingDistance = 0;

 private:
  friend class Navigation;

  void OnEnable() override;
  void OnDisable() override;

  /// Finds itself on the nearest surface.
  void Relocate();

  /// Works out `desired`.
  void Plan();

  /// Accelerates towards `chosen` for one step.
  void Walk();

  float acceleration = 8;
  float turnSpeed = 540;  ///< Degrees per second.
  float radius = 0.25F;   ///< The room that it tries to keep for itself.

  Ref<Body> body;
  std::unique_ptr<Route> route;
  std::optional<Vec3> destination;
  bool isPathPending = false;
  bool isStopped = false;
  unsigned turn = 0;  ///< Decides in which steps it steers.
  float remainingDistance = 0;
  Vec3 desired = kZero;  ///< Its velocity if nobody were in the way.
  Vec3 chosen = kZero;   ///< The best that its neighbours leave it.
  Vec3 velocity = kZero;
};

}  // namespace engine
