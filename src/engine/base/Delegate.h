#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

[[noreturn]] void ThrowEmptyDelegate();

template <class Signature>
class Delegate;

/// A copyable callable, like `std::function`, that allocates nothing for captures of up to 56 bytes.
/// It has no owner: whoever stores one beyond the present call stores a `Handler` or a `Ref` with it.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class F>
  requires(!std::is_same_v<F, Delegate> && std::is_invocable_r_v<Result, F&, Args...>) Delegate(F callable) {
    if constexpr (sizeof(F) <= kInlineBytes && alignof(F) <= alignof(void*)) {
      Store(std::move(callable));
    } else {
      Store(Shared<F>{std::make_shared<F>(std::move(callable))});
    }
  }

  Delegate(const Delegate& other) : table(other.table) {
    if (table) table->copy(other.storage.data(), storage.data());
  }
  Delegate(Delegate&& other) noexcept { Take(other); }
  ~Delegate() { Reset(); }

  Delegate& operator=(Delegate other) noexcept {
    Reset();
    Take(other);
    return *this;
  }

  explicit operator bool() const { return table != nullptr; }

  /// Throws when empty.
  Result operator()(Args... args) const {
    if (!table) ThrowEmptyDelegate();
    return table->call(storage.data(), std::forward<Args>(args)...);
  }

 private:
  static constexpr std::size_t kInlineBytes = 56;

  struct Table {
    Result (*call)(void* self, Args&&... args);
    void (*copy)(void* self, void* to);
    void (*move)(void* self, void* to);
    void (*destroy)(void* self);
  };

  /// Stands in for a callable that is too big to be held inline.
  template <class F>
  struct Shared {
    std::shared_ptr<F> callable;
    decltype(auto) operator()(Args&&... args) const { return (*callable)(std::forward<Args>(args)...); }
  };

  template <class F>
  void Store(F callable) {
    static constexpr Table kTable{
        [](void* self, Args&&... args) {
          return static_cast<Result>((*static_cast<F*>(self))(std::forward<Args>(args)...));
        },
        [](void* self, void* to) { new (to) F(*static_cast<F*>(self)); },
        [](void* self, void* to) { new (to) F(std::move(*static_cast<F*>(self))); },
        [](void* self) { static_cast<F*>(self)->~F(); },
    };
    new (storage.data()) F(std::move(callable));
    table = &kTable;
  }

  void Take(Delegate& other) noexcept {
    table = other.table;
    if (table) table->move(other.storage.data(), storage.data());
    other.Reset();
  }

  void Reset() noexcept {
    if (table) std::exchange(table, nullptr)->destroy(storage.data());
  }

  const Table* table = nullptr;
  alignas(void*) mutable std::array<std::byte, kInlineBytes> storage{};
};

using Callback = Delegate<void()>;

}  // namespace engine
