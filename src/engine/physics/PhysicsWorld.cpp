/*
 * Runs a step in a fixed order: bodies gain speed, colliders are split between the figure solver
 * and the scenery, figures are solved against that scenery, and triggers are noted last. Delivery
 * comes after all notes, and also without any bodies, so that earlier contacts can still end.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Fields.h"

namespace engine {

void PhysicsWorld::Add(Proxy& proxy) {
  // Serials only rise and removal keeps the order, so the list stays sorted as `Deliver` needs it.
  proxy.serial = ++lastSerial;
  proxies.push_back(&proxy);
}

void PhysicsWorld::Remove(Proxy& proxy) {
  scenery.Remove(proxy);
  std::erase(proxies, &proxy);
}

const PhysicsRules& PhysicsWorld::Rules() {
  if (!rules) {
    // Set before reading, so a failed read is not tried again on the next call.
    rules.emplace();
    Guarded([this] {
      const std::optional<Content> file = BuiltIn().ReadContent("physics");
      if (!file) throw ContentError("physics.json is missing");
      Read(*file, *rules);
    });
  }
  return *rules;
}

void PhysicsWorld::Step() {
  if (!bodies.empty()) {
    AccelerateBodies();
    SortOutColliders();
    figures.Solve(Rules());
    for (const Proxy* proxy : proxies) {
      if (proxy->leaf && proxy->body) NoteTriggersOf(*proxy);
    }
  }
  contacts.Deliver(proxies);
}

void PhysicsWorld::AccelerateBodies() {
  const float gravity = Rules().gravity;
  for (Body* body : bodies) {
    // A figure keeps its floor, because the solver still needs it to carry the figure along.
    if (!body->IsFigure()) body->floor = nullptr;
    if (body->IsKinematic()) continue;
    body->Accelerate(gravity);
    if (!body->IsFigure()) body->Fall();
  }
}

void PhysicsWorld::SortOutColliders() {
  for (Proxy* proxy : proxies) {
    Body* body = proxy->body.Get();
    // Only the body's own capsule goes to the solver; its other colliders stay scenery.
    if (body && body->IsRunning() && body->IsFigure() && body->capsule.Get() == proxy->collider) {
      scenery.Remove(*proxy);
      figures.Add(*body, *proxy);
    } else {
      scenery.BeginStep(*proxy);
    }
  }
}

// The figures have noted their own contacts; this is for the bodies among the scenery.
void PhysicsWorld::NoteTriggersOf(const Proxy& mover) {
  const PhysicsRules& layers = Rules();
  scenery.ForEachIn(mover.volume.Bounds(), [&](const Proxy& other) {
    const bool isTrigger = mover.IsTrigger() || other.IsTrigger();
    if (!isTrigger || &other.node() == &mover.node() || !layers.Meet(mover.Layer(), other.Layer())) return;
    if (mover.volume.Overlaps(other.volume)) contacts.Note(mover, other, 0);
  });
}

}  // namespace engine
