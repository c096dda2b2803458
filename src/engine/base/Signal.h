#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/base/Fault.h"
#include "engine/base/Ref.h"

namespace engine {

/// A callback that ends with its owner: `{this, &Door::Open}` or `{this, [this] { ... }}`.
/// The callable takes either all of `Args` or none of them.
template <class... Args>
class Handler {
 public:
  Handler() = default;
  Handler(std::nullptr_t) {}

  template <class Owner, class F>
  Handler(Owner* object, F callable) : owner(static_cast<const Object*>(object)) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      std::memcpy(method.data(), &callable, sizeof callable);
      call = [object, callable]([[maybe_unused]] Args... args) {
        if constexpr (std::is_invocable_v<F, Owner*, Args...>) {
          (object->*callable)(args...);
        } else {
          (object->*callable)();
        }
      };
    } else if constexpr (std::is_invocable_v<F&, Args...>) {
      call = std::move(callable);
    } else {
      call = [callable = std::move(callable)](Args...) mutable { callable(); };
    }
  }

  /// Whether a call would reach anybody.
  explicit operator bool() const { return owner && call; }

  /// Does nothing when empty or when the owner is gone. An exception that escapes the callable is a fault.
  void operator()(Args... args) const {
    if (*this) Guarded([&] { call(args...); });
  }

  bool IsOwnedBy(const Object& object) const { return owner.Id() == object.Id(); }

  /// Equal means the same method of the same object. A lambda equals nothing.
  bool operator==(const Handler& other) const {
    return owner.Id() == other.owner.Id() && method == other.method && method != Method{};
  }

 private:
  using Method = std::array<std::byte, sizeof(void (Object::*)())>;

  Ref<const Object> owner;
  Delegate<void(Args...)> call;
  Method method{};
};

/// A chain of handlers, run in the order they were added. A run takes the chain as it stands when the run begins, so
/// handlers may add, remove, or destroy the signal itself; only one whose owner has gone meanwhile is skipped.
template <class... Args>
class Signal {
 public:
  using Slot = Handler<Args...>;

  void Add(Slot handler) {
    std::erase_if(handlers, [](const Slot& each) { return !each; });
    handlers.push_back(std::move(handler));
  }

  /// Makes this the only handler.
  void Set(Slot handler) {
    Clear();
    Add(std::move(handler));
  }

  /// Removes the last handler equal to this one, if there is any.
  void Remove(const Slot& handler) {
    const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
  }

  void RemoveOwnedBy(const Object& owner) {
    std::erase_if(handlers, [&](const Slot& each) { return each.IsOwnedBy(owner); });
  }

  void Clear() { handlers.clear(); }

  bool Contains(const Slot& handler) const {
    return std::find(handlers.begin(), handlers.end(), handler) != handlers.end();
  }

  bool IsEmpty() const {
    return std::none_of(handlers.begin(), handlers.end(), [](const Slot& each) { return static_cast<bool>(each); });
  }

  void Emit(Args... args) const {
    static std::vector<Slot> waiting;  // One stack for all runs, nested ones too, so that a run allocates nothing.
    const std::size_t floor = waiting.size();
    waiting.insert(waiting.end(), handlers.rbegin(), handlers.rend());
    while (waiting.size() > floor) {
      const Slot next = std::move(waiting.back());
      waiting.pop_back();
      next(args...);
    }
  }

 private:
  std::vector<Slot> handlers;
};

}  // namespace engine
