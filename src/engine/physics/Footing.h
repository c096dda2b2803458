#pragma once

#include <optional>
#include <span>

#include "engine/physics/Proxy.h"

namespace engine {

/// The highest ledge that a figure steps onto, and the deepest drop that it steps down without falling.
constexpr float kStepHeight = 0.15F;

/// What a figure stands on. It stands while its middle or one of four toes around it is over a floor, which takes it
/// across seams and small gaps and leaves it no rounded rim to balance on.
struct Footing {
  Proxy* floor = nullptr;
  float height = 0;
  Vec3 inward = kZero;  ///< Towards the toes that hold, while the middle has nothing under it.
};

/// The footing that `floors` give between `kStepHeight` above the foot and `depth` below it.
std::optional<Footing> FindFooting(std::span<Proxy* const> floors, const Vec3& foot, float depth);

}  // namespace engine
