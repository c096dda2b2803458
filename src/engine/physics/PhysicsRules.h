#pragma once

#include <array>

#include "engine/scene/Layers.h"

namespace engine {

class Fields;

/// What "physics.json" says.
struct PhysicsRules {
  void DeclareFields(Fields& fields);

  bool Meet(int layer, int otherLayer) const { return meets[static_cast<std::size_t>(layer)].Has(otherLayer); }

  float gravity = 9.81F;
  LayerMask floors;  ///< Stood on.
  LayerMask walls;   ///< Never passed, however hard a figure is pushed.
  std::array<LayerMask, kLayerCount> meets{};
};

}  // namespace engine
