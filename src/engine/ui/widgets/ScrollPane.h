#pragma once

#include "engine/base/EnumNames.h"
#include "engine/ui/widgets/Widget.h"

namespace engine {

enum class ScrollAxis { Horizontal, Vertical };

constexpr auto EnumNames(ScrollAxis /*tag*/) {
  using enum ScrollAxis;
  return std::to_array<EnumName<ScrollAxis>>({{"horizontal", Horizontal}, {"vertical", Vertical}});
}

/// Slides a group's children along one axis, by code or under a finger.
class ScrollPane final : public Object {
 public:
  ScrollPane(Group& group, ScrollAxis axis) : group(group), axis(axis) {}

  /// How much of the content lies before the view. It stops at the content's ends or, when looping, wraps around.
  float Position() const { return position; }
  void SetPosition(float value);

  /// The step of a slot reel: scrolls on by `y` at once.
  void Test(float /*x*/, float y) { SetPosition(position + y); }

  /// Whether a finger can scroll it.
  void SetTouchEffect(bool value) { touchEffect = value; }

  /// The index of its axis in a `Vec2`.
  int Axis() const { return static_cast<int>(axis); }
  float ViewLength() const;
  void SetContent(float length, bool isLooping);
  Vec2 ContentShift() const;

  /// Whether a finger would move it now.
  bool CanBeDragged() const { return touchEffect && (loops || contentLength > ViewLength()); }
  void HandleTouch(TouchPhase phase, WidgetTouch& touch);

 private:
  void Coast();

  Group& group;
  ScrollAxis axis;
  float position = 0;
  float contentLength = 0;
  float speed = 0;  ///< Of the finger's last move, in units a second.
  double lastMoveTime = 0;
  bool loops = false;
  bool touchEffect = true;
  bool isDragged = false;
};

}  // namespace engine
