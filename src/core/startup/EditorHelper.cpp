/*
 * Walks the drawables under a node, inactive ones included, and swaps the shader in each material
 * they hold. The swap is made in the shared material itself, so it reaches whatever else uses that
 * material.
 */
#include "core/startup/EditorHelper.h"

#include "engine/render/Drawable.h"

namespace game::EditorHelper {
namespace {

void UseBuiltIn(engine::Asset<engine::Shader>& shader) {
  if (auto namesake = engine::BuiltIn().TryLoad<engine::Shader>(shader->path)) {
    shader = std::move(namesake);
  } else {
    LogError("SetEditorShader error:{}", shader->path);
  }
}

}  // namespace

void SetEditorShader(Node& node) {
  for (const engine::Drawable* drawable : node.GetAllInChildren<engine::Drawable>(Inactive::Include)) {
    for (int slot = 0; slot < engine::Mesh::kSlotCount; ++slot) {
      const engine::Asset<engine::Material>& material = drawable->SharedMaterial(slot);
      if (material && material->shader) UseBuiltIn(material->shader);
    }
  }
}

}  // namespace game::EditorHelper
