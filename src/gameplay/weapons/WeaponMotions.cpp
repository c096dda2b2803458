/*
 * Moves the hit volumes of skills, and the weapon with them. `HandleBulletMove` lists a volume for
 * `StopSkill` and picks its motion by `moveType`. Straight flights need nothing but the volume,
 * which finishes itself on arrival. A spin, a sweep and an orbit also take over the player's
 * animation or the model, so they run between `BeginHeldMotion` and `EndHeldMotion`, which share
 * `heldBullets`, `pivot` and `skillTimer`; starting one ends the one before. The stab and
 * `TweenMove` stand apart and keep nothing in those fields.
 */
#include <algorithm>
#include <cmath>

#include "core/extensions/NodeExtension.h"
#include "core/extensions/TweenExt.h"
#include "engine/physics/Colliders.h"
#include "gameplay/player/FollowTarget.h"
#include "gameplay/player/Player.h"
#include "gameplay/weapons/AttackBulletManager.h"
#include "gameplay/weapons/Bullet.h"
#include "gameplay/weapons/SkillDataComp.h"
#include "gameplay/weapons/Weapon.h"
#include "resources/pools/ResHelper.h"

namespace game {

namespace {

constexpr std::string_view kPivotModel = "Bullet/EmptyObj";

constexpr float kSpinEndFade = 0.3F;

constexpr float kSweepStart = 80;  // Degrees to the right; it ends as far to the left.
constexpr float kWeaponSpin = 1080;

constexpr int kOrbiterCount = 3;
constexpr float kOrbitTime = 5;
constexpr float kOrbitOpenTime = 0.5F;
constexpr float kOrbitDropHeight = 2.5F;
constexpr float kOrbitTurn = -1440;
constexpr float kOrbiterSpin = 7200;

constexpr float kFlyOutHeight = 1;
constexpr float kThrustTime = 0.3F;

Node& PlayerNode() { return Player::Singleton->node(); }

/// The bearing of one of `count` things that share a circle.
Quat Spoke(int index, int count) { return Yaw(360.0F * static_cast<float>(index) / static_cast<float>(count)); }

void MoveStraight(Bullet& bullet) {
  bullet.SetParent(&PlayerNode());
  Tween().MoveLocalZ(bullet, bullet.node(), bullet.bulletMoveDis, bullet.goOutTime).OnComplete([&bullet] {
    bullet.Finish();
  });
}

void Launch(Bullet& bullet, const Vec3& from, const Quat& heading) {
  bullet.node().SetPosition(from);
  bullet.node().SetRotation(heading);
  const Vec3 to = from + heading * kForward * bullet.bulletMoveDis;
  Tween().Move(bullet, bullet.node(), to, bullet.goOutTime).OnComplete([&bullet] { bullet.Finish(); });
}

void MoveStraightInWorld(Bullet& bullet) { Launch(bullet, PlayerNode().Position(), PlayerNode().Rotation()); }

}  // namespace

void Weapon::HandleBulletMove(Bullet* bullet, const SkillInfo& skill) {
  if (!bullet) return;
  Enlist(*bullet);
  switch (bullet->moveType) {
    using enum BulletAnimType;
    case moveStraight: MoveStraight(*bullet); break;
    case moveStraightInWorld: MoveStraightInWorld(*bullet); break;
    case moveStraightDismiss: UseSkill_WeaponFlyOut(*bullet, skill); break;
    case rotateAroundRole: UseRotate(*bullet, skill.liveTime); break;
    case moveCurveWithRotate: UsesSkill_PushRotateKill(*bullet); break;
    case moveThreeWeaponRotateFollow: UseSkill_ThreeWeaponRotateFollow(*bullet, skill); break;
    case moveWithWeapon:
    case fall:
    case moveStraightWithRotate: break;
  }
}

/// Volumes come round again from the pool, so the list stays short.
void Weapon::Enlist(Bullet& bullet) {
  std::erase_if(bullets, [&bullet](const Ref<Bullet>& each) { return !each || each.Get() == &bullet; });
  bullets.emplace_back(bullet);
}

void Weapon::UseSkill_WeaponFlyOut(Bullet& bullet, const SkillInfo& skill) {
  for (int i = 0; i < skill.bulletCount; ++i) {
    // The volume at hand is the first of the ring. A count of 4 sends them off at 0, 90, 180 and
    // 270 degrees from the player's heading.
    Bullet* copy = i == 0 ? &bullet : attackBullet->HandleSkill(skill, bullet.skillId);
    if (!copy) continue;
    Enlist(*copy);
    Launch(*copy, PlayerNode().Position() + kUp * kFlyOutHeight, PlayerNode().Rotation() * Spoke(i, skill.bulletCount));
  }
}

void Weapon::UseRotate(Bullet& bullet, float time) {
  BeginHeldMotion(bullet);
  bullet.InitInfo(bullet.skillId);
  Player::Singleton->SetDragMoveAnim(Player::DragMoveAnim::spin);
  const float turn = Player::Singleton->GetRoleAnimLength(RoleAnimName::skill);
  // Ends on a whole number of turns, less the fade: 2 seconds with a clip of 0.8 hold 2 turns, so
  // it ends after 1.6 - 0.3 = 1.3 seconds.
  skillTimer = Tween().Delay(*this, turn * std::trunc(time / turn) - kSpinEndFade, [this] { EndHeldMotion(); });
}

void Weapon::UsesSkill_PushRotateKill(Bullet& bullet) {
  BeginHeldMotion(bullet);
  // The pivot is the player's child and sits where the weapon is; with the model hung on it,
  // turning the pivot swings the weapon and sliding the model along z moves it outward.
  pivot = ResHelper::CreateModel(kPivotModel, weaponObj->Position(), &PlayerNode(), false);
  weaponObj->SetParent(pivot.Get());
  weaponObj->SetRotation(kNoRotation);
  pivot->SetLocalRotation(Yaw(kSweepStart));
  const float turnTime = bullet.goOutTime + bullet.goBackTime;
  Tween().Spin(*this, *pivot, kUp, -2 * kSweepStart, turnTime);
  Tween().Spin(*this, *weaponObj, kUp, kWeaponSpin, turnTime);

  bullet.EnableCollider(true);
  Tween().MoveLocalZ(bullet, *weaponObj, bullet.bulletMoveDis, bullet.goOutTime).OnComplete([this, &bullet] {
    // The volume is done at the far point, but the motion is held until the model has come back.
    bullet.node().SetActive(false);
    Tween().MoveLocalZ(*this, *weaponObj, 0, bullet.goOutTime).OnComplete([this] { EndHeldMotion(); });
  });
}

void Weapon::UseSkill_ThreeWeaponRotateFollow(Bullet& bullet, const SkillInfo& skill) {
  BeginHeldMotion(bullet);
  pivot = ResHelper::CreateModel(kPivotModel, PlayerNode().Position() + kUp * kOrbitDropHeight);
  NodeExtension::GetOrAddComponent<FollowTarget>(*pivot).SetTarget(&PlayerNode(), kZero);
  Player::Singleton->SetDragMoveAnim(Player::DragMoveAnim::spin);
  weaponObj->SetActive(false);

  // The spin of the pivot is also the clock: -1440 degrees in 5 seconds are four turns, and its
  // end ends the orbit. Disarming `skillTimer` stops both.
  skillTimer = Tween().Spin(*this, *pivot, kUp, kOrbitTurn, kOrbitTime).OnComplete([this] { EndHeldMotion(); });
  handleBulletRotateFollow(bullet, 1);
  SkillInfo untimed;  // The copies end with the orbit.
  untimed.liveTime = 0;
  for (int index = 2; index <= kOrbiterCount; ++index) {
    if (Bullet* copy = attackBullet->GetBulletByInfo(skill.bInfo, untimed, bullet.skillId)) {
      // The copies are on this list alone, not in `bullets`, so `EndHeldMotion` is what finishes
      // them.
      heldBullets.emplace_back(copy);
      handleBulletRotateFollow(*copy, index);
    }
  }
}

void Weapon::handleBulletRotateFollow(Bullet& bullet, int index) {
  Node& orbiter = bullet.node();
  bullet.SetParent(pivot.Get());
  // Indices 1, 2 and 3 stand at 120, 240 and 360 degrees.
  orbiter.SetLocalRotation(Spoke(index, kOrbiterCount));
  bullet.EnableCollider(true);
  Tween().Spin(bullet, orbiter, kUp, kOrbiterSpin, kOrbitTime);
  Tween().MoveLocal(bullet, orbiter, orbiter.LocalRotation() * kForward * bullet.bulletMoveDis, kOrbitOpenTime);
  // Out during the first 0.5 seconds and back from 4.5 to 5, just as the orbit ends.
  bullet.After(kOrbitTime - kOrbitOpenTime,
               [&bullet] { Tween().MoveLocal(bullet, bullet.node(), kZero, kOrbitOpenTime); });
}

void Weapon::BeginHeldMotion(Bullet& bullet) {
  // The pool may hand out a volume that the last motion still lists; left there, it would be
  // finished before its own motion began.
  std::erase(heldBullets, Ref<Bullet>(bullet));
  EndHeldMotion();
  heldBullets.emplace_back(bullet);
}

// `UseSkill` and `StopSkill` call this whether or not a motion is under way; an empty list and no
// pivot leave only the timer and the animation to see to.
void Weapon::EndHeldMotion() {
  for (const Ref<Bullet>& bullet : heldBullets) {
    if (bullet) bullet->Finish();
  }
  heldBullets.clear();
  Tween().Disarm(skillTimer);

  if (pivot) {
    // Its tweens go first, or they would pull the model off the hand again; and the model must be
    // off the pivot before the pivot is given back.
    Tween().CancelOn(*weaponObj);
    Rehang();
    // The orbit hid the model. It follows the node's own switch, so a weapon put away by `Hide`
    // stays hidden.
    weaponObj->SetActive(node().IsActiveSelf());
    Tween().CancelOn(*pivot);
    if (auto* follow = pivot->Get<FollowTarget>()) follow->SetTarget(nullptr);
    ResHelper::DestroyNode(pivot);
  }
  Player& player = *Player::Singleton;
  if (player.dragMoveAnim == Player::DragMoveAnim::spin) player.SetDragMoveAnim(Player::DragMoveAnim::walk);
}

void Weapon::UsesSkill_PushRotateKill2(Bullet* bullet, int triggerSkillId, bool isRotate) {
  const SkillData thrust = SkillDataComp::Singleton->GetData(triggerSkillId);
  if (!bullet || bullet->skillId != thrust.id) {
    DestroyBullet();
    Node* spawned = ResHelper::CreateModel("Bullet/" + thrust.bullet, PlayerNode().Position(), weaponObj.Get(), false);
    if (!spawned) return;
    bullet = &NodeExtension::GetOrAddComponent<Bullet>(*spawned);
    if (auto* box = spawned->Get<engine::BoxCollider>()) {
      box->SetCenter(kZero);
    } else {
      LogError("Fetal error;bullet box collider can not be null");
    }
  }
  bullet->InitInfo(triggerSkillId);
  bullet->EnableCollider(true);

  // Out and back take 0.3 seconds each, so the 1080 degrees, three turns, fill the whole 0.6.
  if (isRotate) Tween().Spin(*this, *weaponObj, kUp, kWeaponSpin, 2 * kThrustTime);
  for (Node* moved : {&bullet->node(), weaponObj.Get()}) {
    Tween().MoveLocalZ(*bullet, *moved, thrust.moveDis, kThrustTime).OnComplete([bullet, moved] {
      bullet->EnableCollider(false);
      Tween().MoveLocalZ(*bullet, *moved, 0, kThrustTime).OnComplete([moved] { moved->SetLocalRotation(kNoRotation); });
    });
  }
}

TweenId Weapon::TweenMove(const Vec3& from, const Vec3& to, Node& target, Delegate<bool()> cancelAtion,
                          Callback onCmp) {
  // The height is read afresh at each step, so whatever else raises or lowers the target is not
  // undone. `target` is held by reference and must outlive the slide.
  const auto slide = [from, to, &target](float t) {
    target.SetLocalPosition(Flat(Lerp(from, to, t)) + kUp * target.LocalPosition().y);
  };
  return TweenExt::MoveBody(*this, target, kThrustTime, slide, std::move(cancelAtion), std::move(onCmp), Ease::Linear);
}

}  // namespace game
