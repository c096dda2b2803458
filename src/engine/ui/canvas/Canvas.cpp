/*
 * Walks the canvas's node tree to draw it, to find the node under a touch and to time how long
 * popup buttons have been in view. Drawing goes parent first, then children in order; picking goes
 * the opposite way, so a touch lands on what is drawn on top. `Press` records a grip for the
 * finger, and `Release` or `Cancel` ends it. `Watch` feeds the sightings that `Press` consults
 * through `IsSettled`.
 */
#include "engine/ui/canvas/Canvas.h"

#include <algorithm>

#include "engine/base/GameClock.h"
#include "engine/scene/ComponentClass.h"
#include "engine/ui/Viewport.h"
#include "engine/ui/canvas/CanvasButton.h"
#include "engine/ui/canvas/CanvasImage.h"
#include "engine/ui/canvas/CanvasModel.h"
#include "engine/ui/canvas/CanvasRect.h"
#include "engine/ui/canvas/CanvasText.h"
#include "engine/ui/canvas/Popup.h"
#include "engine/ui/canvas/TouchBlocker.h"
#include "engine/ui/draw/Painter.h"

namespace engine {
namespace {

const ComponentClass<Canvas> kClass("Canvas");
const ComponentClass<CanvasImage> kImageClass("CanvasImage");
const ComponentClass<CanvasText> kTextClass("CanvasText");
const ComponentClass<TouchBlocker> kBlockerClass("TouchBlocker");
const ComponentClass<Popup> kPopupClass("Popup");

struct LatestCanvas {
  Ref<Canvas> canvas;
};

// Keeps components that are not running from drawing or taking touches. `CanvasRect` is read with
// plain `Get` instead, so its size, alpha and clip count regardless.
template <class T>
T* Running(const Node& node) {
  T* component = node.Get<T>();
  return component && component->IsRunning() ? component : nullptr;
}

/// `stage` maps the stage to the window, and carries what the nodes above have done to the look of this one.
void DrawNode(Painter& painter, Pen stage, Node& node) {
  const Affine toStage = CanvasRect::ToStage(node);
  const auto* rect = node.Get<CanvasRect>();
  if (rect) stage.alpha *= rect->Alpha();
  if (stage.alpha <= 0) return;
  if (const auto* button = Running<CanvasButton>(node)) {
    // `toStage` is already absolute, so node transforms must not pile up in `stage`; the press
    // scale does. At 0.92, a child 100 units from the button's origin is drawn 92 away.
    stage.toWindow = stage.toWindow * Affine::Scaling(button->PressScale(), toStage.origin);
    stage.grey |= !button->IsInteractable();
  }

  const Pen pen = stage.Within(toStage);
  const Area area = CanvasRect::AreaOf(node);
  // Lives until the call returns, so the clip also covers the children drawn below.
  std::optional<Painter::ClipScope> clip;
  if (rect && rect->Clips()) clip.emplace(painter, pen, area);
  if (const auto* image = Running<CanvasImage>(node)) painter.DrawPicture(pen, area, image->Look());
  if (auto* text = Running<CanvasText>(node)) painter.DrawText(pen, area, text->Block());
  if (Running<CanvasModel>(node)) {
    // The pen starts at the canvas's origin, the centre of the stage, not at this node: (375, 667)
    // on a stage of 750 by 1334.
    painter.DrawModel(stage.Within(Affine::Moving(Service<Viewport>().Size() * 0.5F)), node);
  }
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i).IsActive()) DrawNode(painter, stage, node.Child(i));
  }
}

// Unlike `DrawNode`, this goes on below an alpha of 0, so an invisible button is still watched and
// gathered.
void WatchNode(Node& node, float alpha, std::int64_t frame, float seconds, std::vector<CanvasButton*>& buttons) {
  if (const auto* rect = node.Get<CanvasRect>()) alpha *= rect->Alpha();
  if (auto* button = Running<CanvasButton>(node)) {
    button->Sight().Watch(frame, alpha, CanvasRect::ToStage(node).origin, seconds);
    buttons.push_back(button);
  }
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i).IsActive()) WatchNode(node.Child(i), alpha, frame, seconds, buttons);
  }
}

/// A popup's buttons wait for the last of them to arrive. One that is greyed out takes no touch anyway.
void WatchPopup(Popup& popup, float alpha, std::int64_t frame, float seconds) {
  std::vector<CanvasButton*> buttons;
  WatchNode(popup.node(), alpha, frame, seconds, buttons);
  // An empty list passes, so a popup without running buttons settles the first time it is watched.
  const bool isSettled = std::ranges::all_of(buttons, [frame](const CanvasButton* button) {
    return !button->IsInteractable() || button->Sight().IsSettled(frame);
  });
  if (isSettled) popup.MarkSettled();
}

