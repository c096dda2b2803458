/*
 * Keeps a map from its own ids to the engine's routine handles, so that a caller can pause or stop
 * a routine by a plain number. Starting a routine adds an entry; removing it, or disabling the
 * host, takes the entry out and stops the routine. The entry of one that ended by itself stays
 * until the next start sweeps it out.
 */
#include "core/routines/CoroutineManager.h"

#include "core/routines/IdAssginer.h"

namespace game {
namespace {

using engine::Routines;

Routine CallAfter(float seconds, Callback callback) {
  // A delay of 0 still passes through the wait; only a negative one goes straight to the callback.
  if (seconds >= 0) co_await Wait::Seconds(seconds);
  callback();
}

}  // namespace

CoroutineManager& CoroutineManager::Singleton() {
  if (!instance) instance = Node::Create("_CoroutineManager_").Add<CoroutineManager>();
  return *instance;
}

CoroutineId CoroutineManager::AddCoroutine(const Object& owner, Routine routine) {
  if (!node().IsActiveSelf()) return kNoCoroutine;
  std::erase_if(mCoroutines, [](const auto& task) { return !Routines().IsRunning(task.second); });
  const CoroutineId id = IdAssginer::getId(IdAssginer::IdType::CoroutineId);
  const engine::RoutineId started = Routines().Start(owner, std::move(routine));
  mCoroutines[id] = started;
  return id;
}

void CoroutineManager::RemoveCoroutine(CoroutineId id) {
  if (const auto task = mCoroutines.extract(id)) Routines().Stop(task.mapped());
}

CoroutineId CoroutineManager::DelayedCall(const Object& owner, float delayedTime, Callback callback) {
  return AddCoroutine(owner, CallAfter(delayedTime, std::move(callback)));
}

void CoroutineManager::OnDisable() {
  // The map is emptied before the first stop, so anything a stop sets off cannot disturb this
  // loop.
  for (const auto& task : std::exchange(mCoroutines, {})) Routines().Stop(task.second);
}

void CoroutineManager::SetPaused(CoroutineId id, bool paused) {
  const auto task = mCoroutines.find(id);
  if (task == mCoroutines.end() || !Routines().IsRunning(task->second)) {
    LogError("coroutine: {} is not exist!", id);
    return;
  }
  Routines().SetPaused(task->second, paused);
}

}  // namespace game
