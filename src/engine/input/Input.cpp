/*
 * Turns the queue of posted events into the touches, switches and mouse position that hold for one
 * frame. RunFrame first clears what lasted only for the frame before, then applies events in the
 * order they came, and last hands the touches to the gesture recognisers. It stops at the first
 * event that would hide a change not yet seen by a frame, and leaves the rest queued.
 */
#include "engine/input/Input.h"

#include "engine/base/GameClock.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/widgets/Stage.h"

namespace engine {

namespace {

using Kind = InputEvent::Kind;

void PressModelAt(const Vec2& position) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Ray ray = camera->ScreenRay(position);
  Service<Physics>().PressAlong(ray.origin, ray.origin + ray.direction * camera->farthest);
}

}  // namespace

void Switches::BeginFrame() {
  down.reset();
  up.reset();
}

void Switches::Set(int index, bool isDown) {
  // A repeated key-down while the key is held changes nothing, so WentDown holds only in the first
  // frame of a long press.
  if (IsHeld(index) == isDown) return;
  held.set(static_cast<std::size_t>(index), isDown);
  (isDown ? down : up).set(static_cast<std::size_t>(index));
}

void Input::RunFrame() {
  keys.BeginFrame();
  buttons.BeginFrame();
  previousMouse = mouse;
  // A lifted touch goes only now, before the queue is read, which frees its finger to land again.
  std::erase_if(touches, [](const Touch& touch) { return touch.ended; });
  for (Touch& touch : touches) {
    touch.began = false;
    touch.previous = touch.position;
  }

  std::size_t taken = 0;
  while (taken < queue.size() && !MustWait(queue[taken])) {
    // Moved out and counted before it is applied, because a handler may Post and so reallocate the
    // queue.
    const InputEvent event = std::move(queue[taken++]);
    Guarded([&] { Apply(event); });
  }
  queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(taken));

  Service<Gestures>().RunFrame(touches);
}

/// A click can be quicker than a frame. Its second half, and all that follows, then waits for the next one.
bool Input::MustWait(const InputEvent& event) {
  // Press, Release, Press of finger 0 in one queue take three frames: the release waits while
  // `began` is set, the second press while `ended` is. For other kinds the index may be a key or a
  // button, and the touch found here goes unused.
  const Touch* touch = FindTouch(event.index);
  switch (event.kind) {
    case Kind::Press: return touch && touch->ended;
    case Kind::Release: return touch && touch->began;
    case Kind::CancelTouches:
      return std::any_of(touches.begin(), touches.end(), [](const Touch& each) { return each.began; });
    default: return false;
  }
}

void Input::Apply(const InputEvent& event) {
  switch (event.kind) {
    case Kind::Press: Press(event.index, event.position); break;
    case Kind::Move: Move(event.index, event.position); break;
    case Kind::Release: Release(event.index, event.position); break;
    case Kind::CancelTouches: CancelTouches(); break;
    case Kind::MouseMove: mouse = event.position; break;
    case Kind::ButtonDown: buttons.Set(event.index, true); break;
    case Kind::ButtonUp: buttons.Set(event.index, false); break;
    case Kind::KeyDown: PressKey(static_cast<Key>(event.index)); break;
    case Kind::KeyUp: keys.Set(event.index, false); break;
    case Kind::Text: TheStage().TypeText(event.text); break;
  }
}

void Input::Press(int finger, const Vec2& position) {
  if (FindTouch(finger)) return;
  Touch& touch = touches.emplace_back(Touch{finger, position, position, position, Time().Realtime()});
  Service<TouchRouter>().Press(finger, position);
  touch.accepted = Service<Gestures>().Accepts(touch);
  PressModelAt(position);
}

void Input::Move(int finger, const Vec2& position) {
  Touch* touch = FindTouch(finger);
  if (!touch || touch->ended) return;
  touch->position = position;
  Service<TouchRouter>().Move(finger, position);
}

void Input::Release(int finger, const Vec2& position) {
  Touch* touch = FindTouch(finger);
  if (!touch || touch->ended) return;
  touch->position = position;
  touch->ended = true;
  Service<TouchRouter>().Release(finger, position);
}

void Input::CancelTouches() {
  for (Touch& touch : touches) {
    // A finger already released in this frame is skipped, so the router gets no cancel after its
    // release.
    if (!std::exchange(touch.ended, true)) Service<TouchRouter>().Cancel(touch.finger);
  }
}

void Input::PressKey(Key key) {
  Stage& stage = TheStage();
  // While text is typed, key-downs set no switch. KeyUp still does, so a key held since before the
  // typing does not stay held.
  if (!stage.IsTyping()) {
    keys.Set(static_cast<int>(key), true);
  } else if (key == Key::Backspace) {
    stage.EraseBack();
  } else if (key == Key::Enter || key == Key::Escape) {
    stage.EndTyping();
  }
}

Touch* Input::FindTouch(int finger) {
  const auto found =
      std::find_if(touches.begin(), touches.end(), [finger](const Touch& touch) { return touch.finger == finger; });
  // Points into the vector, so it is good only until a touch is added or erased.
  return found == touches.end() ? nullptr : &*found;
}

}  // namespace engine
