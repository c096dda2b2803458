/*
 * Four independent components that adjust their node's rotation on each frame. Rotate and
 * LoopRotate scale their rate by the frame time, while LoopRotateLocal turns by a fixed angle, so
 * its pace follows the frame rate.
 */
#include "gameplay/props/Spinners.h"

#include "engine/scene/Fields.h"

namespace game {
namespace {

const engine::ComponentClass<Rotate> kRotate("Rotate");
const engine::ComponentClass<LoopRotate> kLoopRotate("LoopRotate");
const engine::ComponentClass<LoopRotateLocal> kLoopRotateLocal("LoopRotateLocal");
const engine::ComponentClass<AlwaysUp> kAlwaysUp("AlwaysUp");

}  // namespace

void Rotate::OnFrame() {
  constexpr float kDegreesPerSecond = 100;
  // Wrapping at 360 keeps the angle small, so that float precision does not fade over a long run.
  angle.y = std::fmod(angle.y + kDegreesPerSecond * Time().Delta(), 360.0F);
  node().SetEuler(angle);
}

void LoopRotate::DeclareFields(Fields& fields) {
  fields.Add("rotateX", rotateX);
  fields.Add("rotateY", rotateY);
  fields.Add("rotateZ", rotateZ);
  fields.Add("speedX", speedX);
  fields.Add("speedY", speedY);
  fields.Add("speedZ", speedZ);
}

void LoopRotate::OnFrame() {
  const Vec3 speeds{rotateX ? speedX : 0, rotateY ? speedY : 0, rotateZ ? speedZ : 0};
  if (speeds != kZero) node().Rotate(FromEuler(speeds * Time().Delta()));
}

void LoopRotateLocal::DeclareFields(Fields& fields) {
  fields.Add("rotateAxis", rotateAxis);
  fields.Add("speed", speed);
}

void LoopRotateLocal::OnFrame() {
  const Vec3 axis = rotateAxis == RotateAxis::x ? kRight : rotateAxis == RotateAxis::y ? kUp : kForward;
  node().Rotate(AngleAxis(speed, axis));
}

void AlwaysUp::OnFrame() {
  constexpr float kTippingAngle = 91;
  constexpr float kFlippedAbove = 100;
  // The limit lies just past 90 degrees, so a label lying exactly on its side is left alone.
  if (engine::AngleBetween(node().Up(), kUp) <= kTippingAngle) return;
  const Vec3 angles = node().LocalEuler();
  // A roll above 100, such as 180, becomes 0, and a lower one, such as 0, becomes 180.
  node().SetLocalEuler({angles.x, angles.y, angles.z > kFlippedAbove ? 0 : 180});
}

}  // namespace game
