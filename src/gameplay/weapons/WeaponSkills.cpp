/*
 * Starts and stops a skill. Starting plays the player's clip, then schedules the hit volumes,
 * sound, shake and effects, so these run side by side and not in sequence. The clip's end comes
 * back through `UseSkillCmp`, which brings back the volumes for walking; `StopSkill` does that
 * instead when the skill is cut short. `skillAnimTimer` tells the two cases apart, as it shows
 * whether a clip's end is still due.
 */
#include <algorithm>
#include <array>

#include "data/tables/GameDataManager.h"
#include "engine/physics/Collider.h"
#include "gameplay/player/Player.h"
#include "gameplay/weapons/AttackBulletManager.h"
#include "gameplay/weapons/AttackEffect.h"
#include "gameplay/weapons/Bullet.h"
#include "gameplay/weapons/Weapon.h"
#include "resources/camera/SkillShake.h"
#include "resources/sound/AudioHelper.h"

namespace game {

namespace {

/// A skill that has hit volumes, and the id that it stamps on them.
struct Trigger {
  int skillId;
  int triggerId;
};

constexpr auto kTriggers = std::to_array<Trigger>(
    {{11, 4}, {12, 2}, {21, 7}, {22, 2}, {31, 6}, {32, 8}, {41, 2}, {42, 2}, {51, 2}, {52, 2}, {61, 2}, {62, 2}});

constexpr float kFadeToIdle = 0.8F;

}  // namespace

void Weapon::UseSkill(int skillId) {
  Player& player = *Player::Singleton;
  if (player.isSkilling || !player.IsStart()) return;
  EndHeldMotion();
  // An earlier clip's end must not reach into this skill and put the walking volumes back.
  Tween().Disarm(skillAnimTimer);

  if (const t_skillBean* skill = GameDataManager::Instance().t_skillContainer.GetBean(skillId)) {
    skillAnimTimer = player.PlayRoleAnim(skill->m_attackAniName, {.rewind = true, .loopDelay = skill->m_cd},
                                         [this] { UseSkillCmp(); });
    // Without a clip, `UseSkillCmp` would not come to bring these volumes back.
    if (skillAnimTimer != kNoTween) HandleBoxObjOnUseWeapon(true);
    Tween().Delay(*this, skill->m_audioDelay,
                  [skill] { AudioHelper::Singleton().Play(skill->m_audioName, 1, skill->m_audioTime); });
  }
  // An id missing from the table plays its clip and effects but spawns no volumes; 21 is found and
  // stamps 7.
  const auto* trigger = std::ranges::find(kTriggers, skillId, &Trigger::skillId);
  if (trigger != kTriggers.end()) UseNormalSkillByWeapon(skillId, trigger->triggerId);
  if (skillShake) skillShake->ShakeSkill(skillId);
  player.HandleSkillEft(skillId);
  HandleSkillEft(skillId);
}

/// The spawns belong to the model's list of volumes, so they end with the model, and `StopSkill` finds them there.
void Weapon::UseNormalSkillByWeapon(int configSkillId, int triggerSkillId) {
  const SkillInfo* skill = attackBullet ? attackBullet->GetBulletInfo(configSkillId) : nullptr;
  if (!skill) return;
  // The delayed calls keep pointers to the skill and to entries of its `bulletList`, so that list
  // must not be resized while they wait.
  Tween().Delay(*attackBullet, AttackBulletManager::GetDelay(*skill), [this, skill, triggerSkillId] {
    HandleBulletMove(attackBullet->HandleSkill(*skill, triggerSkillId), *skill);
  });
  for (const BulletInfo& extra : skill->bulletList) {
    Tween().Delay(*attackBullet, extra.delay, [this, skill, &extra, triggerSkillId] {
      HandleBulletMove(attackBullet->GetBulletByInfo(extra, *skill, triggerSkillId), *skill);
    });
  }
}

void Weapon::HandleSkillEft(int skillId) const {
  if (!attackEftMono) return;
  attackEftMono->StopEftTimer();
  attackEftMono->HandleSkill(skillId);
}

void Weapon::UseSkillCmp() {
  // Cleared first, so that a later `StopSkill` sees no clip to cut short.
  skillAnimTimer = kNoTween;
  if (weaponCol) weaponCol->SetEnabled(false);
  HandleBoxObjOnUseWeapon(false);
  Player& player = *Player::Singleton;
  if (!player.isStop) return;
  player.PlayRoleAnim(RoleAnimName::idle, {.fade = kFadeToIdle});
  DisablePushObjForChanzi();
}

void Weapon::StopSkill() {
  if (skillShake) skillShake->StopTimer();
  if (attackEftMono) attackEftMono->StopEftTimer();
  // Spawns still waiting are cancelled before the volumes already out are finished, or new ones
  // would follow.
  if (attackBullet) Tween().CancelOn(*attackBullet);
  EndHeldMotion();
  for (const Ref<Bullet>& bullet : bullets) {
    if (bullet) bullet->Finish();
  }
  DestroyBullet();

  // The end of the clip must not cut into the knock-back or the dance that follows.
  if (skillAnimTimer == kNoTween) return;
  Tween().Disarm(skillAnimTimer);
  HandleBoxObjOnUseWeapon(false);
  if (Player::Singleton->isStop) DisablePushObjForChanzi();
}

}  // namespace game
