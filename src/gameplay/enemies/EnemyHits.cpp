/*
 * Turns an enemy's contacts with bullets and with other enemies into reactions: suction,
 * knock-back, knock-down, death or a switched-off agent. Knocks set a state and a recovery time
 * through StayDownFor, while isDownExit records whether a knock-down volume still holds the enemy.
 * Bump copies a neighbour's condition across a touch and lists the neighbour in triggerEnemys. The
 * enemy's periodic step reads downCd, isDownExit and that list to decide when it may get up.
 */
#include "data/progress/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyAI.h"
#include "gameplay/enemies/EnemyConfig.h"
#include "gameplay/player/Player.h"
#include "gameplay/weapons/Bullet.h"

namespace game {
namespace {

/// Units per second for each unit of a blow's strength.
constexpr float kSpeedPerForce = 0.6F;
/// An enemy that was knocked back is up this long before its "down" clip ends.
constexpr float kEarlyRise = 0.5F;
constexpr float kHitPitchSpread = 0.2F;
constexpr float kJoltSpeed = 1;
// The slide from a knock-down volume that is a trigger.
constexpr float kTripSpeed = 2;
constexpr float kTripTime = 0.5F;

// A blow drives enemies the way the player faces, so that a crowd goes over the edge as one. Angles are degrees.
constexpr float kDeadAhead = 20;
constexpr int kLeastFlank = 35;
// The edge of the flank is drawn anew from this range for each blow, so enemies side by side need
// not be treated alike.
constexpr int kFlankLimit = 45;
constexpr int kStrayPercent = 10;
constexpr float kScatter = 2;
constexpr float kFlankScatter = 8;

}  // namespace

void Enemy::OnTriggerEnter(Collider& other) {
  const Bullet* bullet = IsStart() ? other.node().Get<Bullet>() : nullptr;
  if (!bullet) return;
  switch (bullet->attackType) {
    case AttackType::xifu: EnterXifu(other.node()); break;
    case AttackType::pushStraight: HitBackSlope(KnockBackDirection(), bullet->hitbackSpeed); break;
    // Only the solid contact in OnCollisionEnter takes speed and time from the bullet; here the
    // fixed trip values apply.
    case AttackType::hitDown: HandleDown(other, kTripSpeed, kTripTime); break;
    case AttackType::dead:
      HandleDeadState();
      HandleDeadUI();
      break;
    case AttackType::pushByDirection:
      HitBackSlope(node().Position() - other.node().Position(), bullet->hitbackSpeed);
      break;
    case AttackType::disableAgent: TrapDisable(); break;
  }
}

void Enemy::OnCollisionEnter(Collider& other) {
  if (!IsStart()) return;
  if (const Bullet* bullet = other.node().Get<Bullet>()) {
    if (bullet->attackType == AttackType::disableAgent) TrapDisable();
    if (bullet->attackType == AttackType::hitDown) HandleDown(other, bullet->hitbackSpeed, bullet->hitbackTime);
  }
  Enemy* neighbour = other.node().Get<Enemy>();
  if (neighbour && neighbour->IsStart()) Bump(*neighbour);
}

void Enemy::OnTriggerExit(Collider& other) {
  if (IsStart()) {
    LeaveVolume(other);
  } else if (isInXifu) {
    // For an enemy no longer in play, the exit of any collider ends the suction.
    ExitXifu();
  }
}

void Enemy::OnCollisionExit(Collider& other) {
  LeaveVolume(other);
  if (!triggerEnemys.empty()) std::erase(triggerEnemys, Ref<Enemy>(other.node().Get<Enemy>()));
}

void Enemy::LeaveVolume(const Collider& volume) {
  const Bullet* bullet = volume.node().Get<Bullet>();
  if (!bullet) return;
  if (bullet->attackType == AttackType::hitDown) isDownExit = true;
  if (bullet->attackType == AttackType::xifu && isInXifu) ExitXifu();
}

/// This is how a knock spreads through a crowd.
void Enemy::Bump(Enemy& other) {
  if (other.ai->isSafePause) ai->SetSafeAreaPause(true);
  const bool isOtherKnocked = other.state == EnemyState::down || other.state == EnemyState::hitback;
  // A neighbour on its feet means nothing to an enemy that no volume holds. If this one is still
  // held, the touch counts whatever the neighbour's state.
  if (!isOtherKnocked && other.state != EnemyState::struggle && isDownExit) return;
  DisableAgent();
  state = other.state;
  // The blow itself may be a step behind the touch. One who merely drifts wakes nobody, or a crowd would never get up.
  if (isOtherKnocked && Length(other.body->Velocity()) > kJoltSpeed) body->WakeUp();
  const bool isKnown = std::ranges::find(triggerEnemys, Ref<Enemy>(other)) != triggerEnemys.end();
  // Listed neighbours are those that can pin this enemy down later. The check for a known one
  // keeps repeated touches from adding duplicates.
  if ((isOtherKnocked || !isDownExit) && !isKnown) triggerEnemys.emplace_back(other);
}

void Enemy::EnterXifu(Node& mouth) {
  if (Player::Singleton->GetCurXifuCount() >= GameData::Singleton().maxXifuCount) return;
  isInXifu = true;
  // This must name the same node as the new parent: UpdateXifu ends the suction as soon as the two
  // differ.
  xifuParent = mouth;
  node().SetParent(&mouth);
  node().SetLocalScale(kOne);
  SlowPlayer();
}

void Enemy::ExitXifu() {
  // Cleared first, because OnExitSlowDown does nothing while it is set and the player would stay
  // slowed.
  isInXifu = false;
  StopTimer();
  ReturnToSpawnNode();
  SetState(EnemyState::move);
  OnExitSlowDown();
}

// Unlike HandleDown, this has no guard for an enemy that is already down, so each blow restarts
// the recovery time. A hitRate of 10 gives a speed of 10 * 0.6 = 6.
void Enemy::HitBackSlope(const Vec3& hitbackDir, float hitRate) {
  SetState(EnemyState::hitback);
  StayDownFor(GetAnimlength(RoleAnimName::down) - kEarlyRise);
  Tween().Disarm(hitdownBackTimer);  // The slide from a knock-down would swallow the blow.
  AddForce(hitbackDir, hitRate * kSpeedPerForce);
  const EnemyConfig* config = node().Get<EnemyConfig>();
  if (config) Service<engine::Audio>().Play(config->hitSound, 1, kHitPitchSpread);
}

void Enemy::HandleDown(Collider& volume, float force, float time) {
  // Recorded before the early return, so that an enemy already down is held by the volume it
  // touched last, while its running timer and slide stay as they are.
  isDownExit = false;
  downVolume = volume;
  if (state == EnemyState::down || state == EnemyState::hitback) return;
  SetState(EnemyState::down);
  StayDownFor(GetAnimlength(RoleAnimName::down));
  if (force <= 0 || time <= 0) return;
  const Vec3 velocity = Normalized(Flat(KnockBackDirection())) * force;
  // The speed fades late. With force 2 and time 0.5, after 0.25 the share is 1 - 0.5³ = 0.875,
  // which leaves a speed of 1.75.
  hitdownBackTimer =
      Tween()
          .Value(*this, 1.0F, 0.0F, time, [this, velocity](float share) { body->SetVelocity(velocity * share); })
          .SetEase(Ease::InCubic)
          .On(node());
}

void Enemy::StayDownFor(float seconds) {
  // Not counted down: it keeps the full value until the timer sets it to 0, and CheckAgent lets
  // nobody up before that. The previous timer has to go first, or it would end the new wait early.
  downCd = seconds;
  Tween().Cancel(downTimer);
  downTimer = After(seconds, [this] {
    downCd = 0;
    // During suction UpdateXifu plays the struggle clip instead.
    if (!isInXifu) PlayMoveAnim();
  });
}

// Picks a direction by where the enemy stands relative to the player's facing. Within 20 degrees
// it is straight ahead; up to the flank limit, the enemy's own bearing is turned back to nearly
// ahead; beyond that, a few stray directly away and the others are turned by about the flank
// angle.
Vec3 Enemy::KnockBackDirection() const {
  const Node& player = Player::Singleton->node();
  const Vec3 away = node().Position() - player.Position();
  const Vec3 local = player.DirectionToLocal(away);
  const float bearing = Bearing(local);
  const auto flank = static_cast<float>(Random().Range(kLeastFlank, kFlankLimit));
  const bool strays = Random().Range(1, 100) <= kStrayPercent;
  const auto bentBy = [&](float least, float most) {
    return player.DirectionToWorld(Yaw(-Random().Range(least, most)) * local);
  };

  if (std::abs(bearing) <= kDeadAhead) return player.Forward();
  if (std::abs(bearing) <= flank) return bentBy(bearing - kScatter, bearing + kScatter);
  if (strays) return away;
  const float bend = std::copysign(flank, bearing);
  // With a bearing of 60 and a flank of 40, the turn is between 32 and 42 degrees, which leaves a
  // heading 18 to 28 degrees off the player's facing.
  return bentBy(bend - kFlankScatter, bend + kScatter);
}

}  // namespace game
