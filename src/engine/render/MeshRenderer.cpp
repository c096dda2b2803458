/*
 * Submits a node's mesh to the draw list with its materials, colour, shadow setting and, if one is
 * set, the poser that moves its bones.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

const ComponentClass<MeshRenderer> kClass("MeshRenderer");

}  // namespace

void MeshRenderer::DeclareFields(Fields& fields) {
  Drawable::DeclareFields(fields);
  fields.Add("color", color);
  fields.Add("castsShadow", castsShadow);
  fields.Add("belowFloors", isBelowFloors);
}

void MeshRenderer::SetPoser(const Object& owner, const Poser& value) {
  poserOwner = owner;
  poser = &value;
}

void MeshRenderer::Submit(DrawList& list) const {
  if (!GetMesh()) return;
  // `poser` is a bare pointer to a part of its owner, so it is passed on only while `poserOwner`
  // holds.
  DrawList::Model model{*GetMesh(), Materials(), color, castsShadow, poserOwner ? poser : nullptr};
  model.isBelowFloors = isBelowFloors;
  list.Add(model, node().Matrix());
}

}  // namespace engine
