/*
 * Moves, turns and animates a character. Movement either sets the node's position directly or
 * gives the physics body a velocity, and both ways turn the figure first. `Init` must run before
 * velocity is used, since it finds the body; the clip player may be missing, and the animation
 * methods then do nothing or fall back. Gliding is a small state of its own: `SlowDown` starts it,
 * `Glide` advances it, and `Move` or `StopSlowDown` ends it.
 */
#include "gameplay/player/Character.h"

#include <algorithm>
#include <cmath>

#include "core/DebugTool.h"
#include "core/TextParsing.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Body.h"
#include "engine/scene/Fields.h"

namespace game {

namespace {

constexpr float kDefaultMovingSpeed = 3;
constexpr float kDefaultTurnMin = 5;
constexpr float kDefaultTurnMax = 50;
constexpr int kDefaultTurnAccelerate = 7;

constexpr float kGlideFrames = 37;
constexpr float kGlidePace = 0.5F;  // A glide covers ground at this share of its speed.
constexpr float kGlideEndSpeed = 0.01F;

constexpr float kMissingClipLength = 0.5F;
constexpr float kNeverEnds = -0.01F;  // A loop delay at or below this.

// An empty text keeps the built-in value, while text that is not a number counts as 0.
template <class T>
T Tuned(std::string_view text, T untuned) {
  return text.empty() ? untuned : ParseNumber<T>(text).value_or(0);
}

/// The share of a turn of `angle` degrees that is made in a second.
float TurnRate(float angle) {
  const DebugTool& tuning = *DebugTool::Singleton;
  const auto power = static_cast<float>(Tuned(tuning.turnAccelerate, kDefaultTurnAccelerate));
  // With the default values, 0 degrees gives 50 and 180 gives 5. At 90 degrees, 0.5 to the power 7
  // is about 0.008, so the rate is only about 5.35: the brisk part is confined to small angles.
  return Lerp(Tuned(tuning.turnMin, kDefaultTurnMin), Tuned(tuning.turnMax, kDefaultTurnMax),
              std::pow(Clamp01(1 - std::abs(angle) / 180), power));
}

}  // namespace

void Character::DeclareFields(Fields& fields) {
  fields.Add("radius", radius);
  fields.Add("animBaseSpeed", animBaseSpeed);
  fields.Add("movingSpeed", movingSpeed);
  fields.Add("velocitySpeed", velocitySpeed);
}

void Character::Init() {
  if (movingSpeed <= 0) movingSpeed = kDefaultMovingSpeed;
  // References that are already set are kept, so calling this again looks up only what is missing.
  if (!body) body = node().Get<engine::Body>();
  if (!anim) anim = node().GetInChildren<engine::ClipPlayer>();
  if (anim) moveState = anim->Find(RoleAnimName::walk);
  curVelocitySpeed = velocitySpeed;
}

void Character::Move(const Vec3& worldMove, float delta) {
  isSlowDown = false;
  ApplyExtraTurnRotation(worldMove);
  MoveTo(node().Position() + Flat(Normalized(worldMove)) * (delta * curSpeed));
}

void Character::MoveSpeed(const Vec3& worldMove, float speed) {
  curSpeed = speed;
  // At speed 3 with a base of 2 the walk clip plays at 1.5 times its natural speed.
  SetAnimMoveRate(speed / animBaseSpeed);
  Move(worldMove, kFixedStep);
}

void Character::MoveByVelocity(const Vec3& worldMove) {
  // Flattened before it is normalized, so a sloping direction still gives the full speed.
  const Vec3 direction = Normalized(Flat(worldMove));
  ApplyExtraTurnRotation(direction);
  body->SetVelocity(direction * curVelocitySpeed);
}

void Character::MoveByVelocitySpeed(const Vec3& worldMove, float speed) {
  curVelocitySpeed = speed;
  MoveByVelocity(worldMove);
}

void Character::ApplyExtraTurnRotation(const Vec3& move) const {
  // A zero vector has no direction to look in, so the figure keeps its facing.
  if (move == kZero) return;
  const float rate = TurnRate(Bearing(node().DirectionToLocal(move)));
  node().SetRotation(Slerp(node().Rotation(), LookRotation(move), rate * kFixedStep));
}

void Character::AddForce(const Vec3& dir, float force) const { body->AddVelocity(Normalized(Flat(dir)) * force); }

void Character::SlowDown() {
  isSlowDown = curSpeed > 0;
  // The loss is fixed from the speed at the start: 3.7 / 37 takes off 0.1 a frame. The lower bound
  // makes a slow character stop in fewer frames.
  slowRate = std::max(kFixedStep, curSpeed / kGlideFrames);
}

void Character::Glide() {
  if (!isSlowDown) return;
  curSpeed -= slowRate;
  SetAnimMoveRate(curSpeed / animBaseSpeed);
  if (curSpeed <= kGlideEndSpeed) {
    isSlowDown = false;
    // Only the walk clip is stopped; another that has begun during the glide plays on.
    if (anim && anim->IsPlaying(RoleAnimName::walk)) anim->Stop();
  }
  MoveTo(node().Position() + node().Forward() * (Time().Delta() * curSpeed * kGlidePace));
}

TweenId Character::PlayAnim(std::string_view animName, const AnimOptions& options, Callback endAction) {
  const engine::ClipState* clip = anim ? anim->Find(animName) : nullptr;
  if (!clip) return kNoTween;
  const bool isPlaying = anim->Playing() == clip;
  if (isPlaying && options.rewind) anim->Rewind();
  // A clip that is already playing is left alone unless a rewind is asked for, but its `endAction`
  // is still scheduled below.
  if (!isPlaying || options.rewind) anim->CrossFade(animName, options.fade);
  if (!endAction) return kNoTween;

  const bool hasLoopDelay = options.loopDelay > 0 || options.loopDelay <= kNeverEnds;
  // By default a looping clip counts as over after 1 second, and is reported at 1 - 0.3 = 0.7. A
  // delay of 0 uses the clip's length, and -1 makes the delay negative, so no timer starts. A clip
  // that does not loop ignores `loopDelay`.
  const float delay = clip->wrap == engine::Wrap::Loop && hasLoopDelay ? options.loopDelay : clip->Length();
  return delay > 0 ? Tween().Delay(*this, delay - options.endFade, std::move(endAction)) : kNoTween;
}

float Character::GetAnimlength(std::string_view animName) const {
  const engine::ClipState* clip = anim ? anim->Find(animName) : nullptr;
  return clip ? clip->Length() : kMissingClipLength;
}

void Character::StopAnim() const {
  if (anim) anim->Stop();
}

void Character::SetAnimMoveRate(float rate) const {
  // The last frame of a glide can take `curSpeed` below zero, which must not reach the clip.
  if (moveState) moveState->speed = std::max(0.0F, rate);
}

void Character::SetAnimBaseSpeed(float speed) {
  animBaseSpeed = speed;
  if (!anim) return;
  // This includes the walk clip, whose pace returns with the next `SetAnimMoveRate`.
  for (const auto& clip : anim->States()) clip->speed = 1;
}

}  // namespace game
