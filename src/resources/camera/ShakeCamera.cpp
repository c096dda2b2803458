/*
 * Throws the node to random points around `originalPos` while a shake runs, and puts it back there
 * at the end. Both forms of `Shake` go through `DoShake`; the one with arguments stores its range
 * and rate, which the plain one then uses again.
 */
#include "resources/camera/ShakeCamera.h"

#include "core/extensions/TweenExt.h"
#include "engine/scene/Fields.h"

namespace game {

namespace {

const engine::ComponentClass<ShakeCamera> kClass("ShakeCamera");

constexpr float kJoltTime = 0.1F;

}  // namespace

void ShakeCamera::DeclareFields(Fields& fields) {
  fields.Add("camTransform", camTransform);
  fields.Add("shakeAmount", shakeAmount);
  fields.Add("frequency", frequency);
}

void ShakeCamera::OnWake() {
  if (!camTransform) camTransform = node();
}

void ShakeCamera::Shake() { DoShake(kJoltTime); }

void ShakeCamera::Shake(float time, const Vec3& range, float rate) {
  shakeAmount = range;
  frequency = rate;
  DoShake(time);
}

void ShakeCamera::DoShake(float shakeTime) {
  if (frequency <= 0) return;

  // A shake that interrupts another keeps its resting place, or the camera would wander.
  if (!IsShake()) originalPos = camTransform->LocalPosition();
  // Comes after the `IsShake` test, which asks about this same timer; cancelled first, a jittered
  // position could be taken for the resting place.
  Tween().Cancel(timer);
  timer = TweenExt::Value(
      *this, 0, shakeTime, shakeTime, 1 - frequency,
      [this](float /*elapsed*/) {
        camTransform->SetLocalPosition(originalPos + Random().InsideUnitSphere() * shakeAmount);
      },
      [this] { camTransform->SetLocalPosition(originalPos); });
}

}  // namespace game
