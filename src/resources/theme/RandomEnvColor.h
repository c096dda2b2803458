#pragma once

#include <string_view>

#include "engine/render/Material.h"

namespace game {

struct t_envColorBean;

/// The colour theme of the level: its sky, its fog, and the materials that ground and lava take.
namespace RandomEnvColor {

/// Null until the first pick.
const t_envColorBean* CurEnvColorCfg();

/// Picks and applies the theme of a level: rows 1 to 3 for ten levels each, then any row. The pieces that stand already
/// take it up through `OnChangeEnvColor`, and those built later read it. A row that is missing keeps the present theme.
void GenEvnColorBean(int level);

/// Null when the table is empty.
const t_envColorBean* GenRandomEnvColor();

/// Makes `theme` the current one, unless it is null, and applies it.
void SetEvnColor(const t_envColorBean* theme = nullptr);

/// The built-in material of that name, or null.
engine::Asset<engine::Material> LoadMaterial(std::string_view name);

}  // namespace RandomEnvColor
}  // namespace game
