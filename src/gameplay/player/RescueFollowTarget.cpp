/*
 * Moves a hostage in fixed steps, either chasing a place set in the target's frame or waiting near
 * it. OnStep chooses between the two. Follow records where the target and the hostage are, and the
 * wait relies on both: the first shows when the target has left, the second is the centre to flit
 * about. A second component just bobs its node.
 */
#include "gameplay/player/RescueFollowTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"

namespace game {

namespace {

const engine::ComponentClass<RescueFollowTarget> kClass("RescueFollowTarget");
const engine::ComponentClass<RescueWiggle> kWiggleClass("RescueWiggle");

constexpr float kStill = 0.01F;
constexpr float kCaughtUp = 0.05F;
constexpr float kLeastEagerness = 0.05F;
constexpr float kLongestPause = 0.5F;
constexpr float kFlitSpeed = 2;

/// Moves a bob on by a step, and gives its height.
float Bob(float& angle, float degreesPerSecond, float height) {
  // At 250 degrees a second, one full bob takes 1.44 seconds.
  angle += Time().Delta() * degreesPerSecond;
  return std::sin(Radians(angle)) * height;
}

}  // namespace

void RescueFollowTarget::DeclareFields(Fields& fields) {
  fields.Add("powCount", powCount);
  fields.Add("minSpeed", minSpeed);
  fields.Add("maxSpeed", maxSpeed);
  fields.Add("followSmooth", followSmooth);
  fields.Add("maxDis", maxDis);
  fields.Add("isIdle", isIdle);
  fields.Add("smoothY", smoothY);
  fields.Add("maxY", maxY);
}

void RescueFollowTarget::SetTarget(Node* value, const Vec3& place, bool follow) {
  target = value;
  offset = place;
  isFollow = follow;
}

void RescueFollowTarget::OnStep() {
  if (!isFollow || !target) return;
  const Vec3 place = target->Position() + target->DirectionToWorld(offset);
  // Only Follow updates prePos, so during a wait even a slow drift of the target adds up and
  // restarts the chase.
  if (Distance(prePos, target->Position()) > kStill) {
    isRandomMove = false;
  } else if (!isRandomMove && Distance(node().Position(), place) <= kCaughtUp) {
    isRandomMove = true;
    // The next chase has to build up its speed from the start.
    addSpeed = 0;
    curSpeed = minSpeed;
  }
  if (isRandomMove) {
    RandomMove();
  } else {
    Follow(place);
  }
}

void RescueFollowTarget::Follow(const Vec3& place) {
  // The share is 0.5 when half of maxDis behind, and never under 0.05, so a close follower still
  // gains speed. maxDis must not be zero.
  const float eagerness = std::clamp(Distance(node().Position(), place) / maxDis, kLeastEagerness, 1.0F);
  // The gain never shrinks during a chase and is added to curSpeed at each step, up to maxSpeed.
  addSpeed = std::max(addSpeed, kFixedStep * followSmooth * std::pow(eagerness, static_cast<float>(powCount)));
  curSpeed = std::clamp(addSpeed + curSpeed, minSpeed, maxSpeed);
  node().SetPosition(Lerp(node().Position(), place, kFixedStep * curSpeed));
  node().SetRotation(target->Rotation());
  prePos = target->Position();
  randomCenter = node().Position();
  // Makes the next wait pick a new point rather than head for one chosen around an old centre.
  isFirstRandom = true;
}

void RescueFollowTarget::RandomMove() {
  const bool isReach = isFirstRandom || Distance(node().Position(), randomPos) <= kStill;
  if (isReach) ChangePos();
  if (curTime <= waitTime) {
    curTime += kFixedStep;
  } else if (!isIdle) {
    Vec3 position = node().Position();
    position.y = randomCenter.y + Bob(angle, smoothY, maxY);
    node().SetPosition(Lerp(position, randomPos, kFlitSpeed * kFixedStep));
  }
}

void RescueFollowTarget::ChangePos() {
  // Each point lies one unit from the fixed centre, not from the last point, so the hostage cannot
  // wander off.
  randomPos = randomCenter + Random().OnUnitSphere();
  waitTime = Random().Range(0.0F, kLongestPause);
  curTime = 0;
  angle = 0;
  isFirstRandom = false;
}

void RescueWiggle::DeclareFields(Fields& fields) {
  fields.Add("isEnable", isEnable);
  fields.Add("smoothY", smoothY);
  fields.Add("maxY", maxY);
}

void RescueWiggle::OnStep() {
  // The bob replaces the local height, so the node swings about zero whatever height it was given.
  if (isEnable) node().SetLocalPosition(Flat(node().LocalPosition()) + kUp * Bob(angle, smoothY, maxY));
}

}  // namespace game
