#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Has the meshes and particles on and below a canvas node drawn in their turn on the canvas, not in the world.
class CanvasModel final : public Component {
 private:
  void OnWake() override;
};

}  // namespace engine
