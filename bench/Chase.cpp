/*
 * Sets up a chase to be timed. The constructor builds a fenced arena with a grid of enemies, waits
 * until they have spawned, arms the player and puts one finger down, then runs frames until the
 * chase has settled. After that each RunFrame only moves the held finger, so that the player
 * circles the zone's centre, and Verify throws if the chase has strayed from that state.
 */
#include "Chase.h"

#include <fmt/core.h>

#include "core/events/EventID.h"
#include "data/progress/GameData.h"
#include "driver/Arena.h"
#include "engine/host/Screen.h"
#include "engine/navigation/NavAgent.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyAI.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/player/Player.h"

namespace bench {
namespace {

using namespace game;

constexpr float kOrbitRadius = 3;
constexpr float kLeadDegrees = 25;  ///< How far round the circle the finger aims ahead of the player.
constexpr float kFullTilt = 120;    ///< Pixels.
/// It touches nobody until the finger lifts, so the whole crowd stays on its feet.
constexpr int kCannon = 5;
constexpr int kColumns = 10;
constexpr int kWarmUpFrames = 900;

// The southern fence has a gate, through which the player comes in.
constexpr std::string_view kPieces = R"([
  {"base": "Kit/slab", "params": {"size": [12, 16]}},
  {"layer": "Wall", "repeat": {"each": [-1, 1], "as": "side"}, "position": ["= side * 6.1", 1, 0],
   "components": {"BoxCollider": {"size": [0.2, 2, 16]}}},
  {"layer": "Wall", "position": [0, 1, 8.1], "components": {"BoxCollider": {"size": [12, 2, 0.2]}}},
  {"layer": "Wall", "repeat": {"each": [-1, 1], "as": "side"}, "position": ["= side * 3.3", 1, -8.1],
   "components": {"BoxCollider": {"size": [5.4, 2, 0.2]}}}
])";

engine::Options WithArena(engine::Options options, int enemies) {
  // The division into rows drops any remainder, so `enemies` must be a multiple of the columns: 50
  // gives 10 x 5, 200 gives 20 x 10 and 400 gives 20 x 20. With 55, only 50 would be asked for,
  // and the constructor's wait for the exact number would not be met.
  const int columns = enemies > kColumns * kColumns ? 2 * kColumns : kColumns;
  const std::string crowd = fmt::format(R"([{{"name": "plain", "repeat": {{"grid": [{}, {}], "spacing": 0.5}}}}])",
                                        columns, enemies / columns);
  options.extraContent = MakeArena(options, kPieces, crowd);
  return options;
}

Vec3 ZoneCentre() { return PushGameCtr::Singleton().GetLevelObj(1, 0)->Position(); }

}  // namespace

// Members are initialised in the order of their declaration, so the driver exists before the
// screen's size is read for `stickCentre`.
Chase::Chase(const engine::Options& options, int enemies)
    : driver(WithArena(options, enemies)), enemies(enemies), stickCentre(Vec2(engine::TheScreen().Size()) / 2.0F) {
  driver.WaitUntil([enemies] { return EnemyGenerator::Singleton().GetCurTotalEnemy() == enemies; }, 30);
  GameData::Singleton().SetValue(EventID::DataCurWeaponId, kCannon);
  Player::Singleton->CheckSwitchWeapon();
  driver.Wait(2);
  driver.Tap("touchBeginLoader");
  driver.Wait(0.5F);
  // The finger stays down from here on. Lifting it would fire the cannon into the crowd.
  driver.Down(stickCentre);
  for (int frame = 0; frame < kWarmUpFrames; ++frame) RunFrame();
  Verify();
}

void Chase::RunFrame() {
  const Vec3 position = Flat(Player::Singleton->node().Position() - ZoneCentre());
  // Beyond 6 units the player makes for the centre first, as on the way in from the gate.
  const bool isOutside = Length(position) > 2 * kOrbitRadius;
  // The goal lies on the circle, so a player off it is drawn back. Ideally the path settles where
  // the goal is straight sideways, at 3 * cos 25°, or about 2.7.
  const Vec3 goal = isOutside ? kZero : Yaw(Bearing(position) + kLeadDegrees) * kForward * kOrbitRadius;
  const Vec3 way = Normalized(goal - position);
  driver.Move(stickCentre + Vec2(way.x, -way.z) * kFullTilt);
}

int Chase::Walkers() {
  const auto isWalking = [](const Ref<Enemy>& enemy) { return enemy->agent->IsOnMesh(); };
  return static_cast<int>(std::ranges::count_if(EnemyGenerator::Singleton().Enemies(0), isWalking));
}

void Chase::Verify() const {
  const auto chasing = std::ranges::count_if(EnemyGenerator::Singleton().Enemies(0), [](const Ref<Enemy>& enemy) {
    return enemy->IsStart() && enemy->ai->state == EnemyAI::EnemyAIState::followTarget;
  });
  const float radius = Length(Flat(Player::Singleton->node().Position() - ZoneCentre()));
  const bool isRunning = PushGameCtr::Singleton().state == BattleState::Running;
  // The radius may lie between 1.5 and 4.5, which leaves room for the 2.7 or so at which the
  // steering settles. A single fault reported by the engine is enough to fail.
  if (isRunning && chasing == enemies && std::abs(radius - kOrbitRadius) < kOrbitRadius / 2 &&
      engine::FaultCount() == 0)
    return;
  throw engine::FatalError(
      fmt::format("the chase went wrong: {} of {} enemies, the player {:.1f} from the centre, {} faults", chasing,
                  enemies, radius, engine::FaultCount()));
}

}  // namespace bench
