#pragma once

#include <vector>

#include "core/Basics.h"

namespace game {

class AttackBulletManager;
class AttackEffect;
class Bullet;
class SkillShake;
struct SkillInfo;
struct t_weaponBean;

/// The weapon in the player's hand (see docs/weapons.md). Each section below has a source file of its own.
class Weapon final : public Component {
 public:
  // The model and its parts.

  /// Takes up a weapon, for good or for `time` seconds. The one in hand is reloaded only by force.
  void SwitchWeapon(int toId, float time = -1, bool isForce = false);
  void ResetDefaultWeapon() { SwitchWeapon(oldWeaponId); }
  /// Puts the model where it is held.
  void Rehang() const;
  void Show() const { SetShown(true); }
  void Hide() const { SetShown(false); }
  void SetWeaponScale(float scale) const;

  /// Switches the suction. Switching it off lets go of every enemy that it holds.
  void ActiveXiFu(bool active);
  int GetCurXifuCount() const { return xifuObj ? xifuObj->ChildCount() : 0; }

  /// Shows the glow of the ultimate's gauge, and sets its width.
  void ActiveDazhao(bool active) const;
  void SetEnergy(float energy) const;

  /// The volumes that plough through a crowd are put away while a skill plays.
  void HandleBoxObjOnUseWeapon(bool isUseWeapon) const;
  bool IsHitDownActive() const { return hitdownObj && hitdownObj->IsActiveSelf(); }
  /// The blower and the shovel ("chanzi") push only while the player drags.
  void AblePushObjForChanzi() const { SetPushObjForChanzi(true); }
  void DisablePushObjForChanzi() const { SetPushObjForChanzi(false); }

  const t_weaponBean* weaponConfig = nullptr;
  int weaponId = -1;
  Ref<Node> weaponObj;  ///< The model.

  // Skills.

  /// Plays a skill's clip, volumes, shake, sound and effects. A spin, sweep or orbit that is under way ends first.
  void UseSkill(int skillId);
  /// Ends all that skills have begun or have yet to begin, and gives the weapon back.
  void StopSkill();

  // Motions.

  /// Stabs the weapon and a volume forward and back, as the scene's `SkillDataComp` describes for the trigger id.
  void UsesSkill_PushRotateKill2(Bullet* bullet, int triggerSkillId, bool isRotate);
  /// Slides a node between two local points, keeping its height, until it arrives or `cancelAtion` says so.
  TweenId TweenMove(const Vec3& from, const Vec3& to, Node& target, Delegate<bool()> cancelAtion, Callback onCmp);

 private:
  void SetShown(bool isShown) const;
  void DropModel();
  void TakeModel(Node& model);
  void HandleWeaponInfo(Node& info);
  void SetPushObjForChanzi(bool active) const;

  void UseNormalSkillByWeapon(int configSkillId, int triggerSkillId);
  void HandleSkillEft(int skillId) const;
  void UseSkillCmp();

  void HandleBulletMove(Bullet* bullet, const SkillInfo& skill);
  void Enlist(Bullet& bullet);
  void DestroyBullet() { bullets.clear(); }
  void UseRotate(Bullet& bullet, float time);
  void UsesSkill_PushRotateKill(Bullet& bullet);
  void UseSkill_ThreeWeaponRotateFollow(Bullet& bullet, const SkillInfo& skill);
  void handleBulletRotateFollow(Bullet& bullet, int index);
  void UseSkill_WeaponFlyOut(Bullet& bullet, const SkillInfo& skill);
  void BeginHeldMotion(Bullet& bullet);
  void EndHeldMotion();

  int oldWeaponId = 0;
  TweenId weaponTimer = kNoTween;

  Ref<AttackBulletManager> attackBullet;
  Ref<AttackEffect> attackEftMono;
  Ref<SkillShake> skillShake;
  Ref<Collider> weaponCol;  ///< On the model's first child, if at all; solid until a skill has been played through.
  Ref<Node> pushObj;        ///< Solid: shoves what the player walks into.
  Ref<Node> hitdownObj;     ///< Knocks over what the player walks into.
  Ref<Node> xifuObj;        ///< The suction; the enemies that it holds are its children.
  Ref<Node> xifuEnd;        ///< Solid: what they are held against.
  Ref<Node> energyObj;
  Ref<Node> normalEftNode;
  Ref<Node> normalSkillEft;  ///< What is seen of the suction.

  std::vector<Ref<Bullet>> bullets;  ///< The volumes that may still be out.
  TweenId skillAnimTimer = kNoTween;

  // A spin, a sweep and an orbit take hold of the player or the model, so there is one at a time.
  std::vector<Ref<Bullet>> heldBullets;
  Ref<Node> pivot;
  TweenId skillTimer = kNoTween;
};

}  // namespace game
