#pragma once

#include <fmt/core.h>

#include "engine/physics/Body.h"
#include "support/EngineTest.h"

namespace engine {

/// An engine with building blocks for things that stand, walk and bump.
class FigureTest : public EngineTest {
 protected:
  /// A solid box, named after its layer.
  static Node& Box(std::string_view layer, const Vec3& centre, const Vec3& size, Node* parent = nullptr) {
    Node& box =
        Build(fmt::format(
                  R"({{"name": "{0}", "layer": "{0}", "components": {{"BoxCollider": {{"size": [{1}, {2}, {3}]}}}}}})",
                  layer, size.x, size.y, size.z),
              parent);
    box.SetLocalPosition(centre);
    return box;
  }

  /// Of an enemy's size, and on its layer.
  static Body& Figure(const Vec3& foot) {
    Node& figure = Build(R"({"layer": "Enemy", "components": {"Body": {},
                             "CapsuleCollider": {"radius": 0.25, "height": 1, "center": [0, 0.5, 0]}}})");
    figure.SetPosition(foot);
    return figure.Require<Body>();
  }
};

}  // namespace engine
