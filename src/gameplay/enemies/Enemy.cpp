/*
 * Runs an enemy's life from birth until it is out of play. `Init` finds the parts, applies the
 * kind's settings, and either puts the body in play or hides it until `PlayBirthAnim`. After that
 * `SetState` is the main gate for changes: it switches agent, brain, sting and clip together and
 * refuses to leave `dead`. The agent is started separately, in `EnableAgent`, under conditions of
 * its own.
 */
#include "gameplay/enemies/Enemy.h"

#include "core/events/EventDispatcher.h"
#include "core/extensions/NodeExtension.h"
#include "core/extensions/TweenExt.h"
#include "data/progress/GameData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Fields.h"
#include "gameplay/enemies/EnemyAI.h"
#include "gameplay/enemies/EnemyConfig.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/weapons/BodyBullet.h"

namespace game {
namespace {

const engine::ComponentClass<Enemy> kClass("Enemy");

constexpr std::string_view kStandClip = "init";
constexpr std::string_view kBirthClip = "enter";
constexpr AnimOptions kDownAnim{.fade = 0.5F, .rewind = true};
constexpr float kLeastAnimBaseSpeed = 0.01F;
/// An agent only starts this close to the height of the floor.
constexpr float kFloorTolerance = 0.1F;
constexpr int kFramesToSettle = 2;
constexpr std::size_t kUsualContacts = 8;

}  // namespace

void Enemy::DeclareFields(Fields& fields) {
  Character::DeclareFields(fields);
  fields.Add("energy", energy);
  fields.Add("aiInterval", aiInterval);
}

void Enemy::Init(int enemyId, int subLevel, bool enableEnemy, bool hasBirthAnim) {
  if (isInit) return;
  isInit = true;
  id = enemyId;
  levelIndex = subLevel;
  isBirthAnim = hasBirthAnim;
  birthPosY = kUnsampled;
  isDownExit = true;
  isInXifu = false;
  isOnBridge = false;
  // A pooled body comes back with the state `dead` from `DestroySelf`. Without this write
  // `EnableEnemy` would stop at its `IsDead` check and the new life would not start.
  state = EnemyState::invalid;
  originParent = node().Parent();
  grounds.reserve(kUsualContacts);
  triggerEnemys.reserve(kUsualContacts);
  // Comes before `ReadConfig`, which writes into `agent` and `ai`. `movingSpeed` is read after
  // both, so that a kind's own speed reaches it.
  FindParts();
  ReadConfig();
  EventDispatcher::Singleton().RenewListener(EventID::EnemyAllDestroyToCache, {this, &Enemy::OnEnemyAllDestroyToCache});

  movingSpeed = agent->speed;
  EnableEnemy(enableEnemy || !isBirthAnim);
  bodyRadius = col->Radius();
  if (std::abs(animBaseSpeed) <= kLeastAnimBaseSpeed) animBaseSpeed = 1;
  // The rate grows with the agent's speed but does not drop below 1: speed 3 over a base of 2
  // gives 1.5, while speed 1 gives 0.5 and is raised to 1.
  SetAnimMoveRate(std::max(agent->speed / animBaseSpeed, 1.0F));
  if (isBirthAnim && !enableEnemy) {
    node().SetActive(false);
  } else {
    PlayAnim(kStandClip);
  }
}

void Enemy::FindParts() {
  anim = node().GetInChildren<engine::ClipPlayer>(Inactive::Include);
  if (anim) {
    // Otherwise activating the node in `PlayBirthAnim` could start a clip by itself.
    anim->playOnEnable = false;
    anim->Stop();
    moveState = anim->Find(RoleAnimName::walk);
  }
  body = node().Require<engine::Body>();
  bodyBullet = NodeExtension::GetOrAddComponent<BodyBullet>(node());
  bodyBullet->SetEnabled(true);
  agent = node().Require<engine::NavAgent>();
  DisableAgent();
  ai = NodeExtension::GetOrAddComponent<EnemyAI>(node());
  // Stores the node's present position as home, so the node must be in place before `Init` runs.
  ai->SetBirth(*this);
  col = node().Require<engine::CapsuleCollider>();
  // `ResetEnemy` left the collider a trigger at the end of the previous life.
  col->SetTrigger(false);
}

void Enemy::ReadConfig() {
  const EnemyConfig* config = node().Get<EnemyConfig>();
  isAIMoveBack = config && config->isAIMoveBack;
  slowDownSpeed = config ? config->slowDownSpeed : 0;
  // A config can only widen the range: 8 becomes 12, 20 stays 20, and without a config it is 12.
  ai->lostTargetDistance = std::max(config ? config->lostTargetDistance : 0, EnemyConfig::kLeastLostTargetDistance);
  if (!config) return;
  if (config->highSpeeMonster > 0) agent->speed = config->highSpeeMonster;
  if (!config->dieEftName.empty()) dieEftName = config->dieEftName;
}

void Enemy::EnableEnemy(bool able) {
  col->SetEnabled(able);
  body->SetKinematic(!able);
  // The dead have their collider and body switched but keep their state. For the others `idle` is
  // a mere step, since `ActiveAI` goes on to `move` at once.
  if (IsDead()) return;
  state = able ? EnemyState::idle : EnemyState::invalid;
  if (able) ActiveAI(true);
}

void Enemy::ActiveAI(bool isActive) {
  if (!ai) return;
  ai->SetEnabled(true);
  ai->SetState(isActive ? EnemyAI::EnemyAIState::start : EnemyAI::EnemyAIState::invalid);
  SetState(isActive ? EnemyState::move : EnemyState::invalid);
}

void Enemy::PlayBirthAnim() {
  if (!isBirthAnim) return;
  node().SetActive(true);
  PlayAnim(kBirthClip, {}, [this] {
    // It may be on its way, or on its back, by now.
    if (anim->IsPlaying(kBirthClip) || !anim->Playing()) PlayAnim(kStandClip);
  });
}

void Enemy::SetState(EnemyState target) {
  // A second blow on a dead enemy thus adds no energy and sends no event.
  if (IsDead()) return;
  if (target == EnemyState::dead) {
    if (PushGameCtr::Singleton().state == BattleState::Running) GameData::Singleton().AddEnergy(energy);
    EventDispatcher::Singleton().DispatchEvent(EventID::UpdateEnemyDead, levelIndex);
  }
  state = target;
  // Every other state takes the agent off, but entering `move` does not put it back on; that is
  // left to `EnableAgent`.
  if (target != EnemyState::move) DisableAgent();
  switch (target) {
    case EnemyState::dead:
      Pause(true);
      ReturnToSpawnNode();
      StopAnim();
      break;
    case EnemyState::idle: break;
    case EnemyState::move: Pause(false); break;
    case EnemyState::down:
    case EnemyState::hitback:
      PlayAnim(RoleAnimName::down, kDownAnim, [this] { ToWalkAnim(); });
      Pause(true);
      break;
    case EnemyState::fire:
      // `Pause` would silence the sting along with the brain, so the two are set separately here.
      PlayMoveAnim();
      bodyBullet->SetEnabled(true);
      ai->SetPause(true);
      break;
    case EnemyState::struggle:
      PlayAnim(RoleAnimName::struggle);
      Pause(true);
      break;
    case EnemyState::invalid: PlayAnim(kStandClip); break;
  }
}

/// A paused enemy neither thinks nor stings.
void Enemy::Pause(bool isPaused) const {
  ai->SetPause(isPaused);
  bodyBullet->SetEnabled(!isPaused);
}

void Enemy::ReturnToSpawnNode() const {
  if (originParent && node().Parent() != originParent.Get()) node().SetParent(originParent.Get());
  node().SetLocalScale(kOne);
}

void Enemy::ToWalkAnim() {
  // By the time the down clip is over the enemy may have died or been sucked in, and the walk must
  // not replace what plays then.
  if (IsStart() && state != EnemyState::struggle) PlayMoveAnim();
}

void Enemy::PlayMoveAnim(float fade) {
  if (anim && ai && ai->IsUnderWay() && anim->Playing() != moveState) PlayAnim(RoleAnimName::walk, {.fade = fade});
}

void Enemy::Test() { PlayAnim(anim && anim->IsPlaying(kStandClip) ? RoleAnimName::walk : kStandClip); }

// Until a floor height is known the agent may start at any height. With a sampled height of 0.5 it
// starts at 0.58 but not at 0.7, which keeps it off in mid-fall. An agent that finds no mesh takes
// no sample, so the next start is again unchecked.
void Enemy::EnableAgent() {
  const bool isSampled = birthPosY < kUnsampled;
  if (isOnBridge || agent->IsEnabled()) return;
  if (isSampled && std::abs(node().Position().y - birthPosY) > kFloorTolerance) return;
  agent->SetEnabled(true);
  if (isSampled || !agent->IsOnMesh()) return;
  TweenExt::WaitForFrameCall(*this, kFramesToSettle, [this] { birthPosY = node().Position().y; });
}

void Enemy::DisableAgent() const {
  if (agent) agent->SetEnabled(false);
}

// Writes the state directly, so no down clip plays and neither brain nor sting is paused, as
// `SetState` would have it. A dead enemy stays dead, which lets `FallDown` use this for corpses
// too.
void Enemy::TrapDisable() {
  if (IsStart()) state = EnemyState::down;
  DisableAgent();
}

void Enemy::SetIsOnBridge(bool on) {
  isOnBridge = on;
  if (on) {
    DisableAgent();
  } else if (state == EnemyState::idle || state == EnemyState::move) {
    // In the other states the agent has to stay off, as `SetState` left it.
    EnableAgent();
  }
}

void Enemy::StopTimer() {
  Tween().Disarm(deadTimer);
  Tween().Disarm(downTimer);
  Tween().CancelOn(node());
  downCd = 0;
}

// Nobody is told of the contacts that end with the node's deactivation.
void Enemy::OnDisable() {
  grounds.clear();
  triggerEnemys.clear();
  // Left set, it would make `EnableAgent` refuse once the node is active again.
  isOnBridge = false;
}

void Enemy::OnDestroy() {
  isInXifu = false;
  OnExitSlowDown();
}

}  // namespace game
