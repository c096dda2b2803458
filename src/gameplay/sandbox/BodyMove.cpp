/*
 * Moves a physics body from the player's drags. TestPlayer registers for scene drags at start;
 * each update moves the joystick, and its curDelta goes to Move, which turns the node, sets the
 * velocity and plays the walk clip. InitComp has to find a body before Move or moveAir is called,
 * since both write its velocity.
 */
#include "gameplay/sandbox/BodyMove.h"

#include "core/extensions/AnimationExtension.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "gameplay/input/InputManager.h"

namespace game {
namespace {

const engine::ComponentClass<BodyMove> kBodyMove("BodyMove");
const engine::ComponentClass<TestPlayer> kTestPlayer("TestPlayer");

constexpr std::string_view kWalkClip = "walk02";
constexpr float kWalkFade = 0.3F;
constexpr float kStickRadius = 200;

}  // namespace

void BodyMove::DeclareFields(Fields& fields) {
  fields.Add("body", body);
  fields.Add("anim", anim);
  fields.Add("speed", speed);
  fields.Add("turnMin", turnMin);
  fields.Add("turnMax", turnMax);
  fields.Add("powCount", powCount);
  fields.Add("m_JumpPower", m_JumpPower);
}

void BodyMove::InitComp() {
  if (!body) body = node().GetInChildren<engine::Body>();
  if (!anim) anim = node().GetInChildren<engine::ClipPlayer>();
}

void BodyMove::Move(const Vec3& move) {
  const Vec3 direction = Normalized(move);
  ApplyExtraTurnRotation(direction);
  // The vertical speed is carried over, so that a fall or a jump goes on while the body is
  // steered.
  const Vec3 v = Flat(direction) * speed + kUp * body->Velocity().y;
  body->SetVelocity(v);
  LogError("speed:({:.2f}, {:.2f}, {:.2f}) {}", v.x, v.y, v.z, Length(v));
  AnimationExtension::PlayAnim(anim.Get(), kWalkClip, kWalkFade, /*isRewind=*/false, /*speed=*/1);
}

void BodyMove::ApplyExtraTurnRotation(const Vec3& move) const {
  if (move == kZero) return;
  // This is 1 for a move straight ahead and 0 for one straight behind. With the default power of
  // 7, a move 90 degrees off gives 0.5^7, about 0.008, and a rate of about 5.4; one 18 degrees off
  // gives 0.9^7, about 0.48, and a rate of about 26.5.
  const float ahead = 1 - std::abs(Bearing(node().DirectionToLocal(move))) / 180;
  const float rate = Lerp(turnMin, turnMax, std::pow(ahead, static_cast<float>(powCount)));
  node().SetRotation(Slerp(node().Rotation(), LookRotation(move), rate * kFixedStep));
}

// Replaces the vertical speed instead of adding to it, so repeated calls do not build up.
void BodyMove::moveAir() const { body->SetVelocity(Flat(body->Velocity()) + kUp * m_JumpPower); }

void TestPlayer::DeclareFields(Fields& fields) {
  BodyMove::DeclareFields(fields);
  fields.Add("joy", joy);
}

void TestPlayer::OnStart() {
  InputManager::Singleton().RegisterSceneDragHandle({this, &TestPlayer::OnDrag});
  InitComp();
  // The search includes inactive nodes because the stick may be hidden until it is switched on
  // below.
  if (!joy) joy = engine::TheScene().FindComponent<Joystick>(Inactive::Include);
  if (!joy) return;
  joy->node().SetActive(true);
  joy->SetRadius(kStickRadius);
}

void TestPlayer::OnDrag(const engine::Gesture& gesture) {
  if (!joy || gesture.phase != engine::GesturePhase::Updated) return;
  joy->UpdatePos(gesture.startPosition, gesture.position);
  Move(joy->curDelta);
}

}  // namespace game
