/*
 * Animates materials from values set in content. The two scrollers move a texture offset on every
 * frame, one with an upper bound and one without, while the dissolve is a single tween begun at
 * start.
 */
#include "resources/theme/MaterialMotion.h"

#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

using engine::Drawable;
using engine::MeshRenderer;

const engine::ComponentClass<MatScroller> kScrollerClass("MatScroller");
const engine::ComponentClass<ShaderMove> kMoveClass("ShaderMove");
const engine::ComponentClass<SpawnEffect> kSpawnClass("SpawnEffect");
const engine::ComponentClass<ShaderList> kListClass("ShaderList");

// The bound is tested before the step, so an offset may overshoot for one frame: with bounds 1 and
// 2 and a step of 0.02, 1.99 becomes 2.01 and then 1.
float Scrolled(float offset, float speed, float least, float most) {
  return offset > most ? least : offset + Time().Delta() * speed;
}

}  // namespace

void MatScroller::DeclareFields(Fields& fields) {
  fields.Add("horizSpeed", horizSpeed);
  fields.Add("vertSpeed", vertSpeed);
  fields.Add("horizUVMin", horizUVMin);
  fields.Add("horizUVMax", horizUVMax);
  fields.Add("vertUVMin", vertUVMin);
  fields.Add("vertUVMax", vertUVMax);
}

void MatScroller::OnFrame() {
  Vec2& offset = node().Require<MeshRenderer>().OwnMaterial().offset;
  offset.x = Scrolled(offset.x, horizSpeed, horizUVMin, horizUVMax);
  offset.y = Scrolled(offset.y, vertSpeed, vertUVMin, vertUVMax);
}

void ShaderMove::DeclareFields(Fields& fields) {
  fields.Add("XOffsetMove", XOffsetMove);
  fields.Add("YOffsetMove", YOffsetMove);
  fields.Add("moveV", moveV);
  fields.Add("isPartical", isPartical);
}

void ShaderMove::OnFrame() {
  Drawable& renderer = isPartical ? node().Require<Drawable>() : node().Require<MeshRenderer>();
  // Summed here and not read back from the material, so the field's value in content is the
  // starting offset.
  moveV += Vec2(XOffsetMove, YOffsetMove) * Time().Delta();
  renderer.OwnMaterial().offset = moveV;
}

void SpawnEffect::DeclareFields(Fields& fields) {
  fields.Add("spawnEffectTime", spawnEffectTime);
  fields.Add("fadeIn", fadeIn);
}

void SpawnEffect::OnStart() {
  const auto dissolve = [this](float time) {
    node().Require<Drawable>().OwnMaterial().cutoff = fadeIn.Evaluate(InverseLerp(0, spawnEffectTime, time));
  };
  // The tween's value is seconds elapsed, which the callback scales to 0..1: with 2 seconds in
  // all, 0.5 reads the curve at 0.25.
  Tween().Value(*this, 0, spawnEffectTime, spawnEffectTime, dissolve).On(node());
}

void ShaderList::DeclareFields(Fields& fields) { fields.Add("Shaders", Shaders); }

}  // namespace game
