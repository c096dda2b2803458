/*
 * Turns a finger drag into a knob offset in `curDelta`, keeping a canvas stick and an optional
 * toolkit copy in step. UpdatePos runs the stick while a drag lasts; after StopDrag, OnFrame takes
 * over and eases the knob back to the middle. PlaceBase and EaseKnob do the moving, canvas node
 * first and then its copy.
 */
#include "gameplay/input/Joystick.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Viewport.h"
#include "engine/ui/canvas/CanvasRect.h"
#include "engine/ui/widgets/Widgets.h"
#include "ui/bindings/MainBindings.h"

namespace game {

namespace {

const engine::ComponentClass<Joystick> kClass("Joystick");

constexpr float kRim = 50;
/// At full travel, this share of the knob's width lies between its centre and the rim.
constexpr float kKnobInset = 0.3F;

/// The canvas has y up, the toolkit y down.
Vec2 Flipped(const Vec2& v) { return {v.x, -v.y}; }

}  // namespace

void Joystick::DeclareFields(Fields& fields) {
  fields.Require("area", area);
  fields.Require("center", center);
  fields.Add("dragSmoothSpeed", dragSmoothSpeed);
  fields.Add("backSmoothSpeed", backSmoothSpeed);
  fields.Add("isFixedPos", isFixedPos);
}

void Joystick::SetUiJoystick(const UIExport_JoystickByName& view) {
  uiRoot = view.root;
  uiKnob = view.centerImage;
  if (uiRoot) uiRoot->SetSize(area->Size());
}

// With value 100 the base radius is 150 and the knob 75 wide, so `radius` is 62.5 and `uiRadius`
// 127.5: the knob can travel past the full-speed offset.
void Joystick::SetRadius(float value) {
  const float baseRadius = value + kRim;
  const float knobSize = baseRadius / 2;
  radius = value - knobSize / 2;
  uiRadius = baseRadius - kKnobInset * knobSize;
  center->SetSize(Vec2(knobSize));
  area->SetSize(Vec2(baseRadius * 2));
  if (uiRoot) uiRoot->SetSize(area->Size());
}

void Joystick::UpdatePos(const Vec2& startPos, const Vec2& curPos) {
  isDrag = true;
  SetStartPos(startPos);
  const Vec2 drag = (curPos - startPos) / Service<engine::Viewport>().PixelsPerUnit();
  const Vec2 knob = EaseKnob(ClampLength(drag, uiRadius), dragSmoothSpeed);
  curDelta = {knob.x, 0, knob.y};
}

void Joystick::StopDrag() {
  PlaceBase(orginPos);
  isDrag = false;
}

void Joystick::OnFrame() {
  if (!isDrag) EaseKnob({}, backSmoothSpeed);
}

void Joystick::SetStartPos(const Vec2& startPos) const {
  if (!isFixedPos) PlaceBase(Service<engine::Viewport>().ScreenToCanvas(startPos));
}

// The widget is placed by its top-left corner, hence the half size taken off. On a 1000 by 2000
// viewport, canvas point (100, -300) becomes stage point (600, 1300).
void Joystick::PlaceBase(const Vec2& canvasPoint) const {
  area->node().SetPosition({canvasPoint, 0});
  if (!uiRoot || !uiRoot->Parent()) return;
  const Vec2 stagePoint = Service<engine::Viewport>().Size() / 2.0F + Flipped(canvasPoint);
  uiRoot->SetPosition(uiRoot->Parent()->PointFromStage(stagePoint - area->Size() / 2.0F));
}

// Covers a share of the remaining way per call: at speed 30 and a 1/60 s frame, half of it.
Vec2 Joystick::EaseKnob(const Vec2& target, float speed) const {
  const Vec2 knob = Lerp(Vec2(center->node().LocalPosition()), target, Time().Delta() * speed);
  center->node().SetLocalPosition({knob, 0});
  if (uiKnob) uiKnob->SetPosition(Flipped(knob) + (area->Size() - uiKnob->Size()) / 2.0F);
  return knob;
}

}  // namespace game
