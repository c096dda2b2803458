/*
 * Keeps track of the deadly volumes in a zone and foretells where they will be. The constructor
 * collects them, and Watch must then run once a frame, because the difference between its last two
 * readings is the motion that Strikes carries forward. ThreatAt judges a place by how a volume
 * behaves in general, Strikes by a given moment. Both leave out volumes that a novice has not yet
 * seen bite.
 */
#include "driver/bot/Hazards.h"

#include <algorithm>

#include "driver/bot/Novice.h"
#include "engine/physics/Colliders.h"
#include "gameplay/traps/TrapComp.h"
#include "gameplay/weapons/Bullet.h"

namespace game {

namespace {

constexpr float kBerth = 0.5F;  // The player's radius, and some to spare.
constexpr float kWarning = 0.25F;
constexpr float kUnknownRadius = 1;

float RadiusOf(const Node& node) {
  if (const auto* sphere = node.Get<engine::SphereCollider>()) return sphere->Radius();
  if (const auto* cylinder = node.Get<engine::CylinderCollider>()) return cylinder->Radius();
  if (const auto* capsule = node.Get<engine::CapsuleCollider>()) return capsule->Radius();
  // Reached by shapes other than these three; Covers deals with boxes before it asks.
  return kUnknownRadius;
}

}  // namespace

Hazards::Hazards(Node& zone, Novice* novice) : novice(novice) {
  // Inactive ones are included, since a trap that is switched off now may strike later.
  for (const Bullet* bullet : zone.GetAllInChildren<Bullet>(Inactive::Include)) {
    const Node& node = bullet->node();
    if (bullet->attackType != AttackType::dead || !node.Has<Collider>()) continue;
    hazards.push_back({.collider = node.Get<Collider>(),
                       .clock = node.GetInParents<TrapComp>(),
                       .position = Flat(node.Position()),
                       .rotation = node.Rotation()});
  }
  Watch();
}

void Hazards::Watch() {
  // Must come first: the loop below reads each collider's node.
  std::erase_if(hazards, [](const Hazard& hazard) { return !hazard.collider; });
  for (Hazard& hazard : hazards) {
    // The exchange stores the new reading and hands back the old one, so both stay one frame
    // apart.
    hazard.lastPosition = std::exchange(hazard.position, Flat(hazard.collider->node().Position()));
    hazard.lastRotation = std::exchange(hazard.rotation, hazard.collider->node().Rotation());
    // Once set it stays set, so a sweeping trap that pauses is not taken for a lasting one.
    hazard.hasMoved =
        hazard.hasMoved || hazard.position != hazard.lastPosition || hazard.rotation != hazard.lastRotation;
    if (!novice) continue;
    if (hazard.collider->IsRunning() && Novice::InSight(hazard.position)) novice->SawBite(hazard.collider);
    hazard.isKnown = novice->HasSeenBite(hazard.collider);
  }
}

bool Hazards::Hazard::Covers(const Vec3& local) const {
  const Node& node = collider->node();
  const Vec3 scale = glm::abs(node.Scale());
  // Local points are turned into the volume's frame but not scaled, hence the scale on its centre
  // and size.
  const Vec3 offset = local - collider->Center() * scale;
  if (const auto* box = node.Get<engine::BoxCollider>()) {
    // How far the point lies beyond the box on each axis, 0 within it. For a side of 2 at scale 1,
    // an offset of 1.4 is 0.4 outside, which is less than kBerth and so covered.
    const Vec3 outside = glm::max(glm::abs(offset) - box->Size() * scale / 2.0F, kZero) * glm::sign(offset);
    return Length(Flat(rotation * outside)) < kBerth;
  }
  return Length(Flat(rotation * offset)) < RadiusOf(node) * scale.x + kBerth;
}

Hazards::Threat Hazards::ThreatAt(const Vec3& point) const {
  Threat worst = Threat::None;
  for (const Hazard& hazard : hazards) {
    if (!hazard.isKnown || !hazard.Covers(hazard.ToLocal(Flat(point)))) continue;
    const bool isLasting = hazard.collider->IsRunning() && !hazard.clock && !hazard.hasMoved;
    // Needs the values of Threat to run from harmless to worst.
    worst = std::max(worst, isLasting ? Threat::Always : Threat::Sometimes);
  }
  return worst;
}

bool Hazards::Strikes(const Vec3& point, float seconds) const {
  return std::ranges::any_of(hazards, [&](const Hazard& hazard) {
    if (!hazard.isKnown) return false;
    // A novice cannot tell when a trap will strike, only that it has.
    const bool isDue = !novice && hazard.clock && hazard.clock->TimeToStrike() <= seconds + kWarning;
    if (!isDue && !hazard.collider->IsRunning()) return false;
    // Carries its last frame's motion on.
    const float frames = seconds / kFixedStep;
    // The turn of the last frame in degrees. At 2 degrees a frame, half a second ahead is 30
    // frames and a turn of 60.
    const float turn =
        engine::DeltaAngle(0, Bearing(hazard.rotation * engine::Inverse(hazard.lastRotation) * kForward));
    const Vec3 position = hazard.position + (hazard.position - hazard.lastPosition) * frames;
    // Brings the point into the frame that the volume will have by then, as Covers expects.
    return hazard.Covers(engine::Inverse(Yaw(turn * frames) * hazard.rotation) * (Flat(point) - position));
  });
}

}  // namespace game
