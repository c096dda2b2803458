/*
 * Controls how the player looks: role model, skin material, shield and animation clips. SwitchRole
 * picks or builds the model and WearRole ties the weapon, shield and renderer to it. Clip names
 * depend on the weapon in hand, so the move animation is looked up again after a switch of either.
 */
#include <string>

#include "core/events/EventID.h"
#include "core/extensions/TweenExt.h"
#include "data/progress/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/RoleHangPos.h"
#include "gameplay/weapons/Weapon.h"
#include "resources/camera/CameraCtr.h"
#include "resources/pools/ResHelper.h"

namespace game {

// The order matters: the role supplies the node the weapon hangs on and the clip player, and the
// weapon supplies the end of the clip name.
void Player::CheckSwitchSkinOrWeapon() {
  CheckSwitchSkin();
  CheckSwitchWeapon();
  SetRoleMoveAnimState();
  PlayRoleAnim(RoleAnimName::idle, {.rewind = true});
}

void Player::CheckSwitchSkin() { SwitchRole(GameData::Singleton().GetValue(EventID::DataCurSkinId)); }

void Player::CheckSwitchWeapon() const {
  weapon->SwitchWeapon(GameData::Singleton().GetValue(EventID::DataCurWeaponId));
}

void Player::SwitchRole(int toId, float time) {
  if (toId == playerId) return;
  const t_skinBean* skin = GameDataManager::Instance().t_skinContainer.GetBean(toId);
  if (!skin || skin->m_model.empty()) {
    LogError("切换角色失败：没有相应配置 t_skinBean id:{}", toId);
    return;
  }
  oldId = playerId;
  // WearRole names the model and picks its material by playerId, so this must be set first.
  playerId = toId;

  // Old models are only hidden. They stay under roleNode, named by id, so switching back finds
  // them instead of building another.
  for (Node* worn : roleNode->Children()) worn->SetActive(false);
  Node* model = roleNode->Find(std::to_string(toId));
  if (!model) model = ResHelper::CreateModel(skin->m_model, kZero, roleNode.Get());
  if (model) WearRole(*model);

  Tween().Disarm(roleTimer);
  // A time of zero or less makes the switch last; otherwise the default role returns after it.
  if (time > 0) roleTimer = Tween().Delay(*this, time, [this] { ResetDefaultRole(); });
}

void Player::WearRole(Node& model) {
  roleObj = model;
  model.SetName(std::to_string(playerId));
  model.SetActive(true);
  weaponHangPos = RoleHangPos::FindWeaponPos(&model);
  // The weapon can move over only once the new model's hanging place is known.
  weapon->Rehang();
  roleShield = model.Find("roleShield");
  HideRoleShield();
  skinRender = model.At("skinRender").Require<engine::MeshRenderer>();
  // A switch in the middle of protection keeps the armoured look.
  SetSkinMaterial(unDeadCD > 0);
}

void Player::SetSkinMaterial(bool isArmoured) const {
  if (!skinRender) return;
  // Role 3 gives "Mat/skin_03", or "Mat/skin_03_bati" when armoured.
  const std::string path = fmt::format("Mat/skin_0{}{}", playerId, isArmoured ? "_bati" : "");
  skinRender->SetSharedMaterial(engine::BuiltIn().Load<engine::Material>(path));
}

void Player::SetRoleMoveAnimState() {
  if (!roleObj) return;
  anim = roleObj->GetInChildren<engine::ClipPlayer>();
  if (anim) moveState = anim->Find(RoleClip(RoleAnimName::walk));
}

// The result is a view of the roleClip member, so the next call overwrites it; use it at once or
// copy it.
std::string_view Player::RoleClip(std::string_view animName) {
  roleClip = animName;
  if (weapon->weaponConfig) roleClip += weapon->weaponConfig->m_anim;
  return roleClip;
}

TweenId Player::PlayRoleAnim(std::string_view animName, const AnimOptions& options, Callback endAction) {
  return PlayAnim(RoleClip(animName), options, std::move(endAction));
}

void Player::PlayWinAnim() {
  weapon->Hide();
  // Turns him to face the camera, kept level even if the camera looks down.
  node().SetRotation(LookRotation(Flat(-CameraCtr::Singleton->node().Forward())));
  const int motionId = GameData::Singleton().GetValue(EventID::DataCurMotionId);
  if (const t_motionBean* motion = GameDataManager::Instance().t_motionContainer.GetBean(motionId)) {
    PlayAnim(motion->m_animName);
  }
}

void Player::SetActiveRoleShield(bool isShow) const {
  if (roleShield) roleShield->SetActive(isShow);
}

void Player::ShowRoleShield(float delayHide) const {
  if (!roleShield) return;
  // A hide still pending from an earlier call would cut this showing short.
  Tween().CancelOn(*roleShield);
  SetActiveRoleShield(true);
  if (delayHide > 0) TweenExt::delayedCall(*this, roleShield.Get(), delayHide, [this] { HideRoleShield(); });
}

Node* Player::GetPlayerPos(std::string_view posName) const { return hangPos->GetStaticPos(posName); }

}  // namespace game
