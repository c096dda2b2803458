#pragma once

#include "core/Basics.h"

namespace engine {
class CanvasRect;
class Widget;
}  // namespace engine

namespace game {

struct UIExport_JoystickByName;

/// The on-screen stick. It jumps under the finger, and its knob trails the drag. Lengths are design units.
class Joystick final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// Has the HUD's view of the stick mirror this one.
  void SetUiJoystick(const UIExport_JoystickByName& view);
  /// Sizes the base, the knob and their travel.
  void SetRadius(float value);

  /// One step of a drag between two screen points.
  void UpdatePos(const Vec2& startPos, const Vec2& curPos);
  /// Sends the base home and lets the knob spring back. `curDelta` keeps its value.
  void StopDrag();

  Vec3 curDelta;       ///< The knob's offset, laid on the ground: up the screen is +z.
  float radius = 100;  ///< The offset that means full speed.

 private:
  void OnStart() override { orginPos = node().Position(); }
  void OnFrame() override;

  void SetStartPos(const Vec2& startPos) const;
  void PlaceBase(const Vec2& canvasPoint) const;
  Vec2 EaseKnob(const Vec2& target, float speed) const;

  Ref<engine::CanvasRect> area;    ///< The base.
  Ref<engine::CanvasRect> center;  ///< The knob, a child of the base.
  Ref<engine::Widget> uiRoot;
  Ref<engine::Widget> uiKnob;
  Vec2 orginPos;
  float uiRadius = 110;  ///< The knob goes no further.
  float dragSmoothSpeed = 30;
  float backSmoothSpeed = 30;
  bool isFixedPos = false;  ///< The base stays at home.
  bool isDrag = false;
};

}  // namespace game
