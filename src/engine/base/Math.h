#pragma once

// Space is left-handed: +x right, +y up, +z forward. Angles are degrees, and a positive yaw is clockwise from above.

#define GLM_FORCE_CTOR_INIT  // Vectors start as zero, quaternions and matrices as the identity.

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float kPi = 3.14159265358979F;
constexpr Vec3 kZero{0, 0, 0};
constexpr Vec3 kOne{1, 1, 1};
constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};
constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

/// The value `t` of the way from `from` to `to`; `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// How far along from `from` to `to` the value lies, in 0..1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0.0F : Clamp01((value - from) / (to - from));
}

/// The shortest turn between two angles, in -180..180.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0F); }
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

inline float Length(const Vec2& v) { return glm::length(v); }
inline float Length(const Vec3& v) { return glm::length(v); }
inline float Distance(const Vec2& a, const Vec2& b) { return glm::distance(a, b); }
inline float Distance(const Vec3& a, const Vec3& b) { return glm::distance(a, b); }
inline float Dot(const Vec3& a, const Vec3& b) { return glm::dot(a, b); }
inline Vec3 Cross(const Vec3& a, const Vec3& b) { return glm::cross(a, b); }

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
template <class V>
V Normalized(const V& v) {
  const float length = Length(v);
  return length > 1e-5F ? v / length : V(0);
}

template <class V>
V ClampLength(const V& v, float maxLength) {
  const float length = Length(v);
  return length > maxLength ? v * (maxLength / length) : v;
}

/// Steps toward `to` by at most `maxDistance`, never past it.
template <class V>
V MoveTowards(const V& from, const V& to, float maxDistance) {
  return from + ClampLength(to - from, maxDistance);
}

/// `v` without its vertical part.
constexpr Vec3 Flat(const Vec3& v) { return {v.x, 0, v.z}; }

/// The yaw that faces along `direction`: 0 is +z, 90 is +x.
inline float Bearing(const Vec3& direction) { return Degrees(std::atan2(direction.x, direction.z)); }

/// The unsigned angle between two directions.
float AngleBetween(const Vec3& a, const Vec3& b);

Quat AngleAxis(float degrees, const Vec3& unitAxis);
inline Quat Yaw(float degrees) { return AngleAxis(degrees, kUp); }

/// Euler angles apply about z, then x, then y.
Quat FromEuler(const Vec3& degrees);

/// Each angle comes back in 0..360.
Vec3 ToEuler(const Quat& rotation);

/// Turns +z onto `forward`, keeping +y as near `up` as it can. A zero `forward` gives no rotation.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

/// Turns the shorter way; `t` is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);
inline Quat Inverse(const Quat& unit) { return {unit.w, -unit.x, -unit.y, -unit.z}; }

/// The matrix that scales, then rotates, then translates.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace engine
