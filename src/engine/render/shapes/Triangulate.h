#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

using Polygon = std::vector<Vec2>;

/// Cuts a polygon into counter-clockwise triangles that use every one of its points. The first loop is the rim and
/// runs counter-clockwise; the others are holes and run clockwise.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Polygon> loops);

}  // namespace engine
