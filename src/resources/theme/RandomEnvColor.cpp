#include "resources/theme/RandomEnvColor.h"

#include <optional>

#include "core/events/EventDispatcher.h"
#include "data/tables/GameDataManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace game::RandomEnvColor {
namespace {

constexpr int kLevelsPerTheme = 10;
constexpr int kFixedThemes = 3;

struct State {
  const t_envColorBean* curEnvColorCfg = nullptr;
};

const auto& Themes() { return GameDataManager::Instance().t_envColorContainer; }

void SetIfColor(Color& color, const std::string& digits) { color = Color::Parse("#" + digits).value_or(color); }

/// The row of a level whose theme does not come by chance.
std::optional<int> FixedRow(int level) {
  const int row = 1 + (std::max(level, 1) - 1) / kLevelsPerTheme;
  return row <= kFixedThemes ? std::optional(row) : std::nullopt;
}

/// Decodes the pictures of a theme's ground on another thread, so that the first frame that shows them need not.
void DecodeAhead(const t_envColorBean& theme) {
  for (const std::string* name : {&theme.m_ground, &theme.m_groundSide}) {
    const engine::Asset<engine::Material> material = LoadMaterial(*name);
    if (material && material->texture) material->texture->DecodeAhead();
  }
}

}  // namespace

const t_envColorBean* CurEnvColorCfg() { return Service<State>().curEnvColorCfg; }

void GenEvnColorBean(int level) {
  const std::optional<int> row = FixedRow(level);
  SetEvnColor(row ? Themes().GetBean(*row) : GenRandomEnvColor());
  // When the next level's theme is known already, its pictures are decoded while this level is played.
  const std::optional<int> next = FixedRow(level + 1);
  if (const t_envColorBean* theme = next ? Themes().GetBean(*next) : nullptr) DecodeAhead(*theme);
}

const t_envColorBean* GenRandomEnvColor() { return Themes().list.empty() ? nullptr : &Random().Pick(Themes().list); }

void SetEvnColor(const t_envColorBean* theme) {
  const t_envColorBean*& current = Service<State>().curEnvColorCfg;
  if (theme) current = theme;
  if (!current) return;
  DecodeAhead(*current);

  auto& renderer = Service<engine::Renderer>();
  renderer.sky = LoadMaterial(current->m_skybox);
  SetIfColor(renderer.fogColor, current->m_fog);
  if (engine::Camera* camera = engine::Camera::Main()) SetIfColor(camera->background, current->m_camera);
  EventDispatcher::Singleton().DispatchEvent(EventID::OnChangeEnvColor);
}

engine::Asset<engine::Material> LoadMaterial(std::string_view name) {
  return engine::BuiltIn().TryLoad<engine::Material>(std::string("Mat/").append(name));
}

}  // namespace game::RandomEnvColor
