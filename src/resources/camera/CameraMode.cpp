/*
 * Reads one axis of this frame's mouse movement, asking the input afresh on each call.
 */
#include "resources/camera/CameraMode.h"

#include "engine/input/Input.h"

namespace game {

float CameraMode::GetInputForAxis(std::string_view axis) {
  const Vec2 delta = engine::TheInput().MouseDelta();
  if (axis == "Mouse X") return delta.x;
  return axis == "Mouse Y" ? delta.y : 0;
}

}  // namespace game
