/*
 * Eases the camera toward the target's position plus `offset` in each step, and lets tweens take
 * over for the named moves. `isWait` is the hand-over: `BeginMove` sets it, `OnStep` stands back
 * while it is set, and the end of a move clears it. `isFollow` is the outer switch, which `Fly`
 * turns off and `ContinueCamera` or `SetFollow` turns on again. `lerpMoveType` remembers the last
 * move until the camera is home, and `MoveUp` reads it to choose its start.
 */
#include "resources/camera/CameraCtr.h"

#include "core/events/EventDispatcher.h"
#include "data/tables/GameDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/widgets/Stage.h"
#include "gameplay/level/PushGameCtr.h"
#include "resources/camera/ShakeCamera.h"
#include "resources/camera/SkillShake.h"

namespace game {

namespace {

const engine::ComponentClass<CameraCtr> kClass("CameraCtr");

constexpr float kSettled = 0.01F;
constexpr float kFingerUpSpeed = 2;
constexpr float kFingerUpDecay = 0.1F;
constexpr float kHitBackPause = 0.3F;
constexpr float kWinPitch = 20;

}  // namespace

void CameraCtr::DeclareFields(Fields& fields) {
  fields.Add("shakeCamera", shakeCamera);
  fields.Add("speed", speed);
  fields.Add("rate", rate);
  fields.Add("minRate", minRate);
  fields.Add("maxRate", maxRate);
  fields.Add("moveDownHeight", moveDownHeight);
  fields.Add("rescueMoveDownTime", rescueMoveDownTime);
  fields.Add("rescueMoveUpTime", rescueMoveUpTime);
  fields.Add("endOffset", endOffset);
  fields.Add("ease", ease);
  fields.Add("animTime", animTime);
}

void CameraCtr::OnStart() {
  Singleton = this;
  // The scene position itself becomes the offset, so it counts as measured from a target at the
  // origin, and has to be read before anything moves the camera.
  offset = node().Position();
  originRotateX = node().Euler().x;
  EventDispatcher::Singleton().AddListener(EventID::StartMove, {this, &CameraCtr::OnPlayerStartMove});
  EventDispatcher::Singleton().AddListener(EventID::GameOver, {this, &CameraCtr::OnGameOver});
}

void CameraCtr::OnStep() {
  if (!isFollow || !target || isWait) return;
  if (!isFingerUp) {
    if (curSpeed < maxRate) curSpeed += rate;
  } else if (curSpeed > minRate) {
    // The blend shrinks with the speed, so the braking grows gentler: at 2, with the default
    // rates, it is 2 / 10 * 0.1 = 0.02, which takes the speed to 1.9602.
    curSpeed = Lerp(curSpeed, minRate, curSpeed / maxRate * kFingerUpDecay);
  }
  const Vec3 goal = isSkillPause ? target->Position() + skillOffset : Home();
  SetPosition(Lerp(node().Position(), goal, curSpeed * kFixedStep));
  if (Distance(node().Position(), Home()) <= kSettled) lerpMoveType = LerpMoveType::settled;
}

void CameraCtr::OnFingerUp() {
  isFingerUp = true;
  curSpeed = kFingerUpSpeed;
}

void CameraCtr::OnFingerDown() {
  isFingerUp = false;
  curSpeed = minRate;
}

void CameraCtr::ResetOriginPos(const Vec3& playerPos) {
  CancelMoves();
  ResetSkillOffset();
  isWait = false;
  lerpMoveType = LerpMoveType::settled;
  SetPosition(playerPos + offset);
}

void CameraCtr::ContinueCamera() {
  CancelMoves();
  isWait = false;
  isFollow = true;
  isSkillPause = false;
}

// Both calls are needed: a hold is a delay known by `timer`, while the tweens of `Fly` are not
// kept there and are reached through the node.
void CameraCtr::CancelMoves() {
  Tween().Disarm(timer);
  Tween().CancelOn(node());
}

// Disarms `timer` as well, so a move calls this before it stores its own tween there.
void CameraCtr::ResetSkillOffset() {
  isSkillPause = false;
  skillOffset = kZero;
  Tween().Disarm(timer);
}

void CameraCtr::SetLerpMoveType(LerpMoveType type) {
  lerpMoveType = type;
  curSpeed = speed;
}

void CameraCtr::BeginMove(LerpMoveType type) {
  isWait = true;
  SetLerpMoveType(type);
}

void CameraCtr::MoveUp(int skillId) {
  const t_skillBean* skill = GameDataManager::Instance().t_skillContainer.GetBean(skillId);
  // A dip shuts raises out until the type changes, for example when the camera settles, and not
  // just until its tweens end.
  if (skillId <= 0 || !skill || lerpMoveType == LerpMoveType::rescueDip) return;

  // A raise that follows another starts from where that one would have ended, or the camera would climb out of sight.
  const Vec3 from = lerpMoveType == LerpMoveType::skillRaise ? Home() : node().Position();
  BeginMove(LerpMoveType::skillRaise);
  ResetSkillOffset();
  // The raise runs along the offset: from home, with an offset of (0, 3, -4) and a height of 5,
  // the camera ends at (0, 6, -8) from the target.
  const Vec3 raised = from + Normalized(offset) * skill->m_moveUpheight;
  // The row is captured by pointer, so it has to outlive the raise and the hold after it.
  timer = Tween().Move(*this, node(), raised, skill->m_moveUpTime).OnComplete([this, skill] {
    isWait = false;
    if (skill->m_movepauseTime > 0) {
      HoldSkillOffset(*skill);
    } else {
      ReturnHome(skill->m_moveDownTime);
    }
  });
}

void CameraCtr::HoldSkillOffset(const t_skillBean& skill) {
  isSkillPause = true;
  skillOffset = node().Position() - target->Position();
  timer = Tween().Delay(*this, skill.m_movepauseTime, [this, &skill] {
    ResetSkillOffset();
    // `isWait` is normally clear by now and `OnStep` brings the camera home; `MovehitBack` can
    // have set it, as it leaves this delay armed.
    if (isWait) ReturnHome(skill.m_moveDownTime);
    isWait = false;
  });
}

void CameraCtr::ReturnHome(float seconds) {
  timer = Tween().Move(*this, node(), Home(), seconds).SetEase(Ease::OutCubic);
}

void CameraCtr::MoveDown() {
  BeginMove(LerpMoveType::rescueDip);
  ResetSkillOffset();
  const Vec3 dipped = node().Position() - Normalized(offset) * moveDownHeight;
  timer = Tween().Move(*this, node(), dipped, rescueMoveDownTime).SetEase(Ease::OutCubic).OnComplete([this] {
    // Home is worked out when the dip ends, so the way back allows for a player who has moved.
    timer = Tween().Move(*this, node(), Home(), rescueMoveUpTime).OnComplete([this] { isWait = false; });
  });
}

void CameraCtr::MovehitBack() {
  BeginMove(LerpMoveType::hitBack);
  After(kHitBackPause, [this] {
    isWait = false;
    SetLerpMoveType(LerpMoveType::afterHitBack);
  });
}

void CameraCtr::PlayStartAnim(Handler<> cmp) {
  Vec3 euler = node().Euler();
  euler.x = originRotateX;
  onLanded = std::move(cmp);
  Fly(Home(), euler, ease);
}

void CameraCtr::PlayWinAnim() {
  // Otherwise the handler of the start animation would run again on landing.
  onLanded = nullptr;
  if (const Node* anchor = PushGameCtr::Singleton().GetEndBridgeCameraPos()) {
    Fly({target->Position().x, anchor->Position().y, anchor->Position().z}, anchor->Euler(), Ease::Linear);
  } else {
    Fly(target->Position() + endOffset, {kWinPitch, node().Euler().y, node().Euler().z}, ease);
  }
}

void CameraCtr::Fly(const Vec3& position, const Vec3& euler, Ease turnEase) {
  CancelMoves();
  ResetSkillOffset();
  isFollow = false;
  isWait = false;
  engine::TheStage().SetTouchable(false);
  Tween().Move(*this, node(), position, animTime).SetEase(ease);
  Tween().Rotate(*this, node(), euler, animTime).SetEase(turnEase);

  // Not on the node: whatever cuts the flight short, the touches come back.
  Tween().Delay(*this, animTime, [this] {
    engine::TheStage().SetTouchable(true);
    onLanded();
  });
}

void CameraCtr::ShakeSkill(const ShakeInfo& info) const {
  if (shakeCamera) shakeCamera->Shake(info.shakeTime, info.shakeRange, info.frequency);
}

void CameraCtr::Shake() const {
  if (shakeCamera) shakeCamera->Shake();
}

}  // namespace game
