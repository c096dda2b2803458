#pragma once

#include "engine/base/Math.h"

namespace engine {

class Fields;

/// How a rectangle of either UI system holds on to its parent's (see docs/ui.md).
struct Anchoring {
  void DeclareFields(Fields& fields);

  /// `own`, with the parent's size less the inset along each axis that stretches.
  Vec2 SizeIn(Vec2 parentSize, Vec2 own) const { return glm::mix(own, parentSize - 2.0F * inset, stretch); }

  Vec2 point{0.5F};  ///< The anchor, in fractions of the parent from its top left.
  Vec2 stretch{0};   ///< 1 along each axis that stretches.
  Vec2 inset{0};
};

}  // namespace engine
