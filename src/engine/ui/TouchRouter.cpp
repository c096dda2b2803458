/*
 * Converts screen points to the stage and passes touches to the canvas and the toolkit, with the
 * canvas first in line for a press. It also records whether the latest touch concerned the UI,
 * judged before a press or release is passed on, since handling it may change what is shown or
 * held. `Controls` works the other way round: it tries points on each settled control until the
 * same lookups lead back to it.
 */
#include "engine/ui/TouchRouter.h"

#include <array>
#include <optional>

#include "engine/ui/Viewport.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasButton.h"
#include "engine/ui/canvas/CanvasRect.h"
#include "engine/ui/widgets/Stage.h"

namespace engine {
namespace {

/// Where a control is tried, in fractions of its size along each axis: its middle first.
constexpr std::array kProbes{0.5F, 0.3F, 0.7F, 0.1F, 0.9F};

Vec2 OnStage(Vec2 screenPoint) { return Service<Viewport>().ScreenToStage(screenPoint); }

Node* CanvasNodeAt(Vec2 stagePoint) {
  const Canvas* canvas = Canvas::Current();
  return canvas ? canvas->NodeAt(stagePoint) : nullptr;
}

bool IsHeld(int finger) {
  const Canvas* canvas = Canvas::Current();
  return (canvas && canvas->Holds(finger)) || TheStage().Holds(finger);
}

/// A whole pixel of the screen, within an area, whose point of the stage passes the test.
template <class Test>
std::optional<Vec2> Probe(const Affine& toStage, const Area& area, const Test& reaches) {
  const Viewport& viewport = Service<Viewport>();
  for (const float y : kProbes) {
    // Up to 25 points are tried: (0.5, 0.5) first, then (0.3, 0.5), and so on along the middle row
    // before the others.
    for (const float x : kProbes) {
      // Rounded before the test, so the pixel returned is the very one that was found to reach the
      // control.
      const Vec2 pixel = glm::round(viewport.StageToScreen(toStage * area.At({x, y})));
      if (Area::OfSize(viewport.WindowSize()).Contains(pixel) && reaches(OnStage(pixel))) return pixel;
    }
  }
  return std::nullopt;
}

void ListCanvasControl(const Node& node, std::vector<ReachableControl>& controls) {
  const auto* button = node.Get<CanvasButton>();
  if (!button || !button->IsRunning() || !button->IsInteractable() || !button->IsSettled()) return;
  // Fails where another node lies on top, so a partly covered button is listed by a point that is
  // still open.
  const auto reaches = [&node](Vec2 point) { return CanvasNodeAt(point) == &node; };
  if (const auto point = Probe(CanvasRect::ToStage(node), CanvasRect::AreaOf(node), reaches)) {
    controls.push_back({node.Path(), *point});
  }
}

void ListWidgetControls(Widget& widget, std::vector<ReachableControl>& controls) {
  // Returning here leaves out the children too, whatever their own state.
  if (!widget.IsShown() || !widget.IsTouchable()) return;
  if (widget.IsControl() && widget.IsSettled()) {
    const auto reaches = [&widget](Vec2 point) {
      // The canvas is asked first, as in `Press`: whatever it has at the point hides the widget.
      return !CanvasNodeAt(point) && TheStage().WidgetAt(point) == &widget;
    };
    if (const auto point = Probe(widget.ToStage(), Area::OfSize(widget.Size()), reaches)) {
      controls.push_back({widget.Path(), *point});
    }
  }
  if (const Group* group = widget.As<Group>()) {
    for (int i = 0; i < group->ChildCount(); ++i) ListWidgetControls(group->Child(i), controls);
  }
}

}  // namespace

void TouchRouter::Press(int finger, Vec2 point) {
  // Ends whatever this finger still held, in case its last touch was never released.
  Cancel(finger);
  isTouchOnUi = IsOverUi(point);
  Canvas* canvas = Canvas::Current();
  if (!canvas || !canvas->Press(finger, OnStage(point))) TheStage().Press(finger, OnStage(point));
}

void TouchRouter::Move(int finger, Vec2 point) {
  // A held finger counts as on the UI even after it slides off everything.
  isTouchOnUi = IsHeld(finger) || IsOverUi(point);
  TheStage().Move(finger, OnStage(point));
}

void TouchRouter::Release(int finger, Vec2 point) {
  // Must come before the releases below, which end the hold that `IsHeld` looks for.
  isTouchOnUi = IsHeld(finger) || IsOverUi(point);
  if (Canvas* canvas = Canvas::Current()) canvas->Release(finger, OnStage(point));
  // Both systems are told, without asking which one held the finger.
  TheStage().Release(finger, OnStage(point));
}

void TouchRouter::Cancel(int finger) {
  if (Canvas* canvas = Canvas::Current()) canvas->Cancel(finger);
  TheStage().Cancel(finger);
}

bool TouchRouter::IsOverUi(Vec2 point) const {
  return CanvasNodeAt(OnStage(point)) || TheStage().WidgetAt(OnStage(point));
}

std::vector<ReachableControl> TouchRouter::Controls() const {
  std::vector<ReachableControl> controls;
  if (const Canvas* canvas = Canvas::Current()) {
    canvas->node().Walk([&controls](const Node& node) { ListCanvasControl(node, controls); }, Inactive::Skip);
  }
  ListWidgetControls(TheStage().Root(), controls);
  return controls;
}

}  // namespace engine
