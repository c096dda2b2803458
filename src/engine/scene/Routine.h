#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/base/Ref.h"
#include "engine/base/Service.h"

namespace engine {

/// Never reused. Stopping, pausing or resuming a stale id does nothing.
using RoutineId = std::int64_t;
constexpr RoutineId kNoRoutine = -1;

/// What a routine can wait for, besides another routine.
class Wait {
 public:
  /// Game time, and at least until the next frame.
  static Wait Seconds(float seconds);
  static Wait NextFrame() { return Seconds(0); }

  /// After this frame is drawn; the next frame's end when the routine is already there.
  static Wait EndOfFrame();

 private:
  friend class Routine;
  friend class RoutineRunner;

  bool atEndOfFrame = false;
  std::int64_t frame = 0;
  double time = 0;
};

/// A coroutine that runs over several frames. It does nothing until it is started or awaited. Its arguments must be
/// values or `Ref`s, and a lambda that is a routine must capture nothing.
///
///     Routine Lamp::Blink() {
///       for (;;) {
///         Toggle();
///         co_await Wait::Seconds(0.3F);
///       }
///     }
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  /// Where a routine and those that it awaits stand.
  struct Progress {
    Handle innermost;
    Wait wait;
  };

  struct promise_type {
    struct Calling {
      Handle callee;
      bool await_ready() const { return !callee; }
      Handle await_suspend(Handle /*self*/) const { return callee; }
      void await_resume() const;
    };

    struct Returning {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle self) const noexcept;
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    Returning final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }
    std::suspend_always await_transform(const Wait& wait) const;
    Calling await_transform(const Routine& callee);

    Progress* progress = nullptr;
    Handle caller;
    std::exception_ptr failure;
  };

  /// A routine that is over at once.
  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

 private:
  friend class RoutineRunner;

  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

/// Runs the started routines. A component uses `StartRoutine` or `StartTask`; other owners start theirs here.
class RoutineRunner {
 public:
  RoutineRunner();
  ~RoutineRunner();

  /// Runs the routine up to its first wait. It ends with `owner`. `group`, if any, is what `StopGroup` knows it by.
  RoutineId Start(const Object& owner, Routine routine, const void* group = nullptr);

  /// A routine may stop itself: it ends at its next wait.
  void Stop(RoutineId id);
  void StopGroup(const void* group);
  void SetPaused(RoutineId id, bool paused);
  bool IsRunning(RoutineId id) const;

  /// Resumes the routines whose wait is over.
  void RunFrame() { Run(false); }
  void RunEndOfFrame() { Run(true); }

 private:
  struct Entry;

  void Run(bool endOfFrame);
  Entry* Find(RoutineId id) const;

  std::vector<std::unique_ptr<Entry>> entries;
  RoutineId nextId = 1;
};

inline RoutineRunner& Routines() { return Service<RoutineRunner>(); }

}  // namespace engine
