/*
 * Keeps a position along one axis and tells the group when it changes. Code, drags and coasting
 * all go through SetPosition, which wraps or clamps first. HandleTouch measures the finger's speed
 * during a drag, and Coast turns it into a tween that the next press cancels.
 */
#include "engine/ui/widgets/ScrollPane.h"

#include "engine/base/GameClock.h"
#include "engine/ui/Viewport.h"
#include "engine/ui/widgets/Group.h"

namespace engine {
namespace {

constexpr float kCoastSeconds = 0.6F;
/// A finger that rested for longer than this before it lifted throws nothing.
constexpr double kLongestThrowPause = 0.1;

}  // namespace

void ScrollPane::SetPosition(float value) {
  if (loops && contentLength > 0) {
    // Rounding down wraps negative values too: with a length of 300, -50 becomes -50 + 300 = 250.
    value -= contentLength * std::floor(value / contentLength);
  } else {
    // Content shorter than the view stays at 0.
    value = std::clamp(value, 0.0F, std::max(contentLength - ViewLength(), 0.0F));
  }
  if (value == position) return;
  position = value;
  group.OnScrolled();
}

float ScrollPane::ViewLength() const { return group.Size()[Axis()]; }

void ScrollPane::SetContent(float length, bool isLooping) {
  contentLength = length;
  loops = isLooping;
  // Shorter content may leave the old position past its end, so it is limited again.
  SetPosition(position);
}

Vec2 ScrollPane::ContentShift() const { return axis == ScrollAxis::Vertical ? Vec2(0, -position) : Vec2(-position, 0); }

void ScrollPane::HandleTouch(TouchPhase phase, WidgetTouch& touch) {
  if (phase != TouchPhase::Move) {
    // A press stops a coast under way, and a lift starts one only after a drag.
    WidgetTween().CancelOn(*this);
    if (std::exchange(isDragged, false)) Coast();
    return;
  }
  isDragged |= CanBeDragged() && std::abs((touch.point - touch.start)[Axis()]) > kTouchSlop;
  if (!isDragged) return;
  touch.mayClick = false;
  // Old point minus new, so the content follows the finger. Both are converted first, which gives
  // the step in the group's own units.
  const float step = (group.PointFromStage(touch.point - touch.step) - group.PointFromStage(touch.point))[Axis()];
  // The lower bound keeps a very short frame from blowing up the speed.
  speed = step / std::max(Time().UnscaledDelta(), kFixedStep);
  lastMoveTime = Time().Realtime();
  SetPosition(position + step);
}

void ScrollPane::Coast() {
  if (Time().Realtime() - lastMoveTime > kLongestThrowPause) return;
  // An even slowdown from the finger's speed covers half of what that speed would.
  const float end = position + speed * kCoastSeconds * 0.5F;
  // At a speed of 500 the end lies 500 * 0.6 * 0.5 = 150 units on; SetPosition wraps or clamps
  // each step.
  WidgetTween().Value(*this, position, end, kCoastSeconds, [this](float value) { SetPosition(value); });
}

}  // namespace engine
