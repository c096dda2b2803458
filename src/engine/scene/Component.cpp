/*
 * Runs a component's life from waking to destruction. Wake, SetEnabled and Retire set flags, and
 * Refresh compares them with `running` to call OnEnable or OnDisable on a change only.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Scene.h"

namespace engine {

std::string_view Component::ClassName() const { return ComponentClassName(typeid(*this)); }

void Component::SetEnabled(bool value) {
  enabled = value;
  if (host) Refresh();
}

void Component::DestroyNow() {
  Retire();
  auto& all = host->components;
  const auto place = std::find_if(all.begin(), all.end(), [this](const auto& each) { return each.get() == this; });
  // Holds the component until the function returns, so that it is destroyed after it has left the
  // list.
  const std::unique_ptr<Component> self = std::move(*place);
  all.erase(place);
}

TweenId Component::After(float seconds, Callback callback) {
  return Tween().Delay(*this, seconds, std::move(callback)).On(*host);
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!host->IsActive()) return kNoRoutine;
  hasRoutines = true;
  return Routines().Start(*this, std::move(routine), this);
}

// Started without a group, so StopRoutines does not reach it.
RoutineId Component::StartTask(Routine routine) { return Routines().Start(*this, std::move(routine)); }

void Component::StopRoutines() {
  if (std::exchange(hasRoutines, false)) Routines().StopGroup(this);
}

void Component::Wake() {
  if (awake || retired || !host->IsActive()) return;
  awake = true;
  Guarded([this] { OnWake(); });
}

void Component::Refresh() {
  if (!host->IsActive()) StopRoutines();
  const bool wanted = awake && enabled && !retired && host->IsActive();
  if (wanted == running) return;
  // Set before the callback, so that a nested Refresh sees the new state.
  running = wanted;
  if (running) TheScene().Enlist(*this);
  Guarded([this] { running ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  // Marked first, so that Refresh turns the component off before OnDestroy and a second call does
  // nothing.
  if (std::exchange(retired, true)) return;
  Refresh();
  if (awake) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
