/*
 * Works out a node's rectangle and its place on the stage. Sizes are computed afresh on each call,
 * looking up the tree where needed, while the anchor's effect is written into the node's position.
 * That is why `LayOut` must run after a size above has changed.
 */
#include "engine/ui/canvas/CanvasRect.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Viewport.h"
#include "engine/ui/canvas/CanvasImage.h"

namespace engine {
namespace {

const ComponentClass<CanvasRect> kClass("CanvasRect");

Vec2 SpriteSize(const Node& node) {
  const auto* image = node.Get<CanvasImage>();
  return image ? image->Look().NaturalSize() : Vec2(0);
}

Vec2 YDown(const Vec3& vector) { return {vector.x, -vector.y}; }

}  // namespace

void CanvasRect::DeclareFields(Fields& fields) {
  fields.Add("size", size);
  anchoring.DeclareFields(fields);
  fields.Add("alpha", alpha);
  fields.Add("clip", clips);
}

// A size of zero stands for the sprite's own; stretching then works from whichever was chosen.
Vec2 CanvasRect::Size() const {
  const Vec2 own = size == Vec2(0) ? SpriteSize(node()) : size;
  return anchoring.stretch == Vec2(0) ? own : anchoring.SizeIn(ParentSize(), own);
}

void CanvasRect::SetSize(Vec2 value) {
  size = value;
  LayOut(node());
}

void CanvasRect::LayOut(Node& top) {
  top.Walk([](const Node& each) {
    if (auto* rect = each.Get<CanvasRect>()) rect->FollowAnchor();
  });
}

Area CanvasRect::AreaOf(const Node& node) {
  const auto* rect = node.Get<CanvasRect>();
  return Area::Around(Vec2(0), rect ? rect->Size() : SpriteSize(node));
}

// Flips y twice over: the axes are turned so that the node's own y runs down, and the position is
// measured from the stage's centre. On a stage of 750 by 1334, a node at (100, 50) lands at (475,
// 617).
Affine CanvasRect::ToStage(const Node& node) {
  const Vec3 scale = node.Scale();
  return {YDown(node.Right() * scale.x), YDown(-node.Up() * scale.y),
          Service<Viewport>().Size() * 0.5F + YDown(node.Position())};
}

void CanvasRect::OnEnable() { FollowAnchor(); }

// Applies just the change in shift, so movement from elsewhere survives. Anchored at (1, 0) in a
// 400 by 200 parent, the shift is (200, 100); widening the parent to 600 moves the node another
// 100 right.
void CanvasRect::FollowAnchor() {
  const Vec2 shift = (anchoring.point - 0.5F) * Vec2(1, -1) * ParentSize();
  if (shift == anchorShift) return;
  node().SetLocalPosition(node().LocalPosition() + Vec3(shift - anchorShift, 0));
  anchorShift = shift;
}

Vec2 CanvasRect::ParentSize() const {
  const Node* parent = node().Parent();
  const auto* outer = parent ? parent->GetInParents<CanvasRect>() : nullptr;
  return outer ? outer->Size() : Service<Viewport>().Size();
}

}  // namespace engine
