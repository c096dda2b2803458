#include "engine/base/Object.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

namespace engine {
namespace {

/// Outlives every application, so a `Ref` left in a static by one run is simply dead in the next. It has no lock:
/// every object is made and destroyed on the thread that made the first, and a `Ref` is read there too.
struct Slots {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> free;
  std::thread::id owner = std::this_thread::get_id();

  bool IsOwnThread() const { return std::this_thread::get_id() == owner; }
};

Slots& AllSlots() {
  static Slots slots;
  return slots;
}

}  // namespace

Object::Object() {
  Slots& slots = AllSlots();
  if (!slots.IsOwnThread()) throw std::logic_error("an object can only be made on the main thread");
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
  if (!slots.IsOwnThread()) {
    std::fputs("an object can only be destroyed on the main thread\n", stderr);
    std::abort();
  }
  ++slots.generations[identity.slot];
  slots.free.push_back(identity.slot);
}

}  // namespace engine
