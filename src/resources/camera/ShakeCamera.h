#pragma once

#include "core/Basics.h"

namespace game {

/// Jitters a node about its local position. It belongs below the node that follows the player.
class ShakeCamera final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// Jumps to a new point within `range` every 1 - `rate` seconds, so a rate of 1 is every frame; 0 is no shake.
  void Shake(float time, const Vec3& range, float rate);
  /// A short jolt, as strong as the last shake.
  void Shake();
  bool IsShake() const { return Tween().IsRunning(timer); }

 private:
  void OnWake() override;
  void DoShake(float shakeTime);

  Ref<Node> camTransform;  ///< Its own node, unless content names another.
  Vec3 shakeAmount;
  float frequency = 0.5F;
  Vec3 originalPos;
  TweenId timer = kNoTween;
};

}  // namespace game
