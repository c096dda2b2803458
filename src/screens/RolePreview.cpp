/*
 * Prepares a hero model for display and gives it a weapon. It keeps no state: the skin is looked
 * up by the saved id on every call.
 */
#include "screens/RolePreview.h"

#include "core/events/EventID.h"
#include "core/extensions/TransformExtensionOrigin.h"
#include "data/progress/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/animation/ClipPlayer.h"
#include "gameplay/player/RoleHangPos.h"

namespace game::RolePreview {
namespace {

constexpr Vec3 kFacingViewer{0, 180, 0};

}  // namespace

std::string ShowModelOf(const t_weaponBean& weapon) { return weapon.m_model + "UI"; }

const t_skinBean* EquippedSkin() {
  return GameDataManager::Instance().t_skinContainer.GetBean(GameData::Singleton().GetValue(EventID::DataCurSkinId));
}

bool Pose(Node& role, std::string_view anim, std::string_view weaponAnim) {
  role.SetActive(true);
  role.SetLocalEuler(kFacingViewer);
  auto* clips = role.GetInChildren<engine::ClipPlayer>();
  if (!clips) return false;
  clips->playOnEnable = false;
  const std::string clip = fmt::format("{}{}", anim, weaponAnim);
  // Looked up first, so a missing clip gives false; the model is active and turned all the same.
  return clips->Find(clip) && clips->Play(clip);
}

void Arm(Node& role, Node& weapon) {
  if (Node* hand = RoleHangPos::FindWeaponPos(&role)) {
    TransformExtensionOrigin::ResetParent(weapon, hand);
    return;
  }
  // Without a hand the weapon keeps its parent: it is only moved to the "weapon" child, if there
  // is one, and turned.
  if (const Node* place = role.Find("weapon")) weapon.SetPosition(place->Position());
  weapon.SetLocalEuler(kFacingViewer);
}

}  // namespace game::RolePreview
