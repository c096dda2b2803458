/*
 * Runs the player's side of a fight: skills and their timers, energy and combo, protection and
 * knock-back. UseSkill takes its times from the skill's table row and hands the skill to the
 * weapon. Skills, knock-backs and super armour all feed one protection counter, unDeadCD, and
 * Hitback does nothing while it is above zero. The timers are tweens, so a restart cancels the
 * pending one first where its late end would disturb the new run.
 */
#include <algorithm>

#include "core/extensions/TweenExt.h"
#include "data/progress/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "gameplay/pickups/DataComponent.h"
#include "gameplay/player/Player.h"
#include "gameplay/weapons/AttackEffect.h"
#include "gameplay/weapons/BodyBullet.h"
#include "gameplay/weapons/Weapon.h"
#include "resources/camera/CameraCtr.h"
#include "resources/pools/ResHelper.h"

namespace game {

namespace {

constexpr std::string_view kHitEffect = "effect_player_hit";
constexpr float kHitbackSpeed = 5;
constexpr float kSuperArmorTime = 5;
constexpr int kSuctionSkill = 13;
constexpr int kSmallGust = 2;
constexpr int kLargeGust = 4;

}  // namespace

void Player::UseSkill() {
  if (!IsStart() || state == PlayerState::hitback || skillCD > 0 || dragMoveAnim == DragMoveAnim::spin) return;
  if (!weapon->weaponConfig) return;  // Nothing in hand.
  const int skillId = weapon->weaponConfig->m_skill2;
  // A skill without a table row starts no timers here, yet the weapon is still told to use it.
  if (const t_skillBean* skill = GameDataManager::Instance().t_skillContainer.GetBean(skillId)) {
    SetSkillSingTime(skillId, skill->m_singTime);
    SetSkillCD(skill->m_cd);
    SetNoMoveCD(skill->m_noMoveTime);
  }
  weapon->UseSkill(skillId);
  ActivePushEft(false);
}

void Player::UseDragSkill() const {
  if (weapon->weaponConfig && weapon->weaponConfig->m_skill3 == kSuctionSkill) ActiveXiFu(true);
}

void Player::SetSkillSingTime(int skillId, float time) {
  if (time <= 0) return;
  skillSingTime = time;
  if (safeWall) safeWall->SetEnabled(true);
  // A timer left from an earlier skill would otherwise end this one too soon.
  Tween().Cancel(singTimer);
  singTimer = Tween().Delay(*this, time, [this, skillId] { ResetSkillSingTime(skillId); });
  SetUndeadTime(time);
}

void Player::ResetSkillSingTime(int skillId) {
  skillSingTime = 0;
  singTimer = kNoTween;
  if (safeWall) safeWall->SetEnabled(false);
  // A full charge is spent when the singing ends, not when the skill starts.
  if (skillId > 0 && energy >= kFullEnergy && !isInfEnergy) GameData::Singleton().SetEnergy(0, true);
}

// The timer keeps a reference to the caller's variable and writes zero through it later, so pass a
// member that lives as long as the player, not a local.
void Player::StartCoolDown(float& coolDown, float seconds) {
  if (seconds <= 0) return;
  coolDown = seconds;
  Tween().Delay(*this, seconds, [&coolDown] { coolDown = 0; });
}

void Player::StopSkill() {
  weapon->StopSkill();
  if (attackEftMono) attackEftMono->StopEftTimer();
}

void Player::HandleSkillEft(int skillId) const {
  if (!attackEftMono) return;
  attackEftMono->StopEftTimer();
  attackEftMono->HandleSkill(skillId);
}

// Without a player the answer is true.
bool Player::IsHitDownActive() { return !Singleton || Singleton->weapon->IsHitDownActive(); }

void Player::ActiveXiFu(bool active) const {
  // A quick new touch must not suck back the enemies that a skill has only just fired off.
  if (!active || (skillCD <= 0 && dragMoveAnim == DragMoveAnim::walk)) weapon->ActiveXiFu(active);
}

int Player::GetCurXifuCount() const { return weapon->GetCurXifuCount(); }

void Player::SetEnergy(float value, bool /*isAnim*/) {
  // This must come before energy is overwritten, since only a change to a new value above zero
  // counts towards the combo.
  if (value > 0 && value != energy) CalculateCombo();
  energy = std::min(value, kFullEnergy);
  weapon->ActiveDazhao(value > 0);
  weapon->SetEnergy(energy);
}

void Player::CalculateCombo() {
  GameData::Singleton().AddCombo(1);
  Tween().Cancel(comboTimer);
  // Each gain restarts the wait, so the combo ends comboCd seconds after the last one.
  comboTimer = Tween().Delay(*this, comboCd, [] { GameData::Singleton().ResetCombo(); });
}

void Player::SetUndeadTime(float time) {
  // A shorter time never cuts a longer one: with 5 left, a call with 1 keeps 5.
  unDeadCD = std::max(time, unDeadCD);
  Tween().Cancel(undeadCDtimer);
  // Each tick takes off a whole unit. A time of 2.5 goes to 1.5, 0.5 and then -0.5, so the counter
  // can end below zero and must be tested with > 0, not against zero.
  undeadCDtimer = TweenExt::LoopCall(
      *this, node(), 1, [this] { return --unDeadCD > 0; }, false);
}

void Player::CancelUndead() {
  Tween().Disarm(undeadCDtimer);
  unDeadCD = 0;
}

void Player::HandleSuperArmor(const DataComponent& data) {
  if (data.GetIntData(DataComponent::kSuperArmor) == DataComponent::kSuperArmorValue) SetUndeadTime(kSuperArmorTime);
}

void Player::OnCollisionEnter(Collider& other) {
  const BodyBullet* enemyBody = other.node().Get<BodyBullet>();
  if (enemyBody && enemyBody->IsEnabled() && IsStart()) Hitback(*enemyBody);
}

void Player::Hitback(const BodyBullet& comp) {
  if (unDeadCD > 0 || dragMoveAnim == DragMoveAnim::spin || state == PlayerState::hitback) return;
  // The push is level and leads straight away from the enemy, whatever their difference in height.
  const Vec3 velocity = Normalized(Flat(node().Position() - comp.node().Position())) * kHitbackSpeed;
  Tween()
      .Value(*this, velocity, kZero, comp.hitbackTime, [this](const Vec3& now) { body->SetVelocity(now); })
      .SetEase(Ease::InCubic);

  SetState(PlayerState::hitback);
  StopSkill();
  CameraCtr::Singleton->MovehitBack();
  SetUndeadTime(GameData::GetConfig(ConfigID::HitbackUndeadTime, 1));
  ResHelper::PlayEft(kHitEffect, node().Position());
  PlayRoleAnim(RoleAnimName::hitback, {}, [this] {
    // The player may die during the animation, and going back to idle would revive his state.
    if (state == PlayerState::dead) return;
    if (!isDrag) PlayIdle();
    SetState(PlayerState::idle);
  });
}

Node* Player::GetEft(int skillId) {
  // This is a reference into the dictionary, so assigning to it below also caches the effect for
  // the next call.
  Ref<Node>& effect = eftDict[skillId];
  if (effect) return effect.Get();
  if (skillId != kSmallGust && skillId != kLargeGust) LogError("no eft with skillId:{}", skillId);
  const std::string_view name = skillId == kLargeGust ? "effect_sweeper_out" : "effect_sweeper_out_small";
  effect = ResHelper::CreateEft(name, kZero, pushEftNode.Get());
  return effect.Get();
}

void Player::ActivePushEft(bool active) const {
  if (pushSkillEft) pushSkillEft->SetActive(active);
}

void Player::SwitchWeapon() {
  // Entries are matched by pushSkillEft, so they must go before that node is destroyed. GetEft
  // then builds a new effect when next asked.
  std::erase_if(eftDict, [this](const auto& entry) { return entry.second == pushSkillEft; });
  ResHelper::DestroyNode(pushSkillEft);
}

}  // namespace game
