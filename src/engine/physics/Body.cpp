/*
 * Holds the velocity of a node, decides when it has come to rest, and moves a body that falls
 * freely. Colliders and body find each other through Adopt, whichever is enabled first. Accelerate
 * brings friction and gravity into the velocity, which Fall then turns into a change of place and
 * rotation.
 */
#include "engine/physics/Body.h"

#include "engine/base/GameClock.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

const ComponentClass<Body> kClass("Body");

constexpr float kRestSpeed = 0.1F;
constexpr float kRestTime = 0.4F;
/// Less than a figure's height in one step, so that nothing falls through a trigger unnoticed.
constexpr float kFastestFall = 30;

bool IsRestless(const Vec3& velocity) { return Dot(velocity, velocity) > kRestSpeed * kRestSpeed; }

}  // namespace

void Body::DeclareFields(Fields& fields) {
  fields.Add("isKinematic", isKinematic);
  fields.Add("mass", mass);
  fields.Add("friction", friction);
  fields.Add("tumble", tumble);
  if (mass <= 0) fields.Source().Fail("a body's mass must be above 0");
}

void Body::SetVelocity(const Vec3& value) {
  if (isKinematic) return;
  velocity = value;
  // A slow push leaves the timer alone: a sleeping body given a speed of 0.05 sleeps on, while one
  // given 0.5 wakes.
  if (IsRestless(velocity)) restTime = 0;
}

void Body::SetKinematic(bool value) {
  isKinematic = value;
  if (isKinematic) velocity = kZero;
}

bool Body::IsAsleep() const { return restTime >= kRestTime; }

void Body::Sleep() {
  velocity = kZero;
  // Puts the timer straight at its threshold, so that IsAsleep holds at once and not 0.4 s later.
  restTime = kRestTime;
}

void Body::OnEnable() {
  // Catches the colliders that were enabled before the body; those enabled later call Adopt
  // themselves.
  for (int i = 0; i < node().ComponentCount(); ++i) {
    if (auto* collider = dynamic_cast<Collider*>(&node().ComponentAt(i))) Adopt(*collider);
  }
  Service<PhysicsWorld>().Add(*this);
}

void Body::OnDisable() {
  Service<PhysicsWorld>().Remove(*this);
  velocity = kZero;
  restTime = 0;
}

void Body::Adopt(Collider& collider) {
  collider.proxy->body = this;
  // The first capsule stays the figure's shape while it exists, and further ones do not replace
  // it.
  if (!capsule) capsule = dynamic_cast<CapsuleCollider*>(&collider);
}

bool Body::IsFigure() const { return !isKinematic && capsule && capsule->IsRunning() && !capsule->IsTrigger(); }

void Body::Accelerate(float gravity) {
  restTime = IsRestless(velocity) ? 0 : restTime + kFixedStep;
  if (floor) {
    // Friction slows the level part alone and stops it at zero, never reversing it. With friction
    // 0.7 and gravity 10 the body loses 7 units per second each second.
    const Vec3 slide = MoveTowards(Flat(velocity), kZero, friction * gravity * kFixedStep);
    velocity = {slide.x, velocity.y, slide.z};
  }
  // The limit holds for falling; a body thrown upwards may be faster.
  velocity.y = std::max(velocity.y - gravity * kFixedStep, -kFastestFall);
}

void Body::Fall() {
  node().SetPosition(node().Position() + velocity * kFixedStep);
  const Vec3 axis = Normalized(Cross(kUp, velocity));
  // A body that moves straight up or down has no side to roll towards, so its axis is zero.
  if (tumble == 0 || axis == kZero) return;
  const Vec3 pivot = capsule ? capsule->Center() : kZero;
  const Vec3 middle = node().PointToWorld(pivot);
  node().SetRotation(glm::normalize(AngleAxis(tumble * kFixedStep, axis) * node().Rotation()));
  // The turn was made about the node's origin, which swung the capsule's middle away. Moving the
  // node back by that difference makes the body spin about its middle.
  node().SetPosition(node().Position() + middle - node().PointToWorld(pivot));
}

}  // namespace engine
