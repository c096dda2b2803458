/*
 * Swaps the model in the player's hand and finds the parts of it that the rest of the class
 * switches on and off. A swap looks up the table row first, takes the old model down, and only
 * then fills the references from the new one. What a skill has begun must end before the old model
 * goes, which is why the take-down stops the skill itself. A part that the model lacks is null,
 * and the switches pass over it.
 */
#include "gameplay/weapons/Weapon.h"

#include <algorithm>

#include "core/extensions/NodeExtension.h"
#include "core/extensions/TransformExtensionOrigin.h"
#include "data/tables/GameDataManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentClass.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/player/Player.h"
#include "gameplay/weapons/AttackBulletManager.h"
#include "gameplay/weapons/AttackEffect.h"
#include "gameplay/weapons/WeaponHangPos.h"
#include "resources/camera/SkillShake.h"
#include "resources/pools/ResHelper.h"

namespace game {

namespace {

using NodeExtension::GetOrAddComponent;

const engine::ComponentClass<Weapon> kClass("Weapon");

constexpr int kBlower = 1;
constexpr int kShovel = 2;
constexpr Vec3 kHandlessPosition{0, 0, -0.1F};
constexpr float kLeastGlow = 0.1F;

/// A weapon may lack any of its parts.
void SetActive(const Ref<Node>& part, bool active) {
  if (part) part->SetActive(active);
}

}  // namespace

void Weapon::SwitchWeapon(int toId, float time, bool isForce) {
  if (toId == weaponId && !isForce) return;
  // Looked up before anything is touched, so a bad id leaves the weapon in hand as it was.
  const t_weaponBean* row = GameDataManager::Instance().t_weaponContainer.GetBean(toId);
  if (!row || row->m_model.empty()) {
    LogError("切换武器失败：没有相应配置 weaponId:{}", toId);
    return;
  }
  DropModel();
  weaponConfig = row;
  oldWeaponId = weaponId;
  weaponId = toId;
  if (Node* model = ResHelper::CreateModel("weapon/" + row->m_model, kZero, &node())) TakeModel(*model);

  // The earlier weapon's timer must not cut this one short. Going from 3 to 5 for 10 seconds sets
  // `oldWeaponId` to 3 and puts 3 back after those 10 seconds.
  Tween().Disarm(weaponTimer);
  if (time > 0) weaponTimer = Tween().Delay(*this, time, [this] { ResetDefaultWeapon(); });
}

void Weapon::DropModel() {
  if (!weaponObj) return;
  StopSkill();
  ActiveXiFu(false);
  weaponObj->SetActive(false);
  ResHelper::DestroyNode(weaponObj, false);
  // Part of the model that has just gone; a new model without one gets its own in `ActiveXiFu`.
  normalSkillEft = nullptr;
}

void Weapon::TakeModel(Node& model) {
  weaponObj = model;
  Rehang();
  GetOrAddComponent<WeaponHangPos>(node()).UpdateHangPos(model);
  attackEftMono = model.Get<AttackEffect>();
  // Must be set before `HandleWeaponInfo`, which reads `isPushOnMove` from it.
  attackBullet = GetOrAddComponent<AttackBulletManager>(model);
  skillShake = GetOrAddComponent<SkillShake>(model);
  weaponCol = model.ChildCount() > 0 ? model.Child(0).Get<Collider>() : nullptr;
  normalEftNode = model.Find("normalEft");
  if (normalEftNode && normalEftNode->ChildCount() > 0) normalSkillEft = normalEftNode->Child(0);
  if (Node* info = model.Find("weaponInfo")) HandleWeaponInfo(*info);
}

void Weapon::HandleWeaponInfo(Node& info) {
  pushObj = info.Find("pushPos/pushObj");
  if (!attackBullet->isPushOnMove) SetActive(pushObj, false);
  hitdownObj = info.Find("hitdownObj");
  xifuObj = info.Find("xifu");
  xifuEnd = info.Find("xifuEnd");
  ActiveXiFu(false);
  energyObj = info.Find("effect_weapon_energy");
  ActiveDazhao(false);
  Player::Singleton->backLeftNode = info.Find("backLeftNode");
  Player::Singleton->backRightNode = info.Find("backRightNode");
}

void Weapon::Rehang() const {
  if (!weaponObj) return;
  const Player& player = *Player::Singleton;
  if (player.weaponHangPos && !IsNone(weaponConfig->m_hangPos)) {
    TransformExtensionOrigin::ResetParent(*weaponObj, player.weaponHangPos.Get());
  } else {
    TransformExtensionOrigin::ResetParent(*weaponObj, &node(), kHandlessPosition);
  }
  SetWeaponScale(player.weaponScale);
}

void Weapon::SetShown(bool isShown) const {
  SetActive(weaponObj, isShown);
  node().SetActive(isShown);
}

void Weapon::SetWeaponScale(float scale) const {
  if (weaponObj) weaponObj->SetLocalScale(Vec3(scale));
}

void Weapon::ActiveXiFu(bool active) {
  if (active && !normalSkillEft) normalSkillEft = ResHelper::CreateEft("effect_sweeper_in", kZero, normalEftNode.Get());
  SetActive(normalSkillEft, active);
  if (!xifuObj) return;

  // They leave first, so that they are never switched off with it.
  for (int i = active ? 0 : xifuObj->ChildCount(); i-- > 0;) {
    // Counting down, 3 children are visited as 2, 1, 0, so one that leaves does not shift those
    // still to come; switching on visits none.
    if (Enemy* held = xifuObj->Child(i).Get<Enemy>()) held->ExitXifu();
  }
  xifuObj->SetActive(active);
  SetActive(xifuEnd, active);
}

void Weapon::ActiveDazhao(bool active) const { SetActive(energyObj, active); }

void Weapon::SetEnergy(float energy) const {
  // Half a gauge gives a width of 0.5; below a tenth it stays at 0.1, so that some glow is left.
  if (energyObj) energyObj->SetLocalScale({std::clamp(energy / Player::kFullEnergy, kLeastGlow, 1.0F), 1, 1});
}

void Weapon::HandleBoxObjOnUseWeapon(bool isUseWeapon) const {
  SetActive(pushObj, !isUseWeapon && attackBullet && attackBullet->isPushOnMove);
  SetActive(hitdownObj, !isUseWeapon);
}

void Weapon::SetPushObjForChanzi(bool active) const {
  if (weaponId == kBlower || weaponId == kShovel) SetActive(pushObj, active);
}

}  // namespace game
