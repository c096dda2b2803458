/*
 * Smooths heading and height separately and builds the camera's pose from the two. `Steer` turns
 * the target's motion into a heading to aim for, `Tick` moves the camera's own angle and height
 * toward their goals, and `Place` writes the node. `m_smoothLastPos` links one tick to the next,
 * so `Reset` or `ResetCamera` has to come before the first `Tick`.
 */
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
  m_smoothLastPos = PointOfInterest(shot);
  m_smoothVelocity = shot.target.Forward() * kAssumedSpeed;
  m_smoothTargetAngle = shot.target.Euler().y;
  m_selfRotationAngle = shot.self.Euler().y;
  m_selfHeight = shot.self.Position().y;
}

void CameraSmoothFollow::ResetCamera(const Shot& shot) {
  // A blend of 1 replaces the smoothed velocity outright, so nothing of the old motion is left.
  Steer(shot, shot.target.Forward() * kAssumedSpeed, 1);
  m_selfRotationAngle = m_smoothTargetAngle;
  m_selfHeight = height + m_smoothLastPos.y;
  Place(shot);
}

void CameraSmoothFollow::Tick(const Shot& shot, float seconds) {
  // A frame without time would divide by zero below.
  if (seconds <= 0) return;
  Steer(shot, (PointOfInterest(shot) - m_smoothLastPos) / seconds, velocityDamping * seconds);
  m_selfRotationAngle = LerpAngle(m_selfRotationAngle, m_smoothTargetAngle, rotationDamping * seconds);
  m_selfHeight = Lerp(m_selfHeight, height + m_smoothLastPos.y, heightDamping * seconds);
  Place(shot);
}

void CameraSmoothFollow::Steer(const Shot& shot, Vec3 velocity, float blend) {
  m_smoothLastPos = PointOfInterest(shot);
  velocity = Flat(lookBehind ? -velocity : velocity);
  // A target that barely moves keeps its last heading, or tiny shifts would swing the camera
  // about.
  if (Length(velocity) > kStandstill) {
    m_smoothVelocity = Lerp(m_smoothVelocity, velocity, blend);
    m_smoothTargetAngle = Bearing(m_smoothVelocity);
  }
  if (!followVelocity) m_smoothTargetAngle = shot.target.Euler().y;
}

void CameraSmoothFollow::Place(const Shot& shot) const {
  const Vec3 point = PointOfInterest(shot);
  // `m_selfHeight` is a world height. At rest with the defaults, the camera is 10 behind the point
  // and 5 above it, and looks 2.5 above it.
  shot.self.SetPosition(Flat(point - Yaw(m_selfRotationAngle) * kForward * distance) + kUp * m_selfHeight);
  shot.self.LookAt(point + kUp * (height * viewHeightRatio));
}

}  // namespace game
