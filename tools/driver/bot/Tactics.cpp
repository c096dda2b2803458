#include "driver/bot/Tactics.h"

#include <algorithm>

#include "driver/bot/Novice.h"
#include "engine/physics/Collider.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "gameplay/enemies/EnemyGeneratorTrigger.h"
#include "gameplay/level/BridgeMono.h"
#include "gameplay/level/LevelPassTrigger.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/pickups/DataComponent.h"
#include "gameplay/pickups/PlayerAddProp.h"
#include "gameplay/player/Player.h"

namespace game {

namespace {

constexpr int kFramesPerSurvey = 6;
constexpr int kHeadings = 16;

// Fighting. Every weapon reaches and throws at least this far.
constexpr float kReach = 2.4F;
constexpr float kStandOff = 1.7F;
constexpr float kThrow = 5;
constexpr float kTooClose = 1.3F;
constexpr std::size_t kTargetsWeighed = 8;
constexpr float kPatience = 2.5F;  // Seconds of looking for a good shot before any will do.
constexpr float kBlockedShotCost = 40;

constexpr float kLootTime = 25;
constexpr float kDespair = 12;  // Seconds without a way on before it jumps, to have the floors put back.

// Footing.
constexpr float kToe = 0.45F;
constexpr float kGlideRoom = 1.3F;
constexpr float kGlideTime = 0.16F;
constexpr float kBoardingTime = 0.6F;
constexpr float kCautiousPace = 0.3F;

Player& Hero() { return *Player::Singleton; }
Vec3 Here() { return Flat(Hero().node().Position()); }
Vec3 WayTo(const Enemy& enemy) { return Flat(enemy.node().Position()) - Here(); }
Vec3 Heading(int index) { return Yaw(360.0F * static_cast<float>(index) / kHeadings) * kForward; }

/// Whether there is floor at a point that can be stepped onto from here. A narrow crack does not count against it.
bool CanStepTo(const Vec3& point) {
  constexpr float kCrack = 0.16F;
  std::optional<Floor> there = Floor::At(point);
  if (!there) there = Floor::At(point + Normalized(point - Here()) * kCrack);
  if (!there) return false;
  const std::optional<Floor> here = Floor::At(Here());
  if (!here || here->mover == there->mover) return true;
  return std::min(here->StillFor(), there->StillFor()) > kBoardingTime;
}

}  // namespace

Tactics::Tactics(Node& zone, Novice* novice)
    : novice(novice), zone(zone), hazards(zone, novice), terrain(zone, Here(), novice) {
  // The bridge out of a zone does not stay under it.
  for (LevelPassTrigger* trigger : zone.Parent()->GetAllInChildren<LevelPassTrigger>()) {
    if (trigger->SmallLevelIndex() == PushGameCtr::Singleton().curLevelIndex) exit = trigger;
  }
}

Intent Tactics::Decide(bool canStrike) {
  hazards.Watch();
  sinceStrike += kFixedStep;
  enemies.clear();
  for (const Ref<Enemy>& enemy : EnemyGenerator::Singleton().Enemies(PushGameCtr::Singleton().curLevelIndex)) {
    if (enemy && enemy->IsStart()) enemies.push_back(enemy.Get());
  }
  std::ranges::stable_sort(enemies, {}, [](const Enemy* enemy) { return Length(WayTo(*enemy)); });
  if (frames++ % kFramesPerSurvey == 0) {
    terrain.Survey(Here(), hazards);
    goal = ChooseGoal();
  }

  withoutGoal = goal ? 0 : withoutGoal + kFixedStep;
  if (withoutGoal > kDespair) return {.heading = BestThrow(Here())};

  if (const std::optional<Vec3> aim = IsOnBrittleFloor() ? std::nullopt : Aim()) {
    return MadeSafe({.heading = *aim, .isCautious = true, .isAiming = canStrike});
  }
  return MadeSafe({.heading = goal ? Normalized(terrain.NextToward(*goal) - Here()) : kZero});
}

int Tactics::EnemiesWithin(float radius) const {
  return static_cast<int>(
      std::ranges::count_if(enemies, [radius](const Enemy* enemy) { return Length(WayTo(*enemy)) < radius; }));
}

std::optional<Vec3> Tactics::ChooseGoal() {
  if (exit->RemainEnemyCount() > 0) {
    if (const std::optional<Vec3> spot = FiringSpot()) return spot;
    if (const std::optional<Vec3> ambush = NearestAmbush()) return ambush;
    // They have yet to appear, or cannot be reached.
    return std::nullopt;
  }
  if (const std::optional<Vec3> loot = looting < kLootTime ? NearestLoot() : std::nullopt) {
    looting += kFramesPerSurvey * kFixedStep;
    return loot;
  }
  return terrain.Approach(exit->node().PointToWorld(kForward / 2.0F), 1);
}

/// The place from which an enemy is most easily sent over an edge.
std::optional<Vec3> Tactics::FiringSpot() const {
  std::optional<Vec3> best;
  float bestScore = Terrain::kNoWay;
  std::size_t weighed = 0;
  for (const Enemy* enemy : enemies) {
    const Vec3 target = Flat(enemy->node().Position());
    for (int i = 0; i < kHeadings; ++i) {
      const Vec3 spot = target - Heading(i) * kStandOff;
      const float slide = terrain.DistanceToDrop(target, Heading(i)).value_or(kBlockedShotCost);
      const float score = terrain.CostTo(spot) + 2 * terrain.Unease(spot) + std::max(slide, kThrow);
      if (score >= bestScore) continue;
      bestScore = score;
      best = spot;
    }
    if (best && ++weighed == kTargetsWeighed) break;
  }
  return best;
}

std::optional<Vec3> Tactics::NearestAmbush() const {
  std::optional<Vec3> best;
  for (const auto* ambush : zone->GetAllInChildren<EnemyGeneratorTrigger>()) {
    const Collider* box = ambush->node().Get<Collider>();
    if (!box || !box->IsEnabled()) continue;
    const std::optional<Vec3> spot = terrain.Approach(ambush->node().PointToWorld(box->Center()), 3);
    if (spot && (!best || terrain.CostTo(*spot) < terrain.CostTo(*best))) best = spot;
  }
  return best;
}

/// A coin or a hostage that is not worth a life.
std::optional<Vec3> Tactics::NearestLoot() const {
  constexpr float kMostUnease = 5;
  constexpr float kLongestDetour = 60;
  std::optional<Vec3> best;
  float bestCost = kLongestDetour;
  for (const DataComponent* tags : zone->GetAllInChildren<DataComponent>()) {
    const Node& item = tags->node();
    const bool isHostage = tags->GetIntData(DataComponent::kHostage) == DataComponent::kHostageValue;
    if (!isHostage && (!item.Has<PlayerAddProp>() || item.GetInParents<BridgeMono>())) continue;
    const float cost = terrain.CostTo(item.Position());
    if (cost >= bestCost || terrain.Unease(item.Position()) > kMostUnease || terrain.IsWayBrittle(item.Position()))
      continue;
    bestCost = cost;
    best = Flat(item.Position());
  }
  return best;
}

/// The way to strike, if any is worth it.
std::optional<Vec3> Tactics::Aim() const {
  if (enemies.empty()) return std::nullopt;
  if (Hero().GetCurXifuCount() > 0) return BestThrow(Here());
  for (const Enemy* enemy : enemies) {
    const Vec3 way = WayTo(*enemy);
    if (Length(way) > kReach) break;
    const std::optional<float> slide = terrain.DistanceToDrop(enemy->node().Position(), Normalized(way));
    const bool isThreat = enemy->state == Enemy::EnemyState::move && Length(way) < kTooClose;
    const bool isCrowded = EnemiesWithin(kReach) > 2;
    if ((slide && *slide < 2 * kThrow) || isThreat || isCrowded || sinceStrike > kPatience) return Normalized(way);
  }
  return std::nullopt;
}

/// The heading in which the edge is nearest, with a liking for the way that the player faces.
Vec3 Tactics::BestThrow(const Vec3& from) const {
  Vec3 best = kForward;
  float bestScore = Terrain::kNoWay;
  for (int i = 0; i < kHeadings; ++i) {
    const float slide = terrain.DistanceToDrop(from, Heading(i)).value_or(kBlockedShotCost);
    const float score = std::max(slide, kThrow) - Dot(Heading(i), Hero().node().Forward());
    if (score >= bestScore) continue;
    bestScore = score;
    best = Heading(i);
  }
  return best;
}

/// How often, and how soon, going this way would end in a trap.
float Tactics::Risk(const Vec3& heading, float speed) const {
  float risk = 0;
  for (const float seconds : {0.1F, 0.25F, 0.4F, 0.55F, 0.7F}) {
    if (hazards.Strikes(Here() + heading * (speed * seconds), seconds)) risk += 1 - seconds;
  }
  return risk;
}

/// The wish itself if that is safe, else the nearest to it that is, which may be to stand still.
Intent Tactics::MadeSafe(const Intent& wish) const {
  constexpr float kRiskWeight = 10;
  constexpr float kStandingScore = 0.6F;  // The cosine of the widest detour worth taking.
  const float fullSpeed = Hero().movingSpeed + Hero().addSpeed;

  Intent best;
  float bestScore = kStandingScore - kRiskWeight * (Risk(kZero, 0) + (IsOnBrittleFloor() ? 0.5F : 0));
  for (int i = -1; i < kHeadings; ++i) {
    const Vec3 heading = i < 0 ? wish.heading : Heading(i);
    if (heading == kZero || !CanStepTo(Here() + heading * kToe)) continue;
    const bool isCautious = (i < 0 && wish.isCautious) || !Floor::At(Here() + heading * kGlideRoom);
    const float risk = Risk(heading, isCautious ? fullSpeed * kCautiousPace : fullSpeed);
    const float score = Dot(heading, wish.heading) - kRiskWeight * risk;
    if (score <= bestScore) continue;
    bestScore = score;
    best = {.heading = heading, .isCautious = isCautious && !IsOnBrittleFloor(), .isAiming = i < 0 && wish.isAiming};
  }
  return best;
}

bool Tactics::IsOnBrittleFloor() const {
  const std::optional<Floor> floor = Floor::At(Here());
  return floor && floor->isBrittle && (!novice || novice->KnowsTiles());
}

bool Tactics::CanLetGo(float seconds) const {
  constexpr float kSpare = 0.15F;
  const Vec3 rest = Here() + Hero().node().Forward() * (Hero().curSpeed * kGlideTime + kSpare);
  return CanStepTo(rest) && !IsOnBrittleFloor() && !hazards.Strikes(rest, 0) && !hazards.Strikes(rest, seconds);
}

}  // namespace game
