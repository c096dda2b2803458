#pragma once

#include <cstdint>

namespace engine {

/// Anything that a `Ref` can observe, and so anything that can own a tween, a routine or a subscription.
/// Objects are made and destroyed on the main thread.
class Object {
 public:
  /// Names one object for the whole run: a slot is reused, but never with the same generation.
  struct Identity {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Identity&) const = default;
  };

  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Identity Id() const { return identity; }

 private:
  static inline const std::uint32_t* generations = nullptr;  ///< The current generation of every slot.

  Identity identity;
};

}  // namespace engine
