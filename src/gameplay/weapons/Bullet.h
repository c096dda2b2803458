#pragma once

#include "core/Basics.h"
#include "gameplay/weapons/AttackType.h"

namespace game {

struct SkillInfo;

/// A hit volume: a collider that says what kind of hit it deals, and how hard. It is either placed on a weapon or a
/// trap, or spawned from the pool for one strike.
class Bullet final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// Arms the volume: it comes on after the skill's delay, and ends after its life. A clone then goes back to the pool.
  void Init(const SkillInfo& info, bool clone, int triggerId);
  /// Finds the collider, if the template named none.
  void InitInfo(int triggerId);
  /// Switches the collider and the node together.
  void EnableCollider(bool able) const;
  /// Ends the volume and its motion. Ending it twice is harmless.
  void Hide();
  /// Ends the volume, and returns one that a motion has taken off its weapon.
  void Finish();
  void Show() const { node().SetActive(true); }
  void SetParent(Node* parent) const;
  void ResetOriginParent() const { SetParent(originParent.Get()); }

  /// Launches the volume from `pos`; it then ends at the first collider named "Circle" that `OnEnter` is told of.
  void StartMove(const Vec3& pos);
  void OnEnter(const Collider& collider);

  AttackType attackType = AttackType::pushStraight;
  float hitbackSpeed = 10;   ///< Strength of a knock-back.
  float hitbackTime = 0.3F;  ///< Seconds that an enemy slides when a solid volume knocks it over.
  BulletAnimType moveType = BulletAnimType::moveStraight;
  float bulletMoveDis = 3;
  float goOutTime = 0.3F;
  float goBackTime = 0.3F;  ///< How much longer than `goOutTime` a sweep takes to turn.
  int skillId = 0;          ///< The trigger id of the skill that armed it.

 private:
  void HandleLive(float liveTime);
  void StopTimer() const;

  Ref<Collider> col;
  Ref<Node> originParent;
  bool isClone = false;
  bool isDispose = false;  ///< A clone that is back in the pool.
  bool isStart = false;
};

}  // namespace game
