/*
 * Ties a shape to the physics world through a proxy that lives as long as the collider but is
 * registered only while it runs. A change of shape merely marks the proxy, and the work waits
 * until the shape is needed.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Fields.h"

namespace engine {

Collider::Collider() : proxy(std::make_unique<Proxy>(*this)) {}
Collider::~Collider() = default;

void Collider::DeclareFields(Fields& fields) {
  fields.Add("center", center);
  fields.Add("isTrigger", isTrigger);
}

void Collider::SetCenter(const Vec3& value) {
  center = value;
  Reshape();
}

bool Collider::Touches(const Collider& other) const {
  // The log still holds the last step's contacts after a collider stops, so both must be running
  // as well.
  return IsRunning() && other.IsRunning() && Service<PhysicsWorld>().Contacts().Has(*proxy, *other.proxy);
}

void Collider::Reshape() { proxy->isShaped = false; }

void Collider::OnEnable() {
  if (Body* body = node().Get<Body>()) body->Adopt(*this);
  Service<PhysicsWorld>().Add(*proxy);
}

void Collider::OnDisable() { Service<PhysicsWorld>().Remove(*proxy); }

}  // namespace engine
