#include "engine/base/Object.h"

#include <vector>

namespace engine {
namespace {

/// Outlives every application, so a `Ref` left in a static by one run is simply dead in the next.
struct Slots {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> free;
};

Slots& AllSlots() {
  static Slots slots;
  return slots;
}

}  // namespace

Object::Object() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
    generations = slots.generations.data();
  }
  identity = {slots.free.back(), slots.generations[slots.free.back()]};
  slots.free.pop_back();
}

Object::~Object() {
  Slots& slots = AllSlots();
  ++slots.generations[identity.slot];
  slots.free.push_back(identity.slot);
}

}  // namespace engine
