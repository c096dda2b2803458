#pragma once

#include <string>
#include <vector>

#include "core/Basics.h"
#include "engine/scene/Layers.h"
#include "gameplay/player/Character.h"

namespace engine {
class CapsuleCollider;
class NavAgent;
}  // namespace engine

namespace game {

class BodyBullet;
class EnemyAI;

/// An enemy's body: it walks where its `EnemyAI` sends it, takes the player's hits, falls and dies.
/// Instances are pooled; a life runs from `Init` to `HandleDeadUI` or `DestroySelf`.
class Enemy final : public Character {
 public:
  enum class EnemyState {
    invalid = -1,  ///< Out of play: not yet born, or the level is won.
    dead = 0,
    idle = 1,
    move = 2,
    down = 3,      ///< Knocked over, or falling.
    fire = 4,      ///< Treads on the spot, dangerous to touch.
    struggle = 5,  ///< In the player's suction.
    hitback = 6,   ///< Sliding from a blow.
  };

  // Life and state (Enemy.cpp).

  void DeclareFields(Fields& fields) override;

  using Character::Init;
  /// Begins a life. An enemy with a birth animation stays hidden and out of play until it is given one, unless
  /// `enableEnemy` is set.
  void Init(int enemyId, int subLevel, bool enableEnemy, bool hasBirthAnim);
  /// Switches the collider, the weight and the brain together.
  void EnableEnemy(bool able);
  void ActiveAI(bool isActive);
  /// Changes nothing: the brain decides by itself when to hold at a safe area.
  void ActiveSafeAreaAI(bool /*isActive*/) const {}
  void PlayBirthAnim();

  /// Changes the state with all that goes with it: clip, agent, brain and sting. The dead stay dead.
  void SetState(EnemyState target);
  bool IsStart() const { return state != EnemyState::invalid && state != EnemyState::dead; }
  bool IsDead() const { return state == EnemyState::dead; }

  /// Fades to the walk, if the brain is going anywhere.
  void PlayMoveAnim(float fade = 0.3F);
  /// Swaps between standing and walking, for looking at a model.
  void Test();

  void DisableAgent() const;
  /// Stuns the enemy where it stands.
  void TrapDisable();
  /// A moving bridge has no navigation mesh, so its riders walk without their agents.
  void SetIsOnBridge(bool on);

  int id = 0;
  int levelIndex = 1;  ///< The sub-level that it belongs to.
  EnemyState state = EnemyState::invalid;
  bool isInit = false;
  bool isOnBridge = false;
  bool isAIMoveBack = false;  ///< Goes round the weapon, for the player's back.
  float bodyRadius = 0.1F;
  Ref<Node> originParent;  ///< Its spawn node, to which it returns from suction and bridges.
  Ref<engine::CapsuleCollider> col;
  Ref<engine::NavAgent> agent;
  Ref<EnemyAI> ai;

  // Taking hits (EnemyHits.cpp).

  /// Lets go of an enemy that was sucked in.
  void ExitXifu();
  void ExitXifuCancleSlowDown() { OnExitSlowDown(); }

  bool isInXifu = false;  ///< Held by the player's suction.
  float downCd = 0;       ///< Above 0 for as long as a knock keeps it from getting up.

  // Falling and dying (EnemyDeath.cpp).

  void EnterGround(Node& ground);
  /// Off its last piece of ground, it falls if there is more within `depth` below, and dies if not.
  void LeaveGround(Node& ground, float depth, engine::LayerMask groundMask);
  static bool CheckInGroundStatus(const Node& target);

  /// The death itself: it is counted, and the body drops through everything.
  void HandleDeadState();
  /// The burst, which ends the life. The node stays hidden in its zone.
  void HandleDeadUI();
  void DelayHandleDeadUI(float delay);
  /// Ends the life without a death, and hands the node back to its pool.
  void DestroySelf();

 private:
  /// No floor has been sampled while `birthPosY` is this.
  static constexpr float kUnsampled = 10;

  void OnDisable() override;
  void OnDestroy() override;
  void FindParts();
  void ReadConfig();
  void EnableAgent();
  void Pause(bool isPaused) const;
  void ReturnToSpawnNode() const;
  void ToWalkAnim();
  void StopTimer();

  // Each step (EnemyStep.cpp).
  void OnStep() override;
  void CheckSlowDown();
  bool IsAtWeaponPoint() const;
  void SlowPlayer();
  void OnExitSlowDown();
  bool HasSunk() const;
  void UpdateXifu();
  void DriftOffWeapon();
  void CheckAgent();
  bool IsPinnedByNeighbour();
  void UpdateWalkAnim();
  void TurnToPlayer() const;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(Collider& other) override;
  void OnCollisionExit(Collider& other) override;
  void LeaveVolume(const Collider& volume);
  void Bump(Enemy& other);
  void EnterXifu(Node& mouth);
  void HitBackSlope(const Vec3& hitbackDir, float hitRate);
  void HandleDown(Collider& volume, float force, float time);
  void StayDownFor(float seconds);
  Vec3 KnockBackDirection() const;

  void FallDown();
  void PlayDieEft() const;
  void ResetEnemy();
  void OnEnemyAllDestroyToCache(int evtId, const Payload& para);

  float energy = 10;     ///< What its death adds to the player's gauge.
  float aiInterval = 0;  ///< Seconds between the body's updates.
  float curAiTime = 0.1F;
  bool isBirthAnim = false;
  float birthPosY = kUnsampled;  ///< The height of the floor that it first walked on.
  Ref<BodyBullet> bodyBullet;
  std::vector<Ref<Node>> grounds;  ///< The pieces that it stands on.

  float slowDownSpeed = 0;  ///< What it takes off the player's speed while it clings to the weapon.
  float curCD = 0;          ///< Seconds since it last looked whether it does.
  bool isAttacked = false;  ///< The player is being slowed by this enemy.

  Ref<Node> xifuParent;
  bool isDownExit = true;                 ///< False while a knock-down volume touches it.
  Ref<Collider> downVolume;               ///< That volume.
  std::vector<Ref<Enemy>> triggerEnemys;  ///< Knocked enemies that it touches.
  TweenId downTimer = kNoTween;
  TweenId hitdownBackTimer = kNoTween;

  std::string dieEftName;
  Vec3 diePos = kZero;
  TweenId deadTimer = kNoTween;
};

}  // namespace game
