/*
 * Finds a skill's entry by id and arms its hit volume. An entry with a bullet of its own reuses
 * that one; otherwise a model is spawned and given a Bullet. Either way Bullet::Init takes over
 * the timing.
 */
#include "gameplay/weapons/AttackBulletManager.h"

#include <algorithm>

#include "core/extensions/NodeExtension.h"
#include "engine/scene/Fields.h"
#include "gameplay/weapons/Bullet.h"
#include "resources/pools/ResHelper.h"

namespace game {

namespace {
const engine::ComponentClass<AttackBulletManager> kClass("AttackBulletManager");
}

void AttackBulletManager::DeclareFields(Fields& fields) {
  fields.Add("isPushOnMove", isPushOnMove);
  fields.Add("list", list);
}

const SkillInfo* AttackBulletManager::GetBulletInfo(int skillId) const {
  // The first entry wins if an id is listed twice. The pointer returned leads into the list, so it
  // holds only while the list is unchanged.
  const auto found = std::ranges::find(list, skillId, &SkillInfo::skillId);
  return found == list.end() ? nullptr : &*found;
}

Bullet* AttackBulletManager::HandleSkill(int configSkillId, int triggerSkillId) const {
  const SkillInfo* skill = GetBulletInfo(configSkillId);
  return skill ? HandleSkill(*skill, triggerSkillId) : nullptr;
}

Bullet* AttackBulletManager::HandleSkill(const SkillInfo& skill, int triggerSkillId) const {
  if (!skill.bullet) return GetBulletByInfo(skill.bInfo, skill, triggerSkillId);
  // The false marks a volume that stays with the weapon; a spawned one passes true, which makes
  // Bullet::Hide give it back.
  skill.bullet->Init(skill, false, triggerSkillId);
  return skill.bullet.Get();
}

Bullet* AttackBulletManager::GetBulletByInfo(const BulletInfo& info, const SkillInfo& skill, int triggerSkillId) const {
  if (info.name.empty()) return nullptr;
  const Node& anchor = info.startPos ? *info.startPos : node();
  // Without a startPos there is no carrier, even for a local volume, and the manager's own node
  // gives the position.
  Node* carrier = info.isLocal ? info.startPos.Get() : nullptr;
  Node* spawned = ResHelper::CreateModel(info.model, anchor.Position(), carrier, false);
  if (!spawned) return nullptr;
  Bullet& bullet = NodeExtension::GetOrAddComponent<Bullet>(*spawned);
  bullet.Init(skill, true, triggerSkillId);
  return &bullet;
}

}  // namespace game
