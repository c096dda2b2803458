#pragma once

#include <vector>

#include "core/Basics.h"
#include "gameplay/weapons/SkillInfo.h"

namespace game {

/// On a weapon's model: the hit volumes of each of its skills.
class AttackBulletManager final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// Null for a skill that this weapon lacks.
  const SkillInfo* GetBulletInfo(int skillId) const;
  /// Seconds before a skill's main volume is due.
  static float GetDelay(const SkillInfo& skill) { return skill.bullet ? 0 : skill.bInfo.delay; }

  /// Arms a skill's main volume; null if it has none.
  Bullet* HandleSkill(int configSkillId, int triggerSkillId) const;
  Bullet* HandleSkill(const SkillInfo& skill, int triggerSkillId) const;
  /// Spawns and arms one volume; null if there is no such template.
  Bullet* GetBulletByInfo(const BulletInfo& info, const SkillInfo& skill, int triggerSkillId) const;

  bool isPushOnMove = true;  ///< Whether the weapon's push volume is out while the player moves.

 private:
  std::vector<SkillInfo> list;
};

}  // namespace game
