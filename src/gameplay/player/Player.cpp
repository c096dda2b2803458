/*
 * Takes the player through setting up, being placed in a level, and dying. `Init` dresses the
 * hidden figure, and `StartPlay` clears what the last run left behind before it shows the player
 * and calls for the enemies. Death has two halves: `HandleDeadState` ends the run at once, and
 * `HandleDeadUI` bursts the figure and opens the result. A deadly bullet runs both together, while
 * a fall puts `kFallTime` between them. `state` decides whether falls and triggers count at all.
 */
#include "gameplay/player/Player.h"

#include "core/events/EventDispatcher.h"
#include "core/extensions/NodeExtension.h"
#include "data/progress/GameData.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/ui/widgets/Stage.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/pickups/DataComponent.h"
#include "gameplay/player/PlayerConfig.h"
#include "gameplay/player/RoleHangPos.h"
#include "gameplay/weapons/AttackEffect.h"
#include "gameplay/weapons/Bullet.h"
#include "gameplay/weapons/Weapon.h"
#include "resources/pools/ResHelper.h"
#include "screens/hud/MainWindow.h"
#include "ui/UIManager.h"
#include "ui/WinResConfig.h"

namespace game {

namespace {

using NodeExtension::GetOrAddComponent;

const engine::ComponentClass<Player> kClass("Player");
const engine::ComponentClass<PlayerConfig> kConfigClass("PlayerConfig");

constexpr float kFallHeight = -0.5F;
constexpr float kFallTime = 1;

}  // namespace

void PlayerConfig::DeclareFields(Fields& fields) { fields.Add("dieEftName", dieEftName); }

void Player::DeclareFields(Fields& fields) {
  Character::DeclareFields(fields);
  fields.Require("followNode", followNode);
  fields.Require("weaponPoint", weaponPoint);
  fields.Require("rescueNode", rescueNode);
  fields.Add("rescueFollowDegreen", rescueFollowDegreen);
  fields.Add("safeWall", safeWall);
  fields.Add("pushEftNode", pushEftNode);
  fields.Add("speedUpEft", speedUpEft);
  fields.Add("batiEft", batiEft);
}

void Player::OnWake() {
  originParent = node().Parent();
  weapon = GetOrAddComponent<Weapon>(node().At("weapon"));
}

void Player::Init() {
  // Comes first, because it finds the body and the clip player that the rest of the setup and
  // `StartPlay` work with.
  Character::Init();
  Singleton = this;
  node().SetActive(false);

  comboCd = GameData::comboCd;
  attackEftMono = node().Get<AttackEffect>();
  roleNode = node().At("roleNode");
  hangPos = GetOrAddComponent<RoleHangPos>(*roleNode);
  hangPos->UpdateRoleStaticPos(node().At("hangPosNode"));
  const PlayerConfig& config = GetOrAddComponent<PlayerConfig>(node());
  if (!config.dieEftName.empty()) dieEftName = config.dieEftName;

  EventDispatcher::Singleton().RenewListener(EventID::OnRemoveBuff, {this, &Player::OnRemoveBuff});
  EventDispatcher::Singleton().RenewListener(EventID::OnAddBuff, {this, &Player::OnHandleBuff});
  InitSteering();
  CheckSwitchSkinOrWeapon();
  // The base speed does not change here; the call is for its other effect, putting the clips back
  // to their natural speed.
  SetAnimBaseSpeed(animBaseSpeed);
  state = PlayerState::work;
}

void Player::StartPlay(const Vec3& pos) {
  ForceReloadWeapon();
  isAd = false;
  SetEnergy(energy, false);
  Time().SetScale(1);

  // A fall may still be running when play starts again. Left alone, its timer would burst the
  // player who has just been placed.
  StopDeadTimer();
  Tween().Disarm(singTimer);
  // New touches are refused while `skillSingTime` is positive, so a wind-up cut short must not
  // carry over.
  ResetSkillSingTime(0);
  unMoveCD = 0;
  skillCD = 0;
  SetDragMoveAnim(DragMoveAnim::walk);
  SetSafeAreaTarget(nullptr, false);

  // Nothing of the last run's motion may carry the player off a bridge.
  node().SetParent(originParent.Get());
  StopSlowDown();
  curSpeed = 0;
  body->SetVelocity(kZero);
  startPos = pos;
  node().SetRotation(kNoRotation);
  MoveTo(pos);

  node().SetActive(true);
  roleNode->SetActive(true);
  weapon->Show();
  HideRoleShield();
  state = PlayerState::idle;
  PlayIdle();
  DestroyAllHostages();

  // Sent after the player has been placed and shown, so that listeners find the new position and
  // state.
  EventDispatcher::Singleton().DispatchEvent(EventID::BirthEnemy, PushGameCtr::Singleton().curLevelIndex);
  UIManager::Singleton().SendWindowMessage(WinResConfig::MainWindow.comName, MainWindow::kRefreshMiniGameButtons);
}

void Player::ForceReloadWeapon() {
  // Without a weapon in hand there is nothing to reload.
  if (weapon->weaponId <= 0) return;
  weapon->SwitchWeapon(weapon->weaponId, -1, true);
  SetRoleMoveAnimState();
  PlayRoleAnim(RoleAnimName::idle, {.rewind = true});
}

void Player::StopPlay() {
  SetState(PlayerState::invalid);
  StopAnim();
  StopSkill();
}

void Player::SetState(PlayerState value) {
  state = value;
  if (state == PlayerState::invalid) HandleStop();
  // A glide may run on only into `idle` or `work`; being hit, dying or winning cuts it short.
  if (state != PlayerState::idle && state != PlayerState::work) StopSlowDown();
}

void Player::SetSafeAreaTarget(Node* target, bool isInside) {
  safeAreatarget = target;
  isInSafeArea = isInside && target;
}

void Player::OnFrame() {
  Glide();
  // `HandleDeadState` makes `IsStart` false, so one fall is handled once, although the figure
  // stays below this height in the frames that follow.
  if (!IsStart() || node().Position().y >= kFallHeight) return;
  HandleDeadState();
  // Has to come before touches are switched off, since it switches them on when an earlier timer
  // is set.
  StopDeadTimer();
  engine::TheStage().SetTouchable(false);
  deadTimer = Tween().Delay(*this, kFallTime, [this] { HandleDeadUI(); });
}

void Player::OnTriggerEnter(Collider& other) {
  if (!IsStart()) return;
  const Bullet* bullet = other.node().Get<Bullet>();
  // Invulnerability holds off a deadly bullet, but the fall in `OnFrame` does not look at it.
  if (bullet && bullet->attackType == AttackType::dead && unDeadCD <= 0) {
    HandleDeadState();
    HandleDeadUI();
  }

  const DataComponent* tags = other.node().Get<DataComponent>();
  if (!tags) return;
  if (tags->GetIntData(DataComponent::kLoadNext) == DataComponent::kLoadNextValue) {
    // Switched off so that crossing the same spot again does not build another sub-level.
    other.node().SetActive(false);
    PushGameCtr::Singleton().LoadNextLevel();
  }
  if (tags->GetIntData(DataComponent::kHostage) == DataComponent::kHostageValue) Rescue(other.node(), *tags);
}

void Player::OnClipEvent(std::string_view name, int value) {
  if (name == "PrintEvent") LogError("AnimEvent:{}", value);
}

void Player::HandleDeadState() {
  SetState(PlayerState::dead);
  LogError("player dead");
  PushGameCtr::Singleton().GameOver();
}

void Player::HandleDeadUI() {
  StopDeadTimer();
  Tween().Disarm(singTimer);
  ResetSkillSingTime(0);
  // Set again here because this method can also be called without `HandleDeadState` before it.
  SetState(PlayerState::dead);
  HandleStop();
  StopSkill();

  // Takes the player off a moving bridge, so that the figure does not hang on a node that may be
  // destroyed with the level.
  node().SetParent(originParent.Get());
  node().SetActive(false);
  roleNode->SetActive(false);
  weapon->Hide();
  HideRoleShield();
  PlayIdle();
  ResHelper::PlayEft(dieEftName, node().Position());
  PushGameCtr::Singleton().OpenGameOverWindow();
}

/// However a fall ends, the touches that it switched off come back.
void Player::StopDeadTimer() {
  // The id stays set after the delay has run out, so touches also come back when the timer itself
  // calls `HandleDeadUI`. With no fall under way, the stage's setting is left as it is.
  if (deadTimer != kNoTween) engine::TheStage().SetTouchable(true);
  Tween().Disarm(deadTimer);
}

}  // namespace game
