#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Basics.h"
#include "core/Singleton.h"
#include "engine/input/Gestures.h"

namespace engine {
class Widget;
struct WidgetTouch;
}  // namespace engine

namespace game {

/// Turns touches into the callbacks that play needs, leaving out those that belong to the UI, and polls the mouse, the
/// keys and a two-finger zoom for whoever wants them.
class InputManager final : public SingletonTemplate<InputManager> {
 public:
  using GestureEvent = Handler<const engine::Gesture&>;
  using SceneDragEvent = GestureEvent;
  using ScenePinchEvent = GestureEvent;
  using SceneTapEvent = GestureEvent;
  using SceneLongPressEvent = GestureEvent;
  using MouseDownCallback = Handler<int, Vec2>;           ///< The button, and the pointer's screen point.
  using MouseCallback = Handler<int, Vec2, Vec2, float>;  ///< The same, its movement, and the frame time.
  using MouseUpCallback = MouseDownCallback;
  using KeyCallback = Handler<engine::Key>;
  using KeyDownCallback = KeyCallback;
  using ZoomCallback = Handler<float, float>;  ///< The zoom, and the frame time.
  using OnUITouchCallBack = Handler<engine::Widget&>;

  /// Makes the recognisers and hooks them up.
  void Init();
  /// The frame's poll.
  void HandleInput(float deltaTime);

  /// A touch that the filter refuses is seen by nobody. The last filter given decides, while its owner lives.
  void SetGlobalFilter(const Object& owner, Delegate<bool()> handle);

  // Each of these handlers is held once, however often it is registered.

  /// The start and the updates of a drag that began off the UI, except during a pinch.
  void RegisterSceneDragHandle(const SceneDragEvent& handle) { Renew(drapEvt, handle); }
  void UnRegisterSceneDragHandle(const SceneDragEvent& handle) { drapEvt.Remove(handle); }
  /// The end of such a drag, wherever the finger lifts.
  void RegisterSceneDragEndHandle(const Handler<>& handle) { Renew(drapEndEvt, handle); }
  void UnRegisterSceneDragEndHandle(const Handler<>& handle) { drapEndEvt.Remove(handle); }
  void RegisterSceneTapHandle(const SceneTapEvent& handle) { Renew(tapEvt, handle); }
  void UnRegisterSceneTapHandle(const SceneTapEvent& handle) { tapEvt.Remove(handle); }
  void RegisterSceneLongPressHandle(const SceneLongPressEvent& handle) { Renew(longPressEvt, handle); }
  void UnRegisterSceneLongPressHandle(const SceneLongPressEvent& handle) { longPressEvt.Remove(handle); }

  // These run as often as they were registered.

  void RegisterScenePinchHandle(const ScenePinchEvent& handle) { pinchEvt.Add(handle); }
  void UnRegisterScenePinchHandle(const ScenePinchEvent& handle) { pinchEvt.Remove(handle); }
  void RegisterFingerUpHandle(const GestureEvent& handle) { fingerUpEvt.Add(handle); }
  void UnRegisterFingerUpHandle(const GestureEvent& handle) { fingerUpEvt.Remove(handle); }
  void RegisterFingerDownHandle(const GestureEvent& handle) { fingerDownEvt.Add(handle); }
  void UnRegisterFingerDownHandle(const GestureEvent& handle) { fingerDownEvt.Remove(handle); }
  void RegisterMouseDownHandle(const MouseDownCallback& handle) { onMouseDown.Add(handle); }
  void UnRegisterMouseDownHandle(const MouseDownCallback& handle) { onMouseDown.Remove(handle); }
  void RegisterMouseHandle(const MouseCallback& handle) { onMouse.Add(handle); }
  void UnRegisterMouseHandle(const MouseCallback& handle) { onMouse.Remove(handle); }
  void RegisterMouseUpHandle(const MouseUpCallback& handle) { onMouseUp.Add(handle); }
  void UnRegisterMouseUpHandle(const MouseUpCallback& handle) { onMouseUp.Remove(handle); }
  void RegisterKeyHandle(const KeyCallback& handle) { onKey.Add(handle); }
  void UnRegisterKeyHandle(const KeyCallback& handle) { onKey.Remove(handle); }
  void RegisterKeyDownHandle(const KeyDownCallback& handle) { onKeyDown.Add(handle); }
  void UnRegisterKeyDownHandle(const KeyDownCallback& handle) { onKeyDown.Remove(handle); }
  void RegisterZoomHandle(const ZoomCallback& handle) { onZoom.Add(handle); }
  void UnRegisterZoomHandle(const ZoomCallback& handle) { onZoom.Remove(handle); }

  /// Reports each widget that a finger slides onto whose name contains `name`.
  void RegisterUITouchMoveHandle(std::string_view name, const OnUITouchCallBack& handle);
  void UnRegisterUITouchMoveHandle(std::string_view name, const OnUITouchCallBack& handle);
  /// Keeps a widget under the finger for as long as any of those handlers is registered.
  void RegisterTouchFollow(engine::Widget& ui);
  void UnRegisterTouchFollow() { uiFollowObj = nullptr; }

  /// Reports a press of the left button that never happened.
  void SendMouseDown(const Vec2& pos) const;
  static Vec2 MousePosition() { return engine::TheInput().MousePosition(); }
  static engine::Widget* GetUITouchTarget();
  static bool IsTouchUI();

 private:
  using GestureSignal = Signal<const engine::Gesture&>;

  struct KeyWord {
    std::string name;
    Signal<engine::Widget&> handlers;
  };

  template <class... Args>
  static void Renew(Signal<Args...>& signal, const Handler<Args...>& handle) {
    signal.Remove(handle);
    signal.Add(handle);
  }

  bool GestureGlobalFilter() const { return !filterOwner || golalFilter(); }
  GestureEvent UnlessOverUi(const GestureSignal& signal);
  void OnDrag(const engine::Gesture& gesture);
  void OnPinch(const engine::Gesture& gesture);
  void PollMouse(float deltaTime) const;
  void PollZoom(float deltaTime);
  void PollKeys() const;
  void handleUITouch(const engine::WidgetTouch& touch);

  bool isInit = false;
  Ref<const Object> filterOwner;
  Delegate<bool()> golalFilter;

  GestureSignal drapEvt;
  Signal<> drapEndEvt;
  GestureSignal pinchEvt;
  GestureSignal tapEvt;
  GestureSignal longPressEvt;
  GestureSignal fingerUpEvt;
  GestureSignal fingerDownEvt;
  bool isDrap = false;   ///< The drag under way began off the UI.
  bool isPinch = false;  ///< A pinch is under way, or has only just ended.

  Signal<int, Vec2> onMouseDown;
  Signal<int, Vec2, Vec2, float> onMouse;
  Signal<int, Vec2> onMouseUp;
  Signal<engine::Key> onKey;
  Signal<engine::Key> onKeyDown;
  Signal<float, float> onZoom;
  float oldDistance = 0;  ///< Pixels between the two fingers of a zoom.
  float scrollValue = 0;

  std::vector<KeyWord> uiNameKeyWords;
  Ref<engine::Widget> OldTouchObj;  ///< The widget that was reported last.
  Ref<engine::Widget> uiFollowObj;
};

}  // namespace game
