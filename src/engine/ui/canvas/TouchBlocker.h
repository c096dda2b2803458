#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Keeps touches on a canvas node's rectangle from whatever lies under it.
class TouchBlocker final : public Component {};

}  // namespace engine
