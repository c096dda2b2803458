/*
 * Puts the current theme's materials on ground and lava, or default ones while no theme is set.
 * The shared start-up finds the renderer, subscribes to theme changes and applies the theme once,
 * through the method that each subclass's `OnChangeEnvColor` picks.
 */
#include "resources/theme/ThemedMaterials.h"

#include "core/events/EventDispatcher.h"
#include "data/tables/TableRows.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Fields.h"
#include "resources/theme/RandomEnvColor.h"

namespace game {
namespace {

using RandomEnvColor::CurEnvColorCfg;
using RandomEnvColor::LoadMaterial;

const engine::ComponentClass<ChangeMatMono> kGroundClass("ChangeMatMono");
const engine::ComponentClass<LavaChangeMat> kLavaClass("LavaChangeMat");

constexpr std::string_view kDefaultTop = "dimian_01";
constexpr std::string_view kDefaultSide = "cedimian_01";
constexpr std::string_view kDefaultLava = "rongyan_01";

}  // namespace

void ThemedRenderer::DeclareFields(Fields& fields) { fields.Add("render", render); }

void ThemedRenderer::OnStart() {
  if (!render) render = node().Get<engine::Drawable>();
  EventDispatcher::Singleton().RenewListener(EventID::OnChangeEnvColor, {this, &ThemedRenderer::OnChangeEnvColor});
  // A theme applied before this piece started sent its event too early to be heard, so it is read
  // now.
  OnChangeEnvColor();
}

void ChangeMatMono::DeclareFields(Fields& fields) {
  ThemedRenderer::DeclareFields(fields);
  fields.Add("isFlip", isFlip);
  fields.Add("isHaveSide", isHaveSide);
}

void ChangeMatMono::SetMat() {
  if (!render) return;
  const t_envColorBean* theme = CurEnvColorCfg();
  auto first = LoadMaterial(theme ? theme->m_ground : kDefaultTop);
  auto second = LoadMaterial(theme ? theme->m_groundSide : kDefaultSide);
  // Swapped before the side is dropped, so a flipped piece without sides wears the side material
  // in both slots.
  if (isFlip) std::swap(first, second);
  // Shared, not copied: nothing changes them, and like pieces of ground are then drawn together.
  render->SetSharedMaterials(first, isHaveSide ? second : first);
}

void ChangeMatMono::SetShareMat() {
  if (render) render->SetSharedMaterial(LoadMaterial(kDefaultTop));
}

// The names trade roles here: this one follows the theme and `SetMat` is the fixed one, unlike in
// `ChangeMatMono`.
void LavaChangeMat::SetShareMat() {
  const t_envColorBean* theme = CurEnvColorCfg();
  if (render) render->SetSharedMaterial(LoadMaterial(theme ? theme->m_lava : kDefaultLava));
}

void LavaChangeMat::SetMat() {
  if (render) render->SetSharedMaterial(LoadMaterial(kDefaultLava));
}

}  // namespace game
