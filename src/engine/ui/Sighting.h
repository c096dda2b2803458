#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

/// How long a control has stood in full view: opaque and still. A control takes a touch only once it, and every other
/// control of its screen, has stood so for `kSettleSeconds`. So a panel that opens by itself under a finger, or pops
/// its buttons in one after another, cannot take a tap that was meant for what was there before.
class Sighting {
 public:
  static constexpr float kSettleSeconds = 0.6F;  ///< Time for a player to notice what has appeared, and read it.
  static constexpr float kSeenAlpha = 0.99F;
  static constexpr float kStillSpeed = 60;  ///< Design units a second. A gentle bob is still; a slide is not.

  /// At the end of each frame in which the control is shown, with its alpha and its centre on the stage. A frame in
  /// which it was not watched starts it over.
  void Watch(std::int64_t frame, float alpha, Vec2 centre, float seconds) {
    const bool isStill = frame == watchedFrame + 1 && Distance(centre, lastCentre) <= kStillSpeed * seconds;
    heldFor = isStill && alpha >= kSeenAlpha ? heldFor + seconds : 0;
    lastCentre = centre;
    watchedFrame = frame;
  }

  /// Whether it has stood in full view for long enough, as of the end of the last frame before `frame`.
  bool IsSettled(std::int64_t frame) const {
    return frame - watchedFrame <= 1 && heldFor >= kSettleSeconds - kRounding;
  }

 private:
  static constexpr float kRounding = 1e-4F;  ///< So that eighteen sixtieths make 0.3.

  Vec2 lastCentre{0};
  float heldFor = 0;
  std::int64_t watchedFrame = -2;
};

}  // namespace engine
