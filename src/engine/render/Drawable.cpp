/*
 * Reads a drawable's mesh and materials, and swaps in a private copy of the first material when a
 * caller wants to change it.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/Fields.h"

namespace engine {

void Drawable::DeclareFields(Fields& fields) {
  fields.Add("mesh", mesh);
  if (const auto material = fields.Take("material")) SetSharedMaterial(ReadAs<Asset<Material>>(*material));
  fields.Add("materials", materials);
}

void Drawable::SetSharedMaterials(Asset<Material> first, Asset<Material> second) {
  materials = {std::move(first), std::move(second)};
  ownsMaterial = false;
}

Material& Drawable::OwnMaterial() {
  if (!ownsMaterial) {
    const auto own = materials[0] ? std::make_shared<Material>(*materials[0]) : std::make_shared<Material>();
    // The second slot moves to the copy only if it shared the first. The call clears
    // `ownsMaterial`, so the flag is set afterwards.
    SetSharedMaterials(own, materials[1] == materials[0] ? own : materials[1]);
    ownsMaterial = true;
  }
  return *materials[0];
}

}  // namespace engine
