#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Anchoring.h"
#include "engine/ui/draw/Geometry.h"

namespace engine {

/// Gives a canvas node a rectangle, centred on it, for its image, text, button or blocker. A node without one has its
/// sprite's size. The anchor moves the node, so its local position is always from its parent's centre.
class CanvasRect final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  Vec2 Size() const;
  void SetSize(Vec2 value);

  /// Of everything on this node and below it.
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
  bool Clips() const { return clips; }

  /// Moves the nodes of a subtree with their anchors, after a rectangle above them has changed.
  static void LayOut(Node& top);

  /// A canvas node's rectangle in its own space, and the map from there, y down, to the stage.
  static Area AreaOf(const Node& node);
  static Affine ToStage(const Node& node);

 private:
  void OnEnable() override;
  void FollowAnchor();
  Vec2 ParentSize() const;

  Vec2 size{0};
  Anchoring anchoring;
  Vec2 anchorShift{0};  ///< How far the anchor has moved the node.
  float alpha = 1;
  bool clips = false;
};

}  // namespace engine
