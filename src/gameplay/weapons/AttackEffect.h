#pragma once

#include <string>
#include <vector>

#include "core/Basics.h"

namespace game {

/// The effect of one skill.
struct EffectInfo {
  void DeclareFields(Fields& fields);

  int skillId = 0;
  std::string name;
  float delay = 0;
  float liveTime = 2;
  Ref<Node> effectPos;   ///< Where it plays; at the list's own node without one.
  bool isLocal = false;  ///< Whether it is carried by `effectPos`.
};

/// On the player and on a weapon's model: what is seen of each skill.
class AttackEffect final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// Plays the skill's effect, if it has one, facing the way that the player faces now.
  void HandleSkill(int skillId);
  /// Calls off an effect that has not begun.
  void StopEftTimer() { Tween().Disarm(skillEftTimer); }

 private:
  void OnClipEvent(std::string_view name, int value) override;

  std::vector<EffectInfo> list;
  TweenId skillEftTimer = kNoTween;
};

}  // namespace game
