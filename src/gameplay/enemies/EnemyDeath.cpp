/*
 * Takes an enemy from losing its footing to leaving play. `grounds` holds what it stands on, and
 * when the last piece goes a ray decides between a fall and a death. Death has two stages:
 * `HandleDeadState` settles the state and drops the body, then `HandleDeadUI` schedules the burst
 * and hides the node. `isInit` guards both, so a life ends only once.
 */
#include "core/DebugTool.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "gameplay/Layers.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyAI.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/weapons/BodyBullet.h"
#include "resources/pools/InstanceAssetRefHolder.h"
#include "resources/pools/ResHelper.h"

namespace game {
namespace {

constexpr float kProbeLift = 0.1F;
constexpr float kGroundStatusDepth = 3;
constexpr float kFastestFallDrift = 2;
constexpr float kLongestFall = 2;  ///< Seconds until the burst, if no kill volume comes first.

// A crowd's bursts are spread over a moment, and thinned out where they would lie on top of each other.
constexpr int kBurstSpreadMillis = 100;
constexpr float kBurstSpacing = 0.3F;
constexpr float kBurstTime = 2;

// The ray starts 0.1 above the point, to catch ground level with the feet, and the lift counts
// towards its length: a depth of 3 reaches 2.9 below the point.
bool IsGroundBelow(const Vec3& point, float depth, engine::LayerMask mask) {
  return Service<engine::Physics>().RayCast(point + kUp * kProbeLift, -kUp, depth, mask).has_value();
}

bool IsReleased(const Node& node) {
  const auto* tag = node.Get<InstanceAssetRefHolder>();
  return tag && tag->isDestroy;
}

}  // namespace

void Enemy::EnterGround(Node& ground) {
  if (std::ranges::find(grounds, Ref<Node>(ground)) == grounds.end()) grounds.emplace_back(ground);
}

void Enemy::LeaveGround(Node& ground, float depth, engine::LayerMask groundMask) {
  // Pieces that were destroyed or switched off are dropped as well, or they would hold up an enemy
  // with nothing under it.
  std::erase_if(grounds, [&](const Ref<Node>& each) { return !each || !each->IsActive() || each.Get() == &ground; });
  if (!isInit || isInXifu || !grounds.empty()) return;
  if (IsGroundBelow(node().Position(), depth, groundMask)) {
    FallDown();
    return;
  }
  HandleDeadState();
  DelayHandleDeadUI(kLongestFall);
}

bool Enemy::CheckInGroundStatus(const Node& target) {
  return IsGroundBelow(target.Position(), kGroundStatusDepth, kGroundMask);
}

void Enemy::FallDown() {
  const Vec3 drift = ClampLength(Flat(body->Velocity()), kFastestFallDrift);
  // Sideways speed is capped, so 5 becomes 2, and `abs` makes the fall go down whatever the sign
  // of the setting.
  body->SetVelocity(drift - kUp * std::abs(DebugTool::Singleton->fallDownSpeed));
  TrapDisable();
}

void Enemy::HandleDeadState() {
  EnemyGenerator::Singleton().RemoveEnemey(*this);
  if (!isInit) return;
  // The state must be set before `FallDown`, whose `TrapDisable` would otherwise turn a living
  // enemy to `down`.
  SetState(EnemyState::dead);
  ResetEnemy();
  FallDown();
  if (anim && anim->IsPlaying(RoleAnimName::hitback)) {
    LogError("is stop:{}", node().Name());
    StopAnim();
  }
}

void Enemy::ResetEnemy() {
  col->SetEnabled(true);
  col->SetTrigger(true);
  ExitXifu();
  bodyBullet->SetEnabled(false);
}

void Enemy::DelayHandleDeadUI(float delay) {
  // The latest call wins: a new delay replaces a burst that is still waiting.
  Tween().Cancel(deadTimer);
  deadTimer = After(delay, [this] { HandleDeadUI(); });
}

void Enemy::HandleDeadUI() {
  EnemyGenerator::Singleton().RemoveEnemey(*this);
  if (!isInit) return;
  isInit = false;
  Tween().Disarm(deadTimer);
  if (IsReleased(node())) return;
  StopTimer();
  diePos = node().Position();
  // Set after `StopTimer`, so that its clearing does not touch this wait. `diePos` keeps the place
  // for when the burst plays.
  After(static_cast<float>(Random().Range(0, kBurstSpreadMillis)) / 1000, [this] { PlayDieEft(); });
  // With `isInit` already false this only hides the node, and the reset and the return to the pool
  // are skipped.
  DestroySelf();
}

void Enemy::PlayDieEft() const {
  Node* bursts = PushGameCtr::Singleton().dieEftNode.Get();
  if (!bursts || dieEftName.empty()) return;
  for (int i = 0; i < bursts->ChildCount(); ++i) {
    const Node& burst = bursts->Child(i);
    const auto* tag = burst.Get<InstanceAssetRefHolder>();
    // Two like bursts 0.2 apart show as one, while at 0.4 both play.
    if (tag && tag->assetName.ends_with(dieEftName) && Distance(burst.Position(), diePos) <= kBurstSpacing) return;
  }
  ResHelper::PlayEft(dieEftName, diePos, bursts, false, kBurstTime);
}

void Enemy::DestroySelf() {
  node().SetActive(false);
  if (IsReleased(node()) || !isInit) return;
  isInit = false;
  ResetEnemy();
  EnableEnemy(false);
  ActiveAI(false);
  // Written past `SetState`, so that this end gives no energy and sends no death event.
  state = EnemyState::dead;
  DisableAgent();
  agent->ResetPath();
  ai->Reset();
  StopAnim();
  ResHelper::DestroyNodeNoRef(&node());
}

void Enemy::OnEnemyAllDestroyToCache(int /*evtId*/, const Payload& para) {
  // The payload must hold an `int`, as `any_cast` throws on any other type.
  if (std::any_cast<int>(para) == levelIndex) DestroySelf();
}

}  // namespace game
