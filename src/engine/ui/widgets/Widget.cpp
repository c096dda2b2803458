/*
 * Holds what all widgets share: lifetime, layout, transforms, drawing and the search for what a
 * touch hits. The stage owns the widgets, while the tree links them by plain parent pointers, so
 * leaving the tree and being destroyed are separate steps. A change of size runs outwards from
 * `SetSize` to the followers, which may resize in turn. Drawing and hit testing both go through
 * `ToParent`, which keeps touches in line with the picture.
 */
#include "engine/ui/widgets/Widget.h"

#include "engine/scene/Fields.h"
#include "engine/ui/draw/Stamp.h"
#include "engine/ui/widgets/Stage.h"

namespace engine {

Widget& Widget::Adopt(std::unique_ptr<Widget> widget) { return *TheStage().widgets.emplace_back(std::move(widget)); }

void Widget::Dispose() {
  if (disposed) return;
  // Set before anything else, so that a handler that disposes the widget again while it leaves the
  // tree returns early and does not list it twice.
  disposed = true;
  TheStage().disposed.push_back(this);
  RemoveFromParent();
  StopTweens();
}

bool Widget::IsDisposed() const { return disposed || (parent && parent->IsDisposed()); }

void Widget::DeclareFields(Fields& fields) {
  fields.Add("name", name);
  fields.Add("pivot", pivot);
  fields.Add("scale", scale);
  fields.Add("rotation", rotation);
  fields.Add("alpha", alpha);
  fields.Add("visible", visible);
  fields.Add("grey", grey);
  fields.Add("touchable", touchable);
  fields.Add("blocks", blocks);
  fields.Add("draggable", draggable);
}

std::string Widget::Path() const {
  if (!parent || (!authored && !name.empty())) return name;
  const std::string above = parent->Path();
  const std::string own = parent->PathNameOf(*this);
  // An empty half brings no slash: "Shop" above a part without a name stays "Shop", not "Shop/".
  return above.empty() || own.empty() ? above + own : above + '/' + own;
}

void Widget::RemoveFromParent() {
  if (parent) parent->RemoveChild(*this);
}

void Widget::SetSortingOrder(int value) {
  sortingOrder = value;
  BringToFront();
}

void Widget::BringToFront() {
  if (parent) parent->AddChild(*this);
}

void Widget::SetOnStage(bool value) {
  if (onStage == value) return;
  // Changed before the signal goes out, so that handlers already see the new state.
  onStage = value;
  (value ? onAddedToStage : onRemovedFromStage).Emit();
}

void Widget::SetSize(Vec2 value) {
  const Vec2 growth = value - size;
  if (growth == Vec2(0)) return;
  size = value;
  OnResized(growth);
  for (const Follower& follower : followers) {
    Widget* widget = follower.widget.Get();
    if (!widget) continue;
    const Vec2 ownGrowth = follower.size ? growth : Vec2(0);
    // If the target grows by 20, a follower that keeps its centre moves by 10. If it also takes
    // the size, it grows by 20 from its left edge, which moves its centre by 10 already, so the
    // shift is 10 - 20 * 0.5 = 0. With the pivot as anchor at 0.5 it grows evenly to both sides,
    // and the shift is 10 again.
    widget->position += follower.centre * (growth * 0.5F - ownGrowth * (0.5F - widget->AnchorShare()));
    widget->SetSize(widget->size + ownGrowth);
  }
}

void Widget::FollowParent(Vec2 parentGrowth) {
  const Vec2 growth = parentGrowth * anchoring.stretch;
  // With the parent 100 wider and a point of 0.5, a widget with no stretch moves by 50. With a
  // stretch of 1 it grows by 100 and its top left corner stays: 50 - 100 * 0.5 = 0.
  position += parentGrowth * anchoring.point - growth * (0.5F - AnchorShare());
  SetSize(size + growth);
}

void Widget::SetPivot(Vec2 value, bool asAnchor) {
  pivot = value;
  pivotIsAnchor = asAnchor;
}

void Widget::AddRelation(Widget& target, Relation relation) {
  std::erase_if(target.followers, [](const Follower& each) { return !each.widget; });
  // One entry for each follower, however many relations it has, because `SetSize` needs its size
  // and centre flags together to work out the shift.
  const auto known = std::ranges::find(target.followers, Ref<Widget>(this), &Follower::widget);
  Follower& follower = known != target.followers.end() ? *known : target.followers.emplace_back(Follower{this});
  switch (relation) {
    case Relation::Size: follower.size = true; break;
    case Relation::Centre: follower.centre.x = 1; break;
    case Relation::Middle: follower.centre.y = 1; break;
  }
}

Affine Widget::ToParent() const {
  const Vec2 turn = rotation == 0 ? Vec2(1, 0) : Vec2(std::cos(Radians(rotation)), std::sin(Radians(rotation)));
  Affine map{turn * scale.x, Vec2(-turn.y, turn.x) * scale.y};
  // Chosen so that the pivot stays put under scale and rotation. At position 0, 100 wide, with the
  // pivot at 0.5 and a scale of 2, the origin is 50 - 100 = -50, and the widget spans -50 to 150
  // about 50.
  map.origin = position + offset + (pivot - AnchorShare()) * size - map.Direction(pivot * size);
  return map;
}

Affine Widget::ToStage() const {
  return parent ? parent->ToStage() * Affine::Moving(parent->ContentShift()) * ToParent() : ToParent();
}

const std::string& Widget::Text() const {
  // The result is a reference, so the empty text has to outlive the call.
  static const std::string kNone;
  return kNone;
}

TweenBuilder Widget::TweenScale(float to, float seconds) {
  return WidgetTween().Value(*this, scale, Vec2(to), seconds, [this](Vec2 value) { scale = value; });
}

TweenBuilder Widget::TweenAlpha(float to, float seconds) {
  return WidgetTween().Value(*this, alpha, to, seconds, [this](float value) { alpha = value; });
}

void Widget::Draw(Painter& painter, const Pen& outer) {
  // Alpha multiplies on the way down, so 0.5 inside 0.5 paints at 0.25, and grey once set stays
  // set for what is inside. Hit testing ignores alpha: a fully transparent widget is not painted
  // but can still be hit.
  if (IsShown() && alpha > 0) Paint(painter, {outer.toWindow * ToParent(), outer.alpha * alpha, outer.grey || grey});
}

void Widget::SetEnabled(bool value) {
  touchable = value;
  grey = !value;
}

void Widget::StartDrag(int finger) { TheStage().StartDrag(*this, finger); }

bool Widget::IsControl() const {
  return draggable || !onClick.IsEmpty() || !onTouchBegin.IsEmpty() || !onTouchEnd.IsEmpty();
}

Group* Widget::PopupAround() {
  Group* group = As<Group>();
  if (group && group->IsPopup()) return group;
  return parent ? parent->PopupAround() : nullptr;
}

bool Widget::IsSettled() {
  const Group* popup = PopupAround();
  return !popup || popup->HasSeen(*this);
}

bool Widget::IsReachable() const { return onStage && IsShown() && touchable && (!parent || parent->IsReachable()); }

Widget* Widget::HitTest(Vec2 point) { return IsShown() && touchable ? Pick(ToParent().Unapply(point)) : nullptr; }

Widget* Widget::Pick(Vec2 point) {
  // A widget that neither blocks nor is a control gives null even when the point is inside it.
  return Area::OfSize(size).Contains(point) && (blocks || IsControl()) ? this : nullptr;
}

}  // namespace engine
