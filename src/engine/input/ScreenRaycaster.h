#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// Tells the recognisers on its node what a gesture began on.
class ScreenRaycaster final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// What the first camera that sees a collider under the point sees there, or null.
  Node* Pick(const Vec2& screenPoint) const;

  std::vector<Ref<Camera>> cameras;
};

}  // namespace engine
