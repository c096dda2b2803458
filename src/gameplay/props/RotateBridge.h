#pragma once

#include "core/Basics.h"

namespace game {

/// A swing bridge: yaws by `angle`, holds, yaws back, holds.
class RotateBridge final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// Seconds until it next begins to turn; 0 while it is turning.
  float WaitLeft() const { return isWork ? std::max(curTime - rotateTime, 0.0F) : curTime; }
  /// The degrees from here to each of its two rests.
  Vec2 TurnsToEnds() const {
    return engine::DeltaAngle(node().Euler().y, from.y + angle / 2) + Vec2(-angle, angle) / 2.0F;
  }

 private:
  void OnStart() override;
  void OnStep() override;

  float angle = -90;
  float rotateTime = 5;
  float interval = 10;  ///< Seconds from the end of one turn to the end of the next.
  float delay = 1;      ///< Before the first turn.

  Vec3 from;
  float curTime = 0;  ///< Counts down; the turn takes up its last `rotateTime` seconds.
  bool isWork = false;
  bool isBack = false;
};

}  // namespace game
