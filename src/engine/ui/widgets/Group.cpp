/*
 * Keeps a widget's children in drawing order and passes resizing, stage changes, painting and hit
 * tests down to them. Adding or removing a child updates the list and the parent pointer first,
 * then arranges, and changes the child's stage state last, because handlers of that may move
 * widgets again. Painting walks the list forwards and picking walks it backwards, so the frontmost
 * child gets a touch first. For a popup, `WatchPopup` records which controls have been seen, and
 * `HasSeen` answers from that record.
 */
#include "engine/ui/widgets/Group.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/GameClock.h"
#include "engine/scene/Fields.h"
#include "engine/ui/draw/Painter.h"

namespace engine {
namespace {

// Takes raw and owning pointers alike. Of several items with one name the first is found; with
// none the result is null.
template <class Pointer>
auto* Named(const std::vector<Pointer>& items, std::string_view name) {
  const auto found = std::ranges::find_if(items, [name](const Pointer& each) { return each->Name() == name; });
  return found == items.end() ? nullptr : std::to_address(*found);
}

}  // namespace

void Group::AddChild(Widget& child) {
  // Starts at this group itself, so adding a group to itself is refused as well as adding one of
  // its ancestors.
  for (const Widget* above = this; above; above = above->parent) {
    if (above == &child) throw std::invalid_argument("a widget cannot be put inside itself: " + child.Path());
  }
  if (child.parent == this) {
    // Without this the child would be listed twice. Adding it again thus brings it to the front of
    // its sorting order.
    std::erase(children, &child);
  } else {
    // Handlers of the removal may have put it somewhere else.
    while (child.parent) child.RemoveFromParent();
    if (child.disposed) return;
  }
  // Relies on the list being sorted: with the orders 0, 0, 5, a new child of order 0 goes to index
  // 2, in front of its equals.
  children.insert(std::ranges::upper_bound(children, child.sortingOrder, {}, &Widget::sortingOrder), &child);
  child.parent = this;
  Arrange();
  if (child.onStage != onStage) child.SetOnStage(onStage);
}

void Group::RemoveChild(Widget& child) {
  if (child.parent != this) return;
  std::erase(children, &child);
  child.parent = nullptr;
  Arrange();
  if (child.onStage) child.SetOnStage(false);
}

Widget* Group::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  // Without a slash the whole path is the name. For "a/b/c", "a" is looked up here and "b/c"
  // inside it.
  Widget* child = Named(children, path.substr(0, slash));
  if (!child || slash == std::string_view::npos) return child;
  const Group* inner = child->As<Group>();
  return inner ? inner->Find(path.substr(slash + 1)) : nullptr;
}

Controller* Group::FindController(std::string_view name) const { return Named(controllers, name); }

Transition* Group::FindTransition(std::string_view name) const { return Named(transitions, name); }

Controller& Group::ControllerNamed(std::string_view name) const {
  Controller* controller = FindController(name);
  if (!controller) ThrowMissing("lacks the controller", name);
  return *controller;
}

void Group::ThrowMissing(std::string_view problem, std::string_view item) const {
  const std::string path = Path();
  throw ContentError(fmt::format("{}: {} {} \"{}\"", file, path.empty() ? "the component" : path, problem, item));
}

bool Group::IsControl() const { return IsDraggable() || !onClick.IsEmpty(); }

void Group::DeclareFields(Fields& fields) {
  Widget::DeclareFields(fields);
  if (const auto axis = fields.Take("scroll")) EnableScrolling(ReadAs<ScrollAxis>(*axis));
  // A subclass may have enabled scrolling already, so this does not depend on the "scroll" field.
  if (scroll) {
    if (const auto touchEffect = fields.Take("touchEffect")) scroll->SetTouchEffect(touchEffect->AsBool());
  }
  fields.Add("clip", clips);
  if (const auto isPopup = fields.Take("popup"); isPopup && isPopup->AsBool()) popup = std::make_unique<Popup>();
}

