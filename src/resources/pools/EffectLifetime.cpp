/*
 * Watches effects frame by frame and releases them through `ResHelper`, either by the clock or
 * once their particles are gone.
 */
#include "resources/pools/EffectLifetime.h"

#include <utility>

#include "engine/animation/ParticleEmitter.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Fields.h"
#include "resources/pools/ResHelper.h"

namespace game {
namespace {

const engine::ComponentClass<EffectAutoDestory> kTimedClass("EffectAutoDestory");
const engine::ComponentClass<UIEffectAutoDestory> kTimedUiClass("UIEffectAutoDestory");
const engine::ComponentClass<EftAotoDestroy> kPlayedOutClass("EftAotoDestroy");
const engine::ComponentClass<SkillEftHideOnDisappear> kHideClass("SkillEftHideOnDisappear");

}  // namespace

void EffectAutoDestory::DeclareFields(Fields& fields) {
  fields.Add("lifeTime", lifeTime);
  fields.Add("cache", cache);
}

void EffectAutoDestory::OnFrame() {
  delay += Time().Delta();
  if (delay < lifeTime) return;
  ResHelper::DestroyNodeNoRef(&node(), cache);
  // The handler is moved out before it runs, so a parked effect does not call it again in its next
  // life.
  std::exchange(cmp, {})();
}

void EftAotoDestroy::DeclareFields(Fields& fields) {
  fields.Add("checkFrameInterval", checkFrameInterval);
  fields.Add("isCache", isCache);
}

// Looked up once; an effect without an emitter is not released by this component.
void EftAotoDestroy::OnStart() { particle = node().GetInChildren<engine::ParticleEmitter>(); }

void EftAotoDestroy::OnFrame() {
  // With an interval of 1 the first frame looks, the second only counts down to 0, and the third
  // looks again.
  if (--curFrameCount >= 0) return;
  curFrameCount = checkFrameInterval;
  if (particle && !particle->IsAliveWithChildren()) ResHelper::DestroyNodeNoRef(&node(), isCache);
}

}  // namespace game
