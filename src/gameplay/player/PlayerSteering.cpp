#include <algorithm>

#include "core/events/EventDispatcher.h"
#include "data/tables/TableRows.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "gameplay/input/InputManager.h"
#include "gameplay/input/Joystick.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/player/Player.h"
#include "gameplay/weapons/Weapon.h"
#include "ui/bindings/MainBindings.h"

namespace game {

namespace {

constexpr float kLeastPace = 0.3F;   // The share of full speed that the slightest drag gives.
constexpr float kCrawlSpeed = 0.2F;  // However many enemies hang on.
constexpr float kStickDeadZone = 0.1F;

/// The HUD is built before the player is set up, so its view of the stick waits here.
UIExport_JoystickByName& UiJoystick() { return Service<UIExport_JoystickByName>(); }

bool IsBattleOn() {
  const PushGameCtr& flow = PushGameCtr::Singleton();
  return flow.state == BattleState::Running && !flow.isPause;
}

}  // namespace

void Player::SetUIJoyStick(const UIExport_JoystickByName& joystick) {
  UiJoystick() = joystick;
  if (Singleton && Singleton->joy) Singleton->joy->SetUiJoystick(joystick);
}

void Player::InitSteering() {
  InputManager& input = InputManager::Singleton();
  input.RegisterFingerDownHandle({this, &Player::OnFingerDown});
  input.RegisterSceneDragHandle({this, &Player::OnDrag});
  input.RegisterSceneDragEndHandle({this, &Player::OnDragEnd});
  input.RegisterFingerUpHandle({this, &Player::OnFingerUp});
  input.SetGlobalFilter(*this, [this] { return FingerGlobalFilter(); });

  joy = engine::TheScene().FindComponent<Joystick>(Inactive::Include);
  if (!joy) return;
  joy->node().SetActive(true);
  joy->SetRadius(static_cast<float>(radius));
  joy->SetUiJoystick(UiJoystick());
}

void Player::OnFingerDown() {
  if (PushGameCtr::Singleton().isPause) return;
  Time().SetScale(1);
  if (!IsBattleOn()) return;
  if (IsStart()) UseDragSkill();
  if (isInSafeArea) PushGameCtr::Singleton().RestartSafeAreaAI();
}

void Player::OnDrag(const engine::Gesture& gesture) {
  if (!IsBattleOn() || unMoveCD > 0) return;
  isStop = false;
  if (gesture.phase == engine::GesturePhase::Started) {
    EventDispatcher::Singleton().DispatchEvent(EventID::StartMove);
    return;
  }

  if (dragMoveAnim == DragMoveAnim::walk) PlayRoleAnim(RoleAnimName::walk);
  if (state == PlayerState::hitback) {
    ActiveXiFu(false);
    if (curGesture) FollowDrag(gesture);
    return;
  }
  DragUpdate(gesture);
  weapon->AblePushObjForChanzi();
  weapon->HandleBoxObjOnUseWeapon(false);
  if (weapon->weaponConfig && weapon->weaponConfig->m_xifu == 1) ActiveXiFu(true);
}

void Player::DragUpdate(const engine::Gesture& gesture) {
  if (IsStart()) FollowDrag(gesture);
}

void Player::FollowDrag(const engine::Gesture& gesture) {
  curGesture = {gesture.startPosition, gesture.position};
  isDrag = true;
}

/// A finger that lifts over the UI is not reported, so it is the end of the drag that stops the player.
void Player::OnDragEnd() {
  const bool wasSteering = isDrag;
  HandleStop();
  if (wasSteering && dragMoveAnim == DragMoveAnim::walk) SetDragMoveAnim(DragMoveAnim::walk);
}

void Player::OnFingerUp() {
  HandleStop();
  if (!isAd && IsBattleOn()) UseSkill();
}

void Player::HandleStop() {
  StopMove();
  if (IsStart()) SlowDown();
  isStop = true;
  if (joy) joy->StopDrag();
  ActiveXiFu(false);
}

void Player::StopMove() {
  isDrag = false;
  curGesture.reset();
  if (joy) joy->curDelta = kZero;
}

bool Player::IsMoving() const { return isDrag && joy && Length(joy->curDelta) > kStickDeadZone; }

void Player::OnStep() {
  MindEdgesUnlessSteering();
  if (IsStart() && PushGameCtr::Singleton().state == BattleState::Running && curGesture && joy) MoveJoy();
}

/// Only the player's own finger may take him over a rim. The coast after a lift, which every strike and every ultimate
/// with the mouse begins with, stops at it, and so does whatever jostles him meanwhile; an enemy's knock-back does not.
void Player::MindEdgesUnlessSteering() const {
  // Where the coast stopped him with his middle past the rim, he scrambles back before he is let go.
  const bool isCoasting = IsGliding() || (body->IsMindingEdges() && body->IsOverRim());
  body->MindEdges(IsStart() && state != PlayerState::hitback && !IsMoving() && isCoasting);
}

void Player::MoveJoy() {
  joy->UpdatePos(curGesture->start, curGesture->current);
  float speed = (movingSpeed + addSpeed) * std::clamp(Length(joy->curDelta) / joy->radius, kLeastPace, 1.0F);
  if (slowSpeed > 0) speed = std::max(kCrawlSpeed, speed - slowSpeed);
  MoveSpeed(joy->curDelta, speed);
}

void Player::SetDragMoveAnim(DragMoveAnim value) {
  dragMoveAnim = value;
  if (value != DragMoveAnim::walk || isDrag || !IsStart() || state == PlayerState::hitback) return;
  PlayIdle();
  weapon->DisablePushObjForChanzi();
}

}  // namespace game
