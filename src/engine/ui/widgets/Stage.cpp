/*
 * Owns the widgets, routes fingers and text to them, and deletes disposed ones in DestroyDisposed.
 * Press stores the target and its parents as the finger's chain, and Move, Cancel and Release
 * deliver to that chain wherever the finger goes. A release is a last Move, then a Cancel, then
 * perhaps the clicks. Handlers may dispose widgets at any point, so chains hold Refs that are
 * checked before each visit.
 */
#include "engine/ui/widgets/Stage.h"

#include "engine/base/GameClock.h"
#include "engine/ui/Viewport.h"
#include "engine/ui/widgets/TextInput.h"

namespace engine {

Stage::Stage() {
  auto group = std::make_unique<Group>();
  root = group.get();
  root->onStage = true;
  widgets.push_back(std::move(group));

  Viewport& viewport = Service<Viewport>();
  root->SetSize(viewport.Size());
  viewport.onResize.Add({this, [this, &viewport] { root->SetSize(viewport.Size()); }});
}

/// Only what lies in a popup is watched; the rest of the toolkit takes touches as soon as it shows.
void Stage::FindPopups(Widget& widget, float alpha, std::int64_t frame, float seconds) {
  if (!widget.IsShown() || !widget.IsTouchable()) return;
  auto* group = widget.As<Group>();
  if (!group) return;
  // The walk ends at a popup, which gets the product of the alphas above it, without its own: two
  // groups at 0.5 give 0.25.
  if (group->IsPopup()) return group->WatchPopup(alpha, frame, seconds);
  alpha *= widget.Alpha();
  for (int i = 0; i < group->ChildCount(); ++i) FindPopups(group->Child(i), alpha, frame, seconds);
}

void Stage::Watch(float seconds) { FindPopups(*root, 1, Time().Frame(), seconds); }

void Stage::DestroyDisposed() {
  if (disposed.empty()) return;
  // Runs until the list is empty instead of over a fixed range, so widgets disposed meanwhile are
  // handled too.
  while (!disposed.empty()) {
    const Group* group = disposed.back()->As<Group>();
    disposed.pop_back();
    if (!group) continue;
    for (Widget* child : group->Children()) {
      Guarded([child] { child->Dispose(); });
      child->Widget::Dispose();  // Whatever an override did, no child outlives its parent.
    }
  }
  // Taken out first, because a destructor may make or dispose other widgets.
  const auto dead =
      std::partition(widgets.begin(), widgets.end(), [](const auto& widget) { return !widget->disposed; });
  // These die as the function returns, after the erase, so destructors find the widget list whole.
  const std::vector graveyard(std::make_move_iterator(dead), std::make_move_iterator(widgets.end()));
  widgets.erase(dead, widgets.end());
}

template <class Visit>
void Stage::Bubble(const Finger& finger, const Visit& visit) {
  for (const Ref<Widget>& widget : finger.chain) {
    // An earlier visit may have disposed this widget, so it is checked only now. Guarded wraps
    // each visit by itself, so one that fails does not end the walk.
    if (widget && !widget->IsDisposed()) Guarded([&] { visit(*widget); });
  }
}

Stage::Finger* Stage::FindFinger(int finger) const {
  for (const auto& each : fingers) {
    // A lifted finger's record keeps its number until it is reused, so the number alone is not
    // enough.
    if (each->isDown && each->touch.finger == finger) return each.get();
  }
  return nullptr;
}

Stage::Finger& Stage::FreeFinger() {
  for (const auto& each : fingers) {
    if (!each->isDown) return *each;
  }
  // The unique_ptr keeps a Finger in place when the vector grows, so callers' references survive a
  // press made by a handler.
  return *fingers.emplace_back(std::make_unique<Finger>());
}

bool Stage::Holds(int finger) const {
  const Finger* held = FindFinger(finger);
  return held && held->touch.target && held->touch.target->IsReachable();
}

void Stage::Press(int finger, Vec2 point) {
  // Only new touches are refused; fingers already down still move and lift.
  if (!IsTouchable()) return;
  Widget* target = WidgetAt(point);
  // A control that the player cannot have seen yet swallows the touch: it lands on the popup, and clicks nothing.
  const bool isSwallowed = target && !target->IsSettled();
  if (isSwallowed) target = target->PopupAround();
  touchTarget = target;
  // A touch on anything but the focused input takes the keyboard away.
  if (target != focus.Get()) EndTyping();

  Finger& pressed = FreeFinger();
  pressed.touch = {.finger = finger, .start = point, .point = point, .target = target, .mayClick = !isSwallowed};
  pressed.dragged = nullptr;
  pressed.isDown = true;
  pressed.hasTravelled = false;
  pressed.chain.clear();
  // On an empty spot the chain is the root alone, so its signals still hear the finger.
  for (Widget* each = target ? target : root; each; each = each->parent) pressed.chain.emplace_back(each);

  // Capture goes from the root down to the target, before Begin goes the other way.
  for (auto each = pressed.chain.rbegin(); each != pressed.chain.rend(); ++each) {
    (*each)->onTouchCapture.Emit(pressed.touch);
  }
  Deliver(pressed, TouchPhase::Begin);
}

void Stage::Move(int finger, Vec2 point) {
  Finger* moved = FindFinger(finger);
  if (!moved || point == moved->touch.point) return;
  WidgetTouch& touch = moved->touch;
  touch.step = point - touch.point;
  touch.point = point;
  touchTarget = WidgetAt(point);

  // Once past the slop, the finger counts as travelled even if it comes back, so a drag is offered
  // once per touch.
  if (!moved->hasTravelled && Distance(point, touch.start) > kTouchSlop) {
    moved->hasTravelled = true;
    OfferDrag(*moved);
  }
  if (Widget* dragged = moved->dragged.Get(); dragged && dragged->parent) {
    const Group& parent = *dragged->parent;
    // Adding the step, not the point, keeps the widget where the finger gripped it. The difference
    // is taken in the parent's space, which position uses.
    dragged->position += parent.PointFromStage(point) - parent.PointFromStage(point - touch.step);
  }
  Deliver(*moved, TouchPhase::Move);
}

void Stage::Release(int finger, Vec2 point) {
  // Brings the touch to where the finger lifted, before the click is judged.
  Move(finger, point);
  Finger* lifted = FindFinger(finger);
  if (!lifted) return;
  // Asked before Cancel, because Holds finds only fingers that are down. The clicks follow after
  // the chain has heard End.
  const bool isClick = IsClick(*lifted);
  Cancel(finger);
  if (!isClick) return;
  Bubble(*lifted, [lifted](Widget& widget) {
    widget.OnClicked(lifted->touch);
    widget.onClick.Emit();
  });
}

void Stage::Cancel(int finger) {
  Finger* lifted = FindFinger(finger);
  if (!lifted) return;
  lifted->isDown = false;
  touchTarget = nullptr;
  Deliver(*lifted, TouchPhase::End);
}

/// A button shrinks when pressed, so a resting finger clicks it even if that leaves the finger outside.
bool Stage::IsClick(const Finger& finger) const {
  const WidgetTouch& touch = finger.touch;
  return touch.mayClick && Holds(touch.finger) && (!finger.hasTravelled || WidgetAt(touch.point) == touch.target.Get());
}

void Stage::OfferDrag(Finger& finger) {
  // The chain starts at the target, so the innermost draggable widget wins. The start signal goes
  // out before preventDrag is read, so a listener can still refuse.
  const auto draggable = std::ranges::find_if(finger.chain, [](const auto& each) { return each && each->draggable; });
  if (draggable == finger.chain.end()) return;
  (*draggable)->onDragStart.Emit(finger.touch);
  if (!finger.touch.preventDrag) (*draggable)->StartDrag(finger.touch.finger);
}

void Stage::StartDrag(Widget& widget, int finger) const {
  if (Finger* dragging = FindFinger(finger)) {
    dragging->dragged = widget;
    // A finger that drags a widget no longer clicks when it lifts.
    dragging->touch.mayClick = false;
  }
}

void Stage::Deliver(Finger& finger, TouchPhase phase) {
  Bubble(finger, [&touch = finger.touch, phase](Widget& widget) {
    // The widget's own handling comes before its listeners, so they see its result, such as a
    // slider's new value.
    widget.OnTouch(phase, touch);
    switch (phase) {
      case TouchPhase::Begin: return widget.onTouchBegin.Emit(touch);
      case TouchPhase::Move: return widget.onTouchMove.Emit(touch);
      case TouchPhase::End: return widget.onTouchEnd.Emit(touch);
    }
  });
}

// An input that cannot be reached gets no text but stays stored, so it can type again later unless
// EndTyping or another focus came first.
TextInput* Stage::Focus() const { return focus && focus->IsReachable() ? focus.Get() : nullptr; }

void Stage::SetFocus(TextInput& input) { focus = input; }

void Stage::EndTyping() { focus = nullptr; }

void Stage::TypeText(std::string_view utf8) const {
  if (TextInput* input = Focus()) input->Append(utf8);
}

void Stage::EraseBack() const {
  if (TextInput* input = Focus()) input->EraseLast();
}

}  // namespace engine
