#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/base/Object.h"

namespace engine {

[[noreturn]] void ThrowDeadRef(const std::type_info& refType);

/// A weak, checked reference to an `Object`: false once the object is gone. Using a dead or empty one throws.
/// Whatever is kept across frames is a `Ref`. `T` may be incomplete wherever the reference is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : pointer(object), identity(object ? object->Id() : Object::Identity{}) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& object) : Ref(static_cast<T*>(&object)) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : pointer(other.Get()), identity(other.Id()) {}

  /// The object, or null when there is none any more.
  T* Get() const { return identity.IsAlive() ? pointer : nullptr; }
  explicit operator bool() const { return identity.IsAlive(); }

  T& operator*() const {
    if (!identity.IsAlive()) ThrowDeadRef(typeid(Ref));
    return *pointer;
  }
  T* operator->() const { return &**this; }

  Object::Identity Id() const { return identity; }

  /// Compares what is referred to now, so all dead and empty references are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* pointer = nullptr;
  Object::Identity identity;
};

}  // namespace engine
