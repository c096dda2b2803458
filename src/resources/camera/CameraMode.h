#pragma once

#include <string_view>

#include "core/Basics.h"

namespace game {

/// A way for `RoleFollowTarget` to place a camera.
class CameraMode {
 public:
  /// What is filmed, and with what.
  struct Shot {
    Node& self;
    const Node& target;
    Vec3 targetOffset;  ///< From the target's node to the point of interest.
  };

  virtual ~CameraMode() = default;

  /// For a mode that the player steers: this frame's movement along "Mouse X" or "Mouse Y", and 0 for any other axis.
  static float GetInputForAxis(std::string_view axis);

  /// Forgets past motion, and carries on from where the camera is.
  virtual void Reset(const Shot& shot) = 0;
  /// Moves the camera on by `seconds`.
  virtual void Tick(const Shot& shot, float seconds) = 0;
};

}  // namespace game
