#pragma once

#include "core/Basics.h"
#include "gameplay/weapons/AttackType.h"

namespace game {

struct SkillInfo;

/// A hit volume for an enemy to strike with.
class EnemyBullet final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// Arms the volume: it comes on after the skill's delay, and hides after its life.
  void Init(const SkillInfo& info, int triggerId);
  /// Takes on the skill without arming, and finds the collider if the template named none.
  void InitInfo(const SkillInfo& info, int triggerId);
  /// Switches the collider and the node together.
  void EnableCollider(bool able);
  void Show() const { node().SetActive(true); }
  void Hide();
  void SetParent(Node* parent) const;
  void ResetOriginParent() const { SetParent(originParent.Get()); }
  void StartMove(const Vec3& pos);
  /// Hides the volume, and hands it back to its pool unless it is part of a weapon.
  void TryDestroySelf();

  AttackType attackType = AttackType::pushStraight;
  int skillId = 0;
  bool isStart = false;

 private:
  void OnStart() override { originParent = node().Parent(); }

  Ref<Collider> col;
  Ref<Node> originParent;
  bool isAttackWeapon = false;
  float liveTime = 0;
  TweenId timer = kNoTween;
};

}  // namespace game
