#pragma once

#include <cstdint>
#include <map>

#include "core/Basics.h"

namespace game {

using CoroutineId = std::int64_t;
constexpr CoroutineId kNoCoroutine = -1;

/// Hosts the timed routines of whatever has no node of its own, under ids by which they are paused and removed.
class CoroutineManager final : public Component {
 public:
  /// The host, on a node that is made on first use.
  static CoroutineManager& Singleton();

  /// Runs the routine up to its first wait; it ends with `owner`. Gives `kNoCoroutine`, and never runs it, while the
  /// host's node is switched off.
  CoroutineId AddCoroutine(const Object& owner, Routine routine);

  /// An id without a routine is ignored.
  void RemoveCoroutine(CoroutineId id);
  void PauseCoroutine(CoroutineId id) { SetPaused(id, true); }
  void ResumeCoroutine(CoroutineId id) { SetPaused(id, false); }

  /// Calls back after seconds of game time; for a negative time, before it returns.
  CoroutineId DelayedCall(const Object& owner, float delayedTime, Callback callback);

 private:
  void OnDisable() override;
  void SetPaused(CoroutineId id, bool paused);

  static inline Ref<CoroutineManager> instance;

  std::map<CoroutineId, engine::RoutineId> mCoroutines;
};

}  // namespace game
