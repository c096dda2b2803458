#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A circle or a box in the plane of the canvas, in design units. When it begins to touch another, the components on
/// both nodes get `OnContact2D`. Nothing is pushed, and no body is needed.
class Collider2D final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  friend class Physics2D;

  /// Where the shape's middle is, and its turn in radians, counter-clockwise.
  struct Placing {
    Vec2 position{0};
    float angle = 0;
  };

  void OnEnable() override;
  void OnDisable() override;

  Placing PlacingNow() const;

  /// Where it was part of the way through the last frame.
  Placing PlacingAt(float fraction) const;
  Vec2 HalfSize() const;

  float radius = 0;  ///< Makes it a circle when above 0.
  Vec2 size{1};
  Vec2 offset{0};
  Placing from;
  std::optional<Placing> to;
};

/// Finds the contacts between the running `Collider2D`s.
class Physics2D {
 public:
  /// Follows every collider along its way since the last frame, and reports the contacts in the order they began.
  void RunFrame();

 private:
  friend class Collider2D;

  using Pair = std::pair<Ref<Collider2D>, Ref<Collider2D>>;

  int BeginMoves();
  void FindContacts(float fraction);
  static bool Touch(const Collider2D& first, const Collider2D& second, float fraction);

  std::vector<Collider2D*> colliders;
  std::vector<Pair> touching;
  std::vector<Pair> begun;
};

}  // namespace engine
