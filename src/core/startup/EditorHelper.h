#pragma once

#include "core/Basics.h"

namespace game::EditorHelper {

/// A developer's aid for what came from a bundle: gives every material at and below the node the built-in shader of
/// the same name as its own. One that has no such namesake is logged, and stays.
void SetEditorShader(Node& node);

}  // namespace game::EditorHelper
