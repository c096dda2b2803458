/*
 * Resets transforms and works out how long particle effects play.
 */
#include "core/extensions/TransformExtensionOrigin.h"

#include "engine/animation/ParticleEmitter.h"

namespace game::TransformExtensionOrigin {

void resetLocal(Node& t) { ResetParent(t, nullptr); }

void resetGlobal(Node& t) {
  t.SetPosition(kZero);
  t.SetRotation(kNoRotation);
  t.SetLocalScale(kOne);
}

void ResetParent(Node& t, Node* parent, const Vec3& pos) {
  t.SetLocalPosition(pos);
  t.SetLocalRotation(kNoRotation);
  t.SetLocalScale(kOne);
  // The local values set above are kept under the new parent, so pos is relative to it.
  if (parent) t.SetParent(parent, engine::Keep::Local);
}

float ParticleSystemLength(Node& t) {
  float length = 0;
  for (const engine::ParticleEmitter* emitter : t.GetAllInChildren<engine::ParticleEmitter>()) {
    if (!emitter->emits) continue;
    if (emitter->loop) return -1;
    // Without a rate only the lifetime counts; with one, delay 1, duration 2 and lifetime 3 give 4
    // seconds.
    const float playing = emitter->rate <= 0 ? emitter->Lifetime() : std::max(emitter->duration, emitter->Lifetime());
    length = std::max(length, emitter->delay + playing);
  }
  return length;
}

}  // namespace game::TransformExtensionOrigin
