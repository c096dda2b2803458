#pragma once

#include <cstdint>
#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace engine {

class Actions;
class Collider;
class Collider2D;
class Fields;

/// A piece of behaviour on a node. Content can place a class once it is registered with `ComponentClass`.
class Component : public Object {
 public:
  /// Not usable in the constructor.
  Node& node() const { return *host; }

  /// The name that the class was registered under, or empty.
  std::string_view ClassName() const;

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);

  /// Enabled, and on an active node: between `OnEnable` and `OnDisable`.
  bool IsRunning() const { return running; }

  /// Removes the component from its node at once. Not from inside one of its own calls.
  void DestroyNow();

  /// Names the members that content may set.
  virtual void DeclareFields(Fields& /*fields*/) {}

  /// Names the handlers that content may wire a button to.
  virtual void DeclareActions(Actions& /*actions*/) {}

  /// Calls back after a time, unless the component has gone or the tweens on its node were cancelled.
  TweenId After(float seconds, Callback callback);

  /// Runs a routine up to its first wait. It ends when the node is deactivated, and never starts on an inactive one.
  RoutineId StartRoutine(Routine routine);

  /// Runs a routine that carries on while the node is inactive, and ends only with the component.
  RoutineId StartTask(Routine routine);

  /// Ends all that `StartRoutine` started.
  void StopRoutines();

  // Notices from other systems, sent with `Notify`. A disabled component gets them too.

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}
  virtual void OnContact2D(Collider2D& /*other*/) {}
  virtual void OnPointerDown() {}
  virtual void OnClipEvent(std::string_view /*name*/, int /*value*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

 protected:
  /// Once, when the node first becomes active. All that becomes active together wakes before any of it is enabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}

  /// Once, before the first step or frame after the first `OnEnable`.
  virtual void OnStart() {}
  virtual void OnDisable() {}

  /// Only for a component that woke. The doomed subtree is still whole.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Scene;
  friend class Template;

  enum Phase : std::uint8_t { kStep = 1, kFrame = 2, kLateFrame = 4 };

  // A class that does not override one of these is called once, and never again.
  virtual void OnStep() { phases &= ~kStep; }
  virtual void OnFrame() { phases &= ~kFrame; }
  virtual void OnLateFrame() { phases &= ~kLateFrame; }

  void Wake();
  void Refresh();
  void Retire();

  Node* host = nullptr;
  std::uint8_t phases = kStep | kFrame | kLateFrame;  ///< The phases that the class may want.
  std::uint8_t listed = 0;                            ///< The phases whose lists hold it now.
  bool enabled = true;
  bool awake = false;
  bool running = false;
  bool started = false;
  bool retired = false;
  bool hasRoutines = false;
};

/// Calls `notice(component)` for each component of a node for as long as the node is active; an exception is a fault.
template <class Notice>
void Notify(Node& node, const Notice& notice) {
  for (int i = 0; i < node.ComponentCount() && node.IsActive(); ++i) Guarded([&] { notice(node.ComponentAt(i)); });
}

}  // namespace engine
