#pragma once

#include <vector>

#include "core/Basics.h"

namespace game {

/// How one skill shakes the camera (see `ShakeCamera::Shake`).
struct ShakeInfo {
  void DeclareFields(Fields& fields);

  int skillId = 0;
  float shakeDelay = 0;
  float shakeTime = 0;
  float frequency = 1;
  Vec3 shakeRange{1, 1, 1};
};

/// On a weapon's model: the shake of each of its skills.
class SkillShake final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// Null for a skill without a shake.
  const ShakeInfo* GetItem(int skillId) const;
  void ShakeSkill(int skillId);
  /// Calls off a shake that has not begun.
  void StopTimer() { Tween().Disarm(timer); }

 private:
  std::vector<ShakeInfo> list;
  TweenId timer = kNoTween;
};

}  // namespace game
