#pragma once

#include "engine/scene/Layers.h"

namespace game {

// The layers of "layers.json" that the rules look for.
constexpr engine::LayerMask kWeaponMask = engine::LayerMask::Of(9);
constexpr engine::LayerMask kGroundMask = engine::LayerMask::Of(12);

}  // namespace game
