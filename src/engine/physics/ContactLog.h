#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Proxy.h"

namespace engine {

/// Gathers what touches during a step, and afterwards tells the components what has changed since the step before.
class ContactLog {
 public:
  /// A collision begins at the first gap and lasts up to the second, so that a resting contact never flickers.
  static constexpr float kBeginGap = 0.02F;
  static constexpr float kEndGap = 0.05F;

  ContactLog();

  /// Notes that two colliders lie `gap` apart. A pair may be noted more than once.
  void Note(const Proxy& first, const Proxy& second, float gap);

  /// `proxies` is in order of serial; the components may change it while they are being told.
  void Deliver(const std::vector<Proxy*>& proxies);

  /// Whether the two were in contact at the last delivery.
  bool Has(const Proxy& first, const Proxy& second) const;

 private:
  /// Two serials and two flags, packed so that contacts sort by their colliders.
  using Contact = std::uint64_t;
  using Hook = void (Component::*)(Collider&);

  static Contact Pack(const Proxy& first, const Proxy& second);
  static void Tell(const std::vector<Proxy*>& proxies, Contact contact, Hook hook);
  void SortOutNotes();

  std::vector<Contact> notes;
  std::vector<Contact> current;
  std::vector<Contact> previous;
};

}  // namespace engine
