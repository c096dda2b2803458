#include "engine/navigation/NavAgent.h"

#include "engine/base/GameClock.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/Route.h"
#include "engine/physics/Body.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

const ComponentClass<NavAgent> kClass("NavAgent");

/// Speed for each unit of distance, when it closes in on its destination or steps back onto the mesh.
constexpr float kEagerness = 6;
constexpr float kCloseEnough = 0.03F;
/// Any slower, and its direction is too unsteady to face.
constexpr float kLeastTurningSpeed = 0.2F;

}  // namespace

NavAgent::NavAgent() : route(std::make_unique<Route>()) {}
NavAgent::~NavAgent() = default;

void NavAgent::DeclareFields(Fields& fields) {
  fields.Add("speed", speed);
  fields.Add("acceleration", acceleration);
  fields.Add("turnSpeed", turnSpeed);
  fields.Add("radius", radius);
  fields.Add("stoppingDistance", stoppingDistance);
}

bool NavAgent::IsOnMesh() const { return IsRunning() && route->IsOnMesh(); }

void NavAgent::SetDestination(const Vec3& point) {
  if (!destination) remainingDistance = Length(Flat(point - node().Position()));
  destination = point;
  isPathPending = true;
}

void NavAgent::ResetPath() {
  destination.reset();
  isPathPending = false;
  remainingDistance = 0;
}

void NavAgent::OnEnable() {
  body = node().Get<Body>();
  Service<Navigation>().Add(*this);
  Relocate();
}

void NavAgent::OnDisable() {
  Service<Navigation>().Remove(*this);
  isStopped = false;
  desired = chosen = velocity = kZero;
  if (body) body->SetWalk(kZero);
}

void NavAgent::Relocate() {
  route->Begin(Service<Navigation>().Locate(node().Position()));
  isPathPending = destination.has_value();
}

void NavAgent::Plan() {
  const Vec3 position = node().Position();
  desired = kZero;
  if (!route->Follow(position)) Relocate();
  if (!route->IsOnMesh()) return;
  const Vec3 backToMesh = Flat(route->Position() - position);
  if (Length(backToMesh) > kCloseEnough) desired = backToMesh * kEagerness;
  if (destination) {
    if (isPathPending) route->Find(*destination);
    isPathPending = false;
    const Route::Way way = route->Look();
    remainingDistance = way.length;
    const float toGo = way.length - stoppingDistance;
    if (!isStopped && toGo > kCloseEnough) {
      desired += way.direction * std::min({speed, toGo * kEagerness, std::sqrt(acceleration * toGo)});
    }
  }
  desired = ClampLength(desired, speed);
}

void NavAgent::Walk() {
  velocity = MoveTowards(velocity, chosen, acceleration * kFixedStep);
  if (body) body->SetWalk(velocity);
  // Between where it wants to go and where it can, so that a sidestep in a crowd does not spin it round.
  const Vec3 heading = (velocity + desired) / 2.0F;
  if (Length(heading) < kLeastTurningSpeed) return;
  const float facing = Bearing(node().Forward());
  const float mostTurn = turnSpeed * kFixedStep;
  node().SetRotation(Yaw(facing + std::clamp(DeltaAngle(facing, Bearing(heading)), -mostTurn, mostTurn)));
}

}  // namespace engine
