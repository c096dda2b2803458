/*
 * Converts rotations between quaternions, Euler angles in degrees and matrices with glm. ToEuler
 * reads its angles off the rotated axes, undoing the order in which FromEuler multiplies;
 * LookRotation builds the axes first and makes a quaternion of them.
 */
#include "engine/base/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

float WrapDegrees(float radians) {
  constexpr float kRoundingError = 1e-4F;  // A hair below zero reads as 0, not as 360.
  const float degrees = Degrees(radians);
  return degrees < -kRoundingError ? degrees + 360 : std::max(degrees, 0.0F);
}

}  // namespace

float AngleBetween(const Vec3& a, const Vec3& b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b))); }

Quat AngleAxis(float degrees, const Vec3& unitAxis) { return glm::angleAxis(Radians(degrees), unitAxis); }

Quat FromEuler(const Vec3& degrees) {
  return Yaw(degrees.y) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3& right = axes[0];
  const Vec3& forward = axes[2];
  const float level = Length(Flat(forward));
  // `level` is never negative, so the pitch is within -90..90 before wrapping: looking 30 degrees
  // up gives -30, returned as 330.
  const float pitch = WrapDegrees(std::atan2(-forward.y, level));
  // Facing straight up or down, yaw and roll are one turn; it is given as yaw.
  if (level < 1e-4F) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
  // For the roll, both y parts carry the cosine of the pitch as a factor, which cancels in atan2.
  return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, axes[1].y))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  Vec3 x = Normalized(Cross(up, z));
  // An `up` that is zero or parallel to z leaves no sideways direction, so another axis stands in:
  // for z = (0, 1, 0) that is kForward, and x becomes (1, 0, 0).
  if (x == kZero) x = Normalized(Cross(z, std::abs(z.z) < 0.9F ? kForward : kUp));
  return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
