#include "resources/theme/RandomEnvColor.h"

#include "core/events/EventDispatcher.h"
#include "data/tables/GameDataManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace game::RandomEnvColor {
namespace {

constexpr int kLevelsPerTheme = 10;
constexpr int kFixedThemes = 3;

struct State {
  const t_envColorBean* curEnvColorCfg = nullptr;
};

const auto& Themes() { return GameDataManager::Instance().t_envColorContainer; }

void SetIfColor(Color& color, const std::string& digits) { color = Color::Parse("#" + digits).value_or(color); }

}  // namespace

const t_envColorBean* CurEnvColorCfg() { return Service<State>().curEnvColorCfg; }

void GenEvnColorBean(int level) {
  const int row = 1 + (std::max(level, 1) - 1) / kLevelsPerTheme;
  SetEvnColor(row <= kFixedThemes ? Themes().GetBean(row) : GenRandomEnvColor());
}

const t_envColorBean* GenRandomEnvColor() { return Themes().list.empty() ? nullptr : &Random().Pick(Themes().list); }

void SetEvnColor(const t_envColorBean* theme) {
  const t_envColorBean*& current = Service<State>().curEnvColorCfg;
  if (theme) current = theme;
  if (!current) return;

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