bool Group::HasSeen(const Widget& control) const {
  if (!popup) return true;
  // Both must hold: the popup has settled once, and this control has settled itself. A control
  // without a record has not been seen.
  const auto seen = popup->controls.find(&control);
  return popup->hasSettled && seen != popup->controls.end() && seen->second.sighting.IsSettled(Time().Frame());
}

namespace {

/// The controls in view in a subtree, with what they look like now. Those that cannot be touched are passed over.
template <class Visit>
void VisitControls(Widget& widget, float alpha, const Visit& visit) {
  if (!widget.IsShown() || !widget.IsTouchable()) return;
  alpha *= widget.Alpha();
  if (widget.IsControl()) visit(widget, alpha);
  if (const Group* group = widget.As<Group>()) {
    for (int i = 0; i < group->ChildCount(); ++i) VisitControls(group->Child(i), alpha, visit);
  }
}

}  // namespace

void Group::WatchPopup(float alpha, std::int64_t frame, float seconds) {
  // One missed frame is enough: last watched in frame 10 and now in 12, the popup forgets all it
  // has seen.
  if (popup->watchedFrame != frame - 1) *popup = {};  // Out of view since, so it opens anew.
  popup->watchedFrame = frame;
  bool isSettled = true;
  VisitControls(*this, alpha, [&](Widget& control, float seen) {
    Popup::Control& watched = popup->controls[&control];
    // Its corner, not its centre: one that grows into place moves its corners, and has not yet been seen whole.
    watched.sighting.Watch(frame, seen, control.PointToStage(Vec2(0)), seconds);
    watched.watchedFrame = frame;
    // A grey control is watched but does not hold the others up. A popup without controls in view
    // settles at once.
    isSettled = isSettled && (control.IsGrey() || watched.sighting.IsSettled(frame));
  });
  // A control that left the view loses its record and has to be seen afresh when it returns.
  std::erase_if(popup->controls, [frame](const auto& each) { return each.second.watchedFrame != frame; });
  popup->hasSettled = popup->hasSettled || isSettled;
}

void Group::EnableScrolling(ScrollAxis axis) {
  scroll = std::make_unique<ScrollPane>(*this, axis);
  clips = true;
}

void Group::OnBuilt() { Arrange(); }

void Group::OnResized(Vec2 growth) {
  // The children move first, because `Arrange` measures the scroll length from where they end.
  for (Widget* child : children) child->FollowParent(growth);
  Arrange();
}

void Group::Arrange() {
  if (!scroll) return;
  float length = 0;
  // The content reaches to the farthest end of a child: ends at 100 and 250 give 250.
  for (const Widget* child : children) length = std::max(length, (child->position + child->size)[scroll->Axis()]);
  scroll->SetContent(length, false);
}

void Group::SetOnStage(bool value) {
  if (onStage == value) return;
  Widget::SetOnStage(value);
  // Any handler on the way may have moved this group or its children again.
  for (Widget* child : Children()) {
    if (child->parent == this) child->SetOnStage(onStage);
  }
  for (const auto& transition : transitions) {
    // `onStage` is read for each transition, so none starts after a handler has taken the group
    // off the stage.
    if (onStage && transition->IsAutomatic()) transition->Play();
  }
}

void Group::OnTouch(TouchPhase phase, WidgetTouch& touch) {
  if (scroll) scroll->HandleTouch(phase, touch);
}

void Group::Paint(Painter& painter, const Pen& pen) {
  // Declared out here so that the clip lasts until the children are drawn.
  std::optional<Painter::ClipScope> clip;
  if (clips) clip.emplace(painter, pen, Area::OfSize(size));
  const Pen content = pen.Within(Affine::Moving(ContentShift()));
  for (Widget* child : children) child->Draw(painter, content);
}

Widget* Group::Pick(Vec2 point) {
  const bool isInside = Area::OfSize(size).Contains(point);
  // Only a clipping group rejects points outside it; otherwise children that stick out can still
  // be hit.
  if (clips && !isInside) return nullptr;
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Widget* found = (*child)->HitTest(point - ContentShift())) return found;
  }
  // Lets a drag begin in the gaps between children.
  return isInside && scroll && scroll->CanBeDragged() ? this : Widget::Pick(point);
}

}  // namespace engine
