#pragma once

#include <string>
#include <string_view>

#include "engine/content/Expression.h"

namespace engine {

class Assets;

/// Parses a content file and resolves its `base`, `params`, `if`, `repeat` and expressions into plain JSON.
/// Throws a `ContentError`.
Json ExpandContent(std::string_view text, const std::string& file, const Assets& assets);

/// One step of a place in a file: ".components" into an object; "[2]", or "[door]" if it has a name, into a list.
std::string PlaceStep(const Json& container, const std::string& key, const Json& value);

std::string DescribeProblem(std::string_view file, std::string_view place, std::string_view problem);

}  // namespace engine
