/*
 * Stands between the engine's input and the game's handlers. Init makes the recognisers and routes
 * their gestures through checks for UI touches and pinches into signals, while HandleInput polls
 * mouse, zoom and keys each frame. A separate path watches touch movement on the stage and reports
 * widgets by name; it is connected only while a name is registered.
 */
#include "gameplay/input/InputManager.h"

#include <algorithm>

#include "core/routines/CoroutineManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/widgets/Stage.h"
#include "resources/pools/ResHelper.h"

namespace game {

namespace {

using engine::Gesture;
using engine::GesturePhase;

constexpr float kPinchAfterglow = 0.15F;  // The finger that lifts last must not start to steer.
constexpr float kZoomPixels = 100;
constexpr float kMaxZoom = 0.3F;

template <class Recognizer>
void Hook(const InputManager::GestureEvent& handler) {
  // A recogniser missing from the scene is skipped, and its signal then stays silent.
  if (auto* recognizer = engine::TheScene().FindComponent<Recognizer>()) recognizer->recognized.Add(handler);
}

}  // namespace

void InputManager::Init() {
  isInit = true;
  // Has to come before the hooks, which search the scene for the recognisers.
  ResHelper::InstantiateResourcesModel("gesture_input");
  Service<engine::Gestures>().SetTouchFilter(*this, [this](int, const Vec2&) { return GestureGlobalFilter(); });
  Hook<engine::DragRecognizer>({this, &InputManager::OnDrag});
  Hook<engine::PinchRecognizer>({this, &InputManager::OnPinch});
  Hook<engine::TapRecognizer>(UnlessOverUi(tapEvt));
  Hook<engine::LongPressRecognizer>(UnlessOverUi(longPressEvt));
  Hook<engine::FingerUpDetector>(UnlessOverUi(fingerUpEvt));
  Hook<engine::FingerDownDetector>(UnlessOverUi(fingerDownEvt));
}

void InputManager::SetGlobalFilter(const Object& owner, Delegate<bool()> handle) {
  filterOwner = owner;
  golalFilter = std::move(handle);
}

InputManager::GestureEvent InputManager::UnlessOverUi(const GestureSignal& signal) {
  // The signal is captured by reference, so it must be a member that lives as long as this
  // manager. Whether the touch is on the UI is asked at each gesture, not here.
  return {this, [&signal](const Gesture& gesture) {
            if (!IsTouchUI()) signal.Emit(gesture);
          }};
}

void InputManager::OnDrag(const Gesture& gesture) {
  // Decided once, at the start: a drag from the scene goes on when the finger slides over the UI,
  // and one from the UI stays ignored after leaving it.
  if (gesture.phase == GesturePhase::Started) isDrap = !IsTouchUI();
  if (!isDrap) return;
  if (gesture.phase == GesturePhase::Ended) {
    // Sent even during a pinch, so that whoever saw the drag start also learns of its end.
    drapEndEvt.Emit();
    isDrap = false;
  } else if (!isPinch) {
    drapEvt.Emit(gesture);
  }
}

void InputManager::OnPinch(const Gesture& gesture) {
  if (gesture.phase == GesturePhase::Ended) {
    CoroutineManager::Singleton().DelayedCall(*this, kPinchAfterglow, [this] { isPinch = false; });
    // Pinch handlers are not told of the end; they receive only the events before it.
    return;
  }
  isPinch = true;
  pinchEvt.Emit(gesture);
}

void InputManager::HandleInput(float deltaTime) {
  if (!isInit) return;
  PollMouse(deltaTime);
  if (!onZoom.IsEmpty()) PollZoom(deltaTime);
  PollKeys();
}

void InputManager::PollMouse(float deltaTime) const {
  const engine::Input& input = engine::TheInput();
  const engine::Switches& buttons = input.MouseButtons();
  // Three passes fix the order: reports of held buttons come first, then presses, then releases,
  // whichever buttons are involved.
  for (int button = 0; button < engine::kMouseButtonCount; ++button) {
    if (buttons.IsHeld(button)) onMouse.Emit(button, input.MousePosition(), input.MouseDelta(), deltaTime);
  }
  for (int button = 0; button < engine::kMouseButtonCount; ++button) {
    if (buttons.WentDown(button)) onMouseDown.Emit(button, input.MousePosition());
  }
  for (int button = 0; button < engine::kMouseButtonCount; ++button) {
    if (buttons.WentUp(button)) onMouseUp.Emit(button, input.MousePosition());
  }
}

void InputManager::PollZoom(float deltaTime) {
  const std::span<const engine::Touch> touches = engine::TheInput().Touches();
  if (touches.size() != 2) {
    oldDistance = 0;
  } else if (touches[0].HasMoved() || touches[1].HasMoved()) {
    const float newDistance = Distance(touches[0].position, touches[1].position);
    // Fingers that move from 120 to 140 pixels apart give 20 / 100 = 0.2; from 140 to 200 would
    // give 0.6 and is capped at 0.3.
    scrollValue = std::clamp((newDistance - oldDistance) / kZoomPixels, -kMaxZoom, kMaxZoom);
    oldDistance = newDistance;
  }
  onZoom.Emit(scrollValue, deltaTime);
}

void InputManager::PollKeys() const {
  const engine::Switches& keys = engine::TheInput().Keys();
  // The loop condition spares the scan of all keys in frames without a press. Presses are reported
  // before held keys, the reverse of the mouse.
  for (int key = 0; key < engine::kKeyCount && keys.AnyWentDown(); ++key) {
    if (keys.WentDown(key)) onKeyDown.Emit(static_cast<engine::Key>(key));
  }
  for (int key = 0; key < engine::kKeyCount && keys.IsAnyHeld(); ++key) {
    if (keys.IsHeld(key)) onKey.Emit(static_cast<engine::Key>(key));
  }
}

void InputManager::RegisterUITouchMoveHandle(std::string_view name, const OnUITouchCallBack& handle) {
  // The stage is hooked with the first name and unhooked with the last, so an empty list must mean
  // that no hook exists.
  if (uiNameKeyWords.empty()) engine::TheStage().Root().onTouchMove.Add({this, &InputManager::handleUITouch});
  auto found = std::ranges::find(uiNameKeyWords, name, &KeyWord::name);
  // Registration compares whole names, while handleUITouch looks for the name within a widget's.
  // The iterator is taken from insert because growth may move the elements.
  if (found == uiNameKeyWords.end()) found = uiNameKeyWords.insert(found, {std::string(name), {}});
  found->handlers.Add(handle);
}

void InputManager::UnRegisterUITouchMoveHandle(std::string_view name, const OnUITouchCallBack& handle) {
  const auto found = std::ranges::find(uiNameKeyWords, name, &KeyWord::name);
  if (found == uiNameKeyWords.end()) return;
  found->handlers.Remove(handle);
  if (found->handlers.IsEmpty()) uiNameKeyWords.erase(found);
  if (!uiNameKeyWords.empty()) return;
  engine::TheStage().Root().onTouchMove.RemoveOwnedBy(*this);
  // Forgotten so that a later registration can report the same widget again.
  OldTouchObj = nullptr;
}

void InputManager::RegisterTouchFollow(engine::Widget& ui) {
  if (!uiFollowObj) engine::TheStage().Root().AddChild(ui);
  uiFollowObj = ui;
}

void InputManager::handleUITouch(const engine::WidgetTouch& touch) {
  // Done before the early return, so the widget follows the finger even where there is nothing to
  // report.
  if (uiFollowObj) uiFollowObj->SetPosition(touch.point);
  engine::Widget* target = GetUITouchTarget();
  if (!target || target == OldTouchObj.Get()) return;
  const std::vector<KeyWord> keyWords = uiNameKeyWords;  // A handler may unregister.
  for (const KeyWord& keyWord : keyWords) {
    // A widget that matches no name leaves OldTouchObj alone. With "slot" registered, sliding from
    // "slot_1" to "panel" and back reports "slot_1" once.
    if (target->Name().find(keyWord.name) == std::string::npos) continue;
    keyWord.handlers.Emit(*target);
    OldTouchObj = target;
  }
}

void InputManager::SendMouseDown(const Vec2& pos) const {
  if (onMouseDown.IsEmpty()) LogError("onMouseDown is null");
  onMouseDown.Emit(0, pos);
}

engine::Widget* InputManager::GetUITouchTarget() { return engine::TheStage().TouchTarget(); }

bool InputManager::IsTouchUI() { return Service<engine::TouchRouter>().IsTouchOnUi(); }

}  // namespace game
