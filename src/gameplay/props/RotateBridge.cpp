/*
 * One countdown drives the bridge: OnStep first runs down the delay, then repeats turns whose
 * direction isBack flips at the end of each.
 */
#include "gameplay/props/RotateBridge.h"

#include "engine/scene/Fields.h"

namespace game {
namespace {

const engine::ComponentClass<RotateBridge> kClass("RotateBridge");

}  // namespace

void RotateBridge::DeclareFields(Fields& fields) {
  fields.Add("angle", angle);
  fields.Add("rotateTime", rotateTime);
  fields.Add("interval", interval);
  fields.Add("delay", delay);
}

void RotateBridge::OnStart() {
  from = node().Euler();
  curTime = delay;
}

void RotateBridge::OnStep() {
  curTime -= kFixedStep;
  if (!isWork) {
    isWork = curTime <= 0;
    if (isWork) curTime = rotateTime;
    return;
  }
  if (curTime > rotateTime) return;

  const float left = InverseLerp(0, rotateTime, curTime);
  // As left falls from 1 to 0, an angle of -90 takes the yaw offset from 0 to -90 on the way out,
  // and from -90 to 0 on the way back.
  node().SetEuler(from + kUp * (angle * (isBack ? left : 1 - left)));
  if (curTime <= 0) {
    curTime = interval;
    isBack = !isBack;
  }
}

}  // namespace game
