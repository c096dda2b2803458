/*
 * Runs chains of nested coroutines. Awaiting a routine passes control straight to it, and its end
 * passes control back to its caller. The whole chain shares one `Progress`, owned by the runner's
 * entry, which holds the routine to resume next and the wait it stands at. `Start` runs a routine
 * to its first wait; `Run` resumes those that are due and drops the ended ones after its loop.
 */
#include "engine/scene/Routine.h"

#include <algorithm>

#include "engine/base/Fault.h"
#include "engine/base/GameClock.h"

namespace engine {
namespace {

constexpr double kRoundingError = 1e-5;

}  // namespace

Wait Wait::Seconds(float seconds) {
  Wait wait;
  wait.frame = Time().Frame() + 1;
  // Makes a wait due in the frame that lands on its end but for rounding: from 1.0, half a second
  // gives 1.49999, so 1.499999 is late enough.
  wait.time = Time().Now() + seconds - kRoundingError;
  return wait;
}

Wait Wait::EndOfFrame() {
  Wait wait;
  wait.atEndOfFrame = true;
  return wait;
}

void Routine::promise_type::Calling::await_resume() const {
  // The callee's exception surfaces at the caller's `co_await`, where the caller can catch it.
  if (callee && callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

std::coroutine_handle<> Routine::promise_type::Returning::await_suspend(Handle self) const noexcept {
  const promise_type& promise = self.promise();
  // The outermost routine has no caller, so control returns to `Advance`, which then finds it
  // done.
  if (!promise.caller) return std::noop_coroutine();
  // Must precede the caller's next wait, or the runner would resume the finished callee.
  promise.progress->innermost = promise.caller;
  return promise.caller;
}

std::suspend_always Routine::promise_type::await_transform(const Wait& wait) const {
  progress->wait = wait;
  return {};
}

Routine::promise_type::Calling Routine::promise_type::await_transform(const Routine& callee) {
  if (callee.handle) {
    callee.handle.promise().progress = progress;
    callee.handle.promise().caller = Handle::from_promise(*this);
    progress->innermost = callee.handle;
  }
  return {callee.handle};
}

Routine& Routine::operator=(Routine&& other) noexcept {
  std::swap(handle, other.handle);
  return *this;
}

Routine::~Routine() {
  if (handle) handle.destroy();
}

// Held by pointer, so its address stays put as `entries` grows: the promises point at `progress`.
struct RoutineRunner::Entry {
  bool IsLive() const { return !stopped && owner; }

  bool IsDue() const {
    const Wait& wait = progress.wait;
    return Time().Frame() >= wait.frame && Time().Now() >= wait.time;
  }

  /// Runs the routine to its next wait, if the present one is over. An exception ends it with a fault.
  void Advance() {
    try {
      if (!IsDue()) return;
      progress.innermost.resume();
      if (!routine.handle.done()) return;
      if (routine.handle.promise().failure) std::rethrow_exception(routine.handle.promise().failure);
    } catch (...) {
      FaultFromException();
    }
    stopped = true;
  }

  RoutineId id = kNoRoutine;
  Ref<const Object> owner;
  const void* group = nullptr;
  Routine routine;
  Routine::Progress progress;
  bool paused = false;
  bool stopped = false;
};

RoutineRunner::RoutineRunner() = default;

RoutineRunner::~RoutineRunner() = default;

RoutineId RoutineRunner::Start(const Object& owner, Routine routine, const void* group) {
  if (!routine.handle) return kNoRoutine;
  Entry& entry = *entries.emplace_back(std::make_unique<Entry>());
  entry.id = nextId++;
  entry.owner = owner;
  entry.group = group;
  entry.routine = std::move(routine);
  entry.progress.innermost = entry.routine.handle;
  // Needed before `Advance`, because the first `co_await` writes through this pointer.
  entry.routine.handle.promise().progress = &entry.progress;
  entry.Advance();
  return entry.id;
}

void RoutineRunner::Stop(RoutineId id) {
  // Only marks the entry, since the routine may be the one now executing; `Run` destroys it later.
  if (Entry* entry = Find(id)) entry->stopped = true;
}

void RoutineRunner::StopGroup(const void* group) {
  for (const auto& entry : entries) {
    if (entry->group == group) entry->stopped = true;
  }
}

void RoutineRunner::SetPaused(RoutineId id, bool paused) {
  if (Entry* entry = Find(id)) entry->paused = paused;
}

bool RoutineRunner::IsRunning(RoutineId id) const { return Find(id) != nullptr; }

void RoutineRunner::Run(bool endOfFrame) {
  // The count is fixed first: routines started meanwhile have already run to their first wait.
  for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
    Entry& entry = *entries[i];
    if (entry.IsLive() && !entry.paused && entry.progress.wait.atEndOfFrame == endOfFrame) entry.Advance();
  }
  std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });
}

RoutineRunner::Entry* RoutineRunner::Find(RoutineId id) const {
  const auto found = std::find_if(entries.begin(), entries.end(), [id](const auto& entry) { return entry->id == id; });
  return found != entries.end() && (*found)->IsLive() ? found->get() : nullptr;
}

}  // namespace engine
