#include "gameplay/enemies/EnemyAI.h"

#include "core/events/EventDispatcher.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "gameplay/Layers.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/player/Player.h"

namespace game {
namespace {

const engine::ComponentClass<EnemyAI> kClass("EnemyAI");

using EnemyState = Enemy::EnemyState;

constexpr float kArrived = 0.1F;
constexpr float kArrivedOnBridge = 0.2F;
constexpr float kStandingSpeed = 0.1F;
constexpr float kFlankRange = 2.5F;
constexpr float kFlankClearance = 0.1F;
// What may be left of the way when it takes up its place by a safe area, and when it stops there.
constexpr float kHoldDistance = 2;
constexpr float kStopDistance = 1.5F;
// The step that `FindPos` tries, in hundredths, and how far below it looks for ground.
constexpr int kShortestProbe = 15;
constexpr int kProbeLimit = 50;
constexpr float kProbeDepth = 0.1F;

bool IsPlayerInPlay() { return Player::Singleton && Player::Singleton->IsStart(); }

}  // namespace

void EnemyAI::DeclareFields(Fields& fields) {
  fields.Add("attackDis", attackDis);
  fields.Add("aiInterval", aiInterval);
}

void EnemyAI::SetBirth(Enemy& body) {
  unit = body;
  birthplace = node().Position();
}

void EnemyAI::Reset() {
  target = nullptr;
  curAiTime = 0;
  state = EnemyAIState::invalid;
  isSafePause = true;
  isPause = false;
}

void EnemyAI::OnStart() { EventDispatcher::Singleton().RenewListener(EventID::GameOver, {this, &EnemyAI::OnGameOver}); }

void EnemyAI::OnDisable() { curAiTime = 0; }

void EnemyAI::OnStep() {
  if (isPause || state == EnemyAIState::invalid || PushGameCtr::Singleton().state != BattleState::Running) return;
  if (!unit || unit->state == EnemyState::invalid) return;
  curAiTime += kFixedStep;
  if (curAiTime < aiInterval && !unit->isOnBridge) return;
  curAiTime = 0;

  if (!IsPlayerInPlay()) return;
  if (state == EnemyAIState::start) LookForPlayer();
  if (unit->state != EnemyState::move) return;
  if (state == EnemyAIState::backBirthplace) WalkHome();
  if (state != EnemyAIState::followTarget || !target) return;
  if (unit->isOnBridge) {
    ChaseOnBridge();
  } else {
    ChaseByAgent();
  }
}

void EnemyAI::LookForPlayer() {
  const Player& player = *Player::Singleton;
  if (Distance(player.node().Position(), node().Position()) > attackDis) return;
  unit->body->Sleep();
  target = player.followNode;
  unit->agent->ResetPath();
  unit->agent->SetStopped(false);
  state = EnemyAIState::followTarget;
  if (unit->state == EnemyState::idle) unit->SetState(EnemyState::move);
}

void EnemyAI::WalkHome() {
  unit->agent->ResetPath();  // Or it would pull the other way.
  const Vec3 way = Flat(birthplace - node().Position());
  if (Length(way) > kArrived) {
    unit->Move(way, Time().Delta());
  } else {
    StopAI();
  }
}

void EnemyAI::ChaseOnBridge() const {
  const Vec3 way = Flat(target->Position() - node().Position());
  if (Length(way) > kArrivedOnBridge) unit->MoveByVelocitySpeed(way, unit->movingSpeed);
}

void EnemyAI::ChaseByAgent() {
  if (unit->isAIMoveBack) {
    SetDes(FlankingDestination());
  } else if (Length(Flat(target->Position() - node().Position())) > kArrived) {
    SetDes(target->Position());
  }
}

Vec3 EnemyAI::FlankingDestination() const {
  const Vec3 here = node().Position();
  const Vec3 prey = target->Position();
  const Vec3 way = Flat(prey - here);
  // They come with the weapon, which may have changed since the chase began.
  const Ref<Node>& left = Player::Singleton->backLeftNode;
  const Ref<Node>& right = Player::Singleton->backRightNode;
  if (!left || !right || Length(way) > kFlankRange || Dot(target->Forward(), way) >= 0) return prey;
  const float girth = unit->bodyRadius + kFlankClearance;
  if (!Service<engine::Physics>().CheckCapsule(here, prey, girth, kWeaponMask)) return prey;
  return (Distance(here, left->Position()) < Distance(here, right->Position()) ? left : right)->Position();
}

void EnemyAI::SetDes(Vec3 pos) {
  engine::NavAgent& agent = *unit->agent;
  if (!agent.IsOnMesh()) return;
  const Player& player = *Player::Singleton;
  const bool isPlayerSafe = player.isInSafeArea && player.safeAreatarget;
  if (isPlayerSafe) pos = player.safeAreatarget->Position();
  const float distance = Distance(node().Position(), pos);
  if (distance > static_cast<float>(lostTargetDistance)) {
    GiveUp();
  } else if (isPlayerSafe) {
    ApproachSafeArea(pos, distance);
  } else {
    HeadFor(pos);
  }
}

void EnemyAI::ApproachSafeArea(const Vec3& pos, float distance) {
  engine::NavAgent& agent = *unit->agent;
  isSafePause = distance <= kArrived && (isSafePause || agent.RemainingDistance() <= kHoldDistance);
  if (!isSafePause) {
    HeadFor(pos);
    return;
  }
  const bool isStanding = std::max(Length(unit->body->Velocity()), Length(agent.Velocity())) <= kStandingSpeed;
  if (isStanding && agent.RemainingDistance() <= kStopDistance) agent.SetStopped(true);
}

void EnemyAI::HeadFor(const Vec3& pos) const {
  unit->agent->SetStopped(false);
  unit->agent->SetDestination(pos);
  unit->PlayMoveAnim();
}

void EnemyAI::GiveUp() {
  // Back to its post, watching as it goes. Left where the chase ended, a straggler stood on the bridge behind or in
  // a corner that the player never looks back at, and held the door shut for good: its post is where the player's
  // way through the zone shows it.
  unit->agent->ResetPath();
  if (Length(Flat(birthplace - node().Position())) > kArrived) HeadFor(birthplace);
  StartAI();
}

void EnemyAI::SetStateToCheck() {
  StartAI();
  unit->agent->SetStopped(true);
}

void EnemyAI::StopAIMove() const {
  if (unit) unit->SetState(EnemyState::idle);
}

void EnemyAI::StartMove() const {
  if (!unit || (unit->state != EnemyState::idle && unit->state != EnemyState::move)) return;
  unit->agent->SetStopped(false);
  unit->SetState(EnemyState::move);
}

void EnemyAI::LookAtTarget(const Vec3& point) const { node().LookAt({point.x, node().Position().y, point.z}); }

bool EnemyAI::FindPos() {
  if (!target) return false;
  const float reach = static_cast<float>(Random().Range(kShortestProbe, kProbeLimit)) / 100;
  targetPos = node().Position() + Flat(Normalized(target->Position() - node().Position()) * reach);
  // From a little above, since the feet are level with the ground.
  const Vec3 lift = kUp * kProbeDepth;
  return Service<engine::Physics>().LineCast(targetPos + lift, targetPos - lift, kGroundMask).has_value();
}

}  // namespace game
