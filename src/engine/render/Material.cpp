/*
 * Reads materials and a sky's lighting from their descriptions, and hands out the plain material
 * that drawables start with. Field names are matched to members one by one, and the members'
 * initial values stand in the header.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

namespace engine {

void Lighting::DeclareFields(Fields& fields) {
  fields.Add("sunDirection", sunDirection);
  fields.Add("sun", sun);
  fields.Add("above", above);
  fields.Add("below", below);
  fields.Add("rim", rim);
  fields.Add("glow", glow);
  fields.Add("glowHeights", glowHeights);
  fields.Add("fogDistances", fogDistances);
}

Material::Material(const Content& description) {
  Fields fields(description);
  fields.Add("color", color);
  fields.Add("texture", texture);
  fields.Add("tiling", tiling);
  fields.Add("offset", offset);
  fields.Add("emission", emission);
  fields.Add("rim", rim);
  fields.Add("gloss", gloss);
  fields.Add("blend", blend);
  fields.Add("lit", lit);
  fields.Add("fog", fog);
  fields.Add("twoSided", twoSided);
  fields.Add("order", order);
  fields.Add("cutoff", cutoff);
  fields.Add("shader", shader);
  fields.Add("palette", palette);
  fields.Add("lighting", lighting);
  fields.Finish();
  // Checked once the whole list is read: six colours pass, a seventh fails the description.
  if (palette.size() > kPaletteSize) description.Fail("too many colours in the palette");
}

const Asset<Material>& Material::Plain() {
  struct Holder {
    Asset<Material> material = std::make_shared<Material>();
  };
  // Returned by reference, so the holder has to outlive this call.
  return Service<Holder>().material;
}

}  // namespace engine
