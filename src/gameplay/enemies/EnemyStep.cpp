#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyAI.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/player/Player.h"

namespace game {
namespace {

// A slower clings while it is in a wedge in front of the weapon, or right at its tip.
constexpr float kClingInterval = 0.3F;
constexpr float kClingRange = 1.5F;
constexpr float kClingAnywayRange = 0.5F;
constexpr float kClingRadians = 1;

constexpr float kDeadlyHeight = -1;
constexpr float kDeadlySink = 0.05F;
constexpr float kBowledOverSpeed = 2.2F;
constexpr float kSuctionSpeed = 2;
constexpr float kDriftSpeed = 0.2F;
constexpr float kStopSpeed = 0.001F;  ///< At rest.
constexpr float kSlowSpeed = 0.1F;    ///< Too slow to be walking.
constexpr float kTurnRate = 2;

// The pace of the walk clip.
constexpr float kEaseDownRate = 5;
constexpr float kSlowestPace = 0.5F;
constexpr float kFastestPace = 20;
constexpr float kFastestStagger = 3;

}  // namespace

void Enemy::OnStep() {
  if (state == EnemyState::invalid || !body) return;
  // In a packed crowd everybody is touching already, so a blow arrives without a new contact to announce it.
  const float mostOnItsFeet = std::max(kBowledOverSpeed, movingSpeed + kSlowSpeed);
  if (agent->IsEnabled() && Length(body->Velocity()) > mostOnItsFeet) TrapDisable();
  // Whoever is on their feet keeps them, in any crush and whatever the navigation mesh claims.
  body->MindEdges((state == EnemyState::idle || state == EnemyState::move) && isDownExit && !isInXifu);
  if (PushGameCtr::Singleton().state != BattleState::Running || IsDead()) return;

  if (slowDownSpeed > 0) CheckSlowDown();
  curAiTime += kFixedStep;
  if (curAiTime < aiInterval) return;
  curAiTime = 0;
  if (HasSunk()) {
    HandleDeadState();
  } else if (isInXifu) {
    UpdateXifu();
  } else {
    DriftOffWeapon();
    CheckAgent();
    UpdateWalkAnim();
  }
}

void Enemy::CheckSlowDown() {
  curCD += kFixedStep;
  if (curCD < kClingInterval) return;
  curCD = 0;
  if (IsAtWeaponPoint()) {
    SlowPlayer();
  } else {
    OnExitSlowDown();
  }
}

bool Enemy::IsAtWeaponPoint() const {
  if (!Player::Singleton || !Player::Singleton->weaponPoint) return false;
  const Node& point = *Player::Singleton->weaponPoint;
  const Vec3 offset = point.DirectionToLocal(node().Position() - point.Position());
  if (Length(offset) > kClingRange || offset.z < 0) return false;
  return Length(offset) < kClingAnywayRange || std::atan2(offset.x, offset.z) <= kClingRadians;
}

void Enemy::SlowPlayer() {
  if (isAttacked || slowDownSpeed <= 0) return;
  LogError("isAttack:");
  Player::Singleton->BeHitSlowDown(slowDownSpeed);
  isAttacked = true;
}

void Enemy::OnExitSlowDown() {
  if (!isAttacked || isInXifu) return;
  isAttacked = false;
  if (Player::Singleton) Player::Singleton->RemoveSkillBuff(slowDownSpeed);
}

bool Enemy::HasSunk() const {
  const float height = node().Position().y;
  return height < kDeadlyHeight || (birthPosY < kUnsampled && height - birthPosY <= -kDeadlySink);
}

void Enemy::UpdateXifu() {
  // The weapon only lets go of its own children, and a bridge may have handed this one back to its spawn node.
  if (!xifuParent || node().Parent() != xifuParent.Get()) {
    ExitXifu();
    return;
  }
  if (state != EnemyState::struggle) SetState(EnemyState::struggle);
  MoveByVelocitySpeed(-xifuParent->DirectionToWorld(node().LocalPosition()), kSuctionSpeed);
  PlayAnim(RoleAnimName::struggle);
}

void Enemy::DriftOffWeapon() {
  if (isDownExit || state != EnemyState::move || !Player::Singleton->IsMoving()) return;
  MoveByVelocitySpeed(-Player::Singleton->node().Forward(), kDriftSpeed);
}

/// Gets up once it has come to rest and nothing holds it down.
void Enemy::CheckAgent() {
  // A volume that is switched off, or goes back to its pool, leaves without a word.
  if (!isDownExit && !(downVolume && col->Touches(*downVolume))) isDownExit = true;
  if (!body->IsAsleep() || std::max(Length(Flat(body->Velocity())), Length(agent->Velocity())) > kStopSpeed) return;
  if (!isDownExit && !Player::IsHitDownActive()) isDownExit = true;
  if (downCd > 0 || !isDownExit || IsPinnedByNeighbour()) return;
  if (state != EnemyState::move) SetState(EnemyState::move);
  EnableAgent();
  ai->SetPause(false);
}

bool Enemy::IsPinnedByNeighbour() {
  std::erase_if(triggerEnemys, [this](const Ref<Enemy>& other) { return !other || !col->Touches(*other->col); });
  return std::ranges::any_of(triggerEnemys,
                             [](const Ref<Enemy>& other) { return other->IsStart() && !other->isDownExit; });
}

void Enemy::UpdateWalkAnim() {
  const bool isKnocked = state == EnemyState::down || state == EnemyState::hitback;
  if (downCd > 0 || !moveState || (!isKnocked && state != EnemyState::idle && state != EnemyState::move)) return;
  const float agentSpeed = state == EnemyState::hitback ? agent->speed : Length(agent->Velocity());
  const float speed = std::max(Length(body->Velocity()), agentSpeed);
  if (speed <= kSlowSpeed) {
    moveState->speed = std::clamp(Lerp(moveState->speed, 0.0F, kFixedStep * kEaseDownRate), kSlowestPace, kFastestPace);
    body->SetVelocity(body->Velocity() * moveState->speed);
    return;
  }
  PlayMoveAnim();
  TurnToPlayer();
  const float pace = std::max(speed / animBaseSpeed, 1.0F);
  moveState->speed = isKnocked ? std::min(pace, kFastestStagger) : pace;
}

void Enemy::TurnToPlayer() const {
  if (isDownExit || agent->IsEnabled()) return;
  const Quat facing = LookRotation(Flat(Player::Singleton->node().Position() - node().Position()));
  node().SetRotation(Slerp(node().Rotation(), facing, kTurnRate * kFixedStep));
}

}  // namespace game