/// Only what lies in a popup is watched; the rest of the canvas takes touches as soon as it shows.
void FindPopups(Node& node, float alpha, std::int64_t frame, float seconds) {
  // `alpha` leaves out the popup's own share, because `WatchNode` starts at the same node and
  // multiplies it in. Taken twice, 0.5 would count as 0.25.
  if (auto* popup = Running<Popup>(node)) return WatchPopup(*popup, alpha, frame, seconds);
  if (const auto* rect = node.Get<CanvasRect>()) alpha *= rect->Alpha();
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i).IsActive()) FindPopups(node.Child(i), alpha, frame, seconds);
  }
}

bool Covers(const Node& node, Vec2 point) {
  return CanvasRect::AreaOf(node).Contains(CanvasRect::ToStage(node).Unapply(point));
}

// A clipping node turns the point away for its whole subtree. Without clipping, a child can be hit
// outside its parent's rectangle. Alpha plays no part.
Node* Pick(Node& node, Vec2 point) {
  if (!node.IsActive()) return nullptr;
  if (const auto* rect = node.Get<CanvasRect>(); rect && rect->Clips() && !Covers(node, point)) return nullptr;
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    if (Node* found = Pick(node.Child(i), point)) return found;
  }
  const bool takesTouches = Running<CanvasButton>(node) || Running<TouchBlocker>(node);
  return takesTouches && Covers(node, point) ? &node : nullptr;
}

}  // namespace

const Popup* Popup::Around(const Node& node) {
  for (const Node* each = &node; each; each = each->Parent()) {
    if (const Popup* popup = Running<Popup>(*each)) return popup;
  }
  return nullptr;
}

// The last canvas to wake is the sole candidate: if it is not running, an earlier one is not
// looked for.
Canvas* Canvas::Current() {
  Canvas* canvas = Service<LatestCanvas>().canvas.Get();
  return canvas && canvas->IsRunning() ? canvas : nullptr;
}

void Canvas::OnWake() {
  Service<LatestCanvas>().canvas = this;
  Service<Viewport>().onResize.Add({this, [this] { CanvasRect::LayOut(node()); }});
}

void Canvas::Draw(Painter& painter, const Pen& pen) const { DrawNode(painter, pen, node()); }

void Canvas::Watch(float seconds) { FindPopups(node(), 1, Time().Frame(), seconds); }

Node* Canvas::NodeAt(Vec2 point) const { return Pick(node(), point); }

// A grip whose node reference is empty counts as none, though it stays listed until `Cancel`
// erases it. The pointer leads into `grips`, so it must not outlive a change to the list.
const Canvas::Grip* Canvas::FindGrip(int finger) const {
  const auto grip = std::ranges::find(grips, finger, &Grip::finger);
  return grip != grips.end() && grip->node ? &*grip : nullptr;
}

bool Canvas::Holds(int finger) const {
  const Grip* grip = FindGrip(finger);
  return grip && grip->node->IsActive();
}

// A greyed or unsettled button, like a blocker, still gets a grip but with no button in it, so the
// touch is swallowed and its release clicks nothing.
bool Canvas::Press(int finger, Vec2 point) {
  Node* target = NodeAt(point);
  if (!target) return false;
  auto* button = Running<CanvasButton>(*target);
  if (button && (!button->IsInteractable() || !button->IsSettled())) button = nullptr;
  grips.push_back({finger, point, target, button});
  if (button) button->SetHeld(true);
  return true;
}

// The click needs either the same button under the finger or a short move from the start. Moving
// 10 units clicks even if the button has slid off; moving 40 clicks only if the button is still
// the topmost node there.
void Canvas::Release(int finger, Vec2 point) {
  const Grip* grip = FindGrip(finger);
  const CanvasButton* button = grip ? grip->button.Get() : nullptr;
  // A button that slides away under a resting finger still gets its click.
  const bool isClick = button && button->IsRunning() && button->IsInteractable() &&
                       (NodeAt(point) == &button->node() || Distance(point, grip->start) <= kTouchSlop);
  // Erases what `grip` points to, so the click is decided above. Handlers then run with this
  // finger's press already over.
  Cancel(finger);
  if (isClick) button->Click();
}

void Canvas::Cancel(int finger) {
  if (const Grip* grip = FindGrip(finger); grip && grip->button) grip->button->SetHeld(false);
  std::erase_if(grips, [finger](const Grip& grip) { return grip.finger == finger; });
}

}  // namespace engine
