/*
 * Puts a hero and a weapon on the shop's stage and lets a drag turn them. Both are kept as an
 * `Exhibit` that `Load` swaps when another model is asked for, while `RolePreview` does the posing
 * and arming. Drags arrive from `InputManager` and rotate `modelNode`, the parent under which the
 * models are made.
 */
#include "screens/shop/ModelCtr.h"

#include "core/extensions/NodeExtension.h"
#include "data/tables/TableRows.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "gameplay/input/InputManager.h"
#include "resources/pools/ResHelper.h"
#include "screens/RolePreview.h"

namespace game {
namespace {

const engine::ComponentClass<ModelCtr> kClass("ModelCtr");

// The share of a drag's bearing by which one update turns the hero: for a drag across the stage, and one into it.
constexpr float kTurnAcross = 0.1F;
constexpr float kTurnInto = 0.45F;

}  // namespace

void ModelCtr::DeclareFields(Fields& fields) {
  fields.Require("modelCamera", modelCamera);
  fields.Require("modelNode", modelNode);
}

void ModelCtr::OnStart() {
  Singleton = this;
  HideAll();
  modelCamera->node().SetActive(true);
  InputManager::Singleton().RegisterSceneDragHandle({this, &ModelCtr::onDrag});
}

void ModelCtr::LoadWeaponModel(std::string_view modelName, std::string_view anim, std::string_view weaponAnim) {
  node().SetActive(true);  // First, as a clip plays only on an active node.
  if (const t_skinBean* skin = RolePreview::EquippedSkin()) LoadPlayer(skin->m_model, anim, weaponAnim);
  // With no equipped skin, a hero from an earlier call is used again, so only an empty stage stops
  // here.
  if (!player.model) return LogError("can not find player model");
  LoadModel(fmt::format("weapon/{}", modelName));
  if (weapon.model) RolePreview::Arm(*player.model, *weapon.model);
}

void ModelCtr::LoadSkinModel(std::string_view modelName, std::string_view anim) {
  // Removes the weapon alone. The hero is left for `Load` to replace or reuse.
  HideCurModel();
  LoadPlayer(modelName, anim, "");
}

void ModelCtr::LoadPlayer(std::string_view modelName, std::string_view anim, std::string_view weaponAnim) {
  Load(player, modelName);
  if (player.model) RolePreview::Pose(*player.model, anim, weaponAnim);
}

void ModelCtr::LoadModel(std::string_view modelName) { Load(weapon, modelName); }

void ModelCtr::HideCurModel() { ResHelper::DestroyNode(weapon.model); }

void ModelCtr::HidePlayer() const {
  if (player.model) player.model->SetActive(false);
}

void ModelCtr::Load(Exhibit& exhibit, std::string_view modelName) const {
  // The name alone is not enough: it outlasts the model after `HideCurModel` or a failed creation,
  // and the same model must then be made anew.
  if (exhibit.model && exhibit.name == modelName) return;
  ResHelper::DestroyNode(exhibit.model);
  exhibit = {ResHelper::CreateModel(modelName, kZero, modelNode.Get()), std::string(modelName)};
  if (exhibit.model) NodeExtension::SetLayer(*exhibit.model, "Default", /*isCycle=*/true);
}

void ModelCtr::onDrag(const engine::Gesture& dg) const {
  // The handler stays registered while the stage is hidden, so drags made elsewhere are ignored
  // here.
  if (node().IsActive()) ApplyExtraTurnRotation(*modelNode, {engine::TheScreen().ToCentimetres(dg.delta), 0});
}

void ModelCtr::ApplyExtraTurnRotation(Node& ts, const Vec3& move) const {
  const Vec3 way = node().DirectionToLocal(ClampLength(move, 1));
  // The share grows with how far the drag points into the stage: 0.1 at a `way.z` of 0 or less,
  // 0.275 at 0.5 and 0.45 at 1. At a `way.z` of 0, a bearing of 90 thus turns the hero by -9.
  ts.Rotate(AngleAxis(-Bearing(way) * Lerp(kTurnAcross, kTurnInto, Clamp01(way.z)), kUp));
}

}  // namespace game
