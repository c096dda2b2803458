#pragma once

#include <optional>
#include <vector>

#include "engine/physics/ContactLog.h"
#include "engine/physics/FigureSolver.h"
#include "engine/physics/PhysicsRules.h"
#include "engine/physics/Scenery.h"

namespace engine {

/// The running colliders and bodies, and the step that moves them. The game sees it through `Physics`.
class PhysicsWorld {
 public:
  void Add(Proxy& proxy);
  void Remove(Proxy& proxy);
  void Add(Body& body) { bodies.push_back(&body); }
  void Remove(Body& body) { std::erase(bodies, &body); }

  /// In the order in which they were enabled.
  const std::vector<Proxy*>& Proxies() const { return proxies; }

  const ContactLog& Contacts() const { return contacts; }

  /// Read from content when first needed.
  const PhysicsRules& Rules();

  void Step();

 private:
  void AccelerateBodies();
  void SortOutColliders();
  void NoteTriggersOf(const Proxy& mover);

  std::optional<PhysicsRules> rules;
  std::vector<Proxy*> proxies;
  std::vector<Body*> bodies;
  std::uint32_t lastSerial = 0;
  Scenery scenery;
  ContactLog contacts;
  FigureSolver figures{scenery, contacts};
};

}  // namespace engine
