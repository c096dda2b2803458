#include "resources/camera/CameraSmoothFollow.h"

#include "engine/scene/Fields.h"

namespace game {

namespace {

constexpr float kAssumedSpeed = 2;  // Of a target that has not been seen to move yet.
constexpr float kStandstill = 0.1F;

Vec3 PointOfInterest(const CameraMode::Shot& shot) { return shot.target.Position() + shot.targetOffset; }

}  // namespace

void CameraSmoothFollow::DeclareFields(Fields& fields) {
  fields.Add("distance", distance);
  fields.Add("height", height);
  fields.Add("viewHeightRatio", viewHeightRatio);
  fields.Add("lookBehind", lookBehind);
  fields.Add("followVelocity", followVelocity);
  fields.Add("heightDamping", heightDamping);
  fields.Add("rotationDamping", rotationDamping);
  fields.Add("velocityDamping", velocityDamping);
}

void CameraSmoothFollow::Reset(const Shot& shot) {
  smoothLastPos = PointOfInterest(shot);
  smoothVelocity = shot.target.Forward() * kAssumedSpeed;
  smoothTargetAngle = shot.target.Euler().y;
  selfRotationAngle = shot.self.Euler().y;
  selfHeight = shot.self.Position().y;
}

void CameraSmoothFollow::ResetCamera(const Shot& shot) {
  Steer(shot, shot.target.Forward() * kAssumedSpeed, 1);
  selfRotationAngle = smoothTargetAngle;
  selfHeight = height + smoothLastPos.y;
  Place(shot);
}

void CameraSmoothFollow::Tick(const Shot& shot, float seconds) {
  if (seconds <= 0) return;
  Steer(shot, (PointOfInterest(shot) - smoothLastPos) / seconds, velocityDamping * seconds);
  selfRotationAngle = LerpAngle(selfRotationAngle, smoothTargetAngle, rotationDamping * seconds);
  selfHeight = Lerp(selfHeight, height + smoothLastPos.y, heightDamping * seconds);
  Place(shot);
}

void CameraSmoothFollow::Steer(const Shot& shot, Vec3 velocity, float blend) {
  smoothLastPos = PointOfInterest(shot);
  velocity = Flat(lookBehind ? -velocity : velocity);
  if (Length(velocity) > kStandstill) {
    smoothVelocity = Lerp(smoothVelocity, velocity, blend);
    smoothTargetAngle = Bearing(smoothVelocity);
  }
  if (!followVelocity) smoothTargetAngle = shot.target.Euler().y;
}

void CameraSmoothFollow::Place(const Shot& shot) const {
  const Vec3 point = PointOfInterest(shot);
  shot.self.SetPosition(Flat(point - Yaw(selfRotationAngle) * kForward * distance) + kUp * selfHeight);
  shot.self.LookAt(point + kUp * (height * viewHeightRatio));
}

}  // namespace game
