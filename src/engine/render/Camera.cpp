/*
 * Converts between world and screen for a perspective camera. `Aperture` turns the field of view
 * and the screen's shape into half extents at distance 1, and both point conversions and the clip
 * matrix build on it, so a change there moves them together.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/host/Screen.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

const ComponentClass<Camera> kClass("Camera");

constexpr float kNarrowestAspect = 9.0F / 16;

Vec2 HalfScreen() { return TheScreen().Size() / 2.0F; }

}  // namespace

Camera* Camera::Main() {
  for (Camera* camera : Roster<Camera>::All()) {
    if (camera->isMain) return camera;
  }
  return nullptr;
}

void Camera::DeclareFields(Fields& fields) {
  fields.Add("main", isMain);
  fields.Add("fieldOfView", fieldOfView);
  fields.Add("nearest", nearest);
  fields.Add("farthest", farthest);
  fields.Add("shadowRange", shadowRange);
  fields.Add("depth", depth);
  fields.Add("layers", layers);
  fields.Add("backdrop", backdrop);
  fields.Add("background", background);
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
  const Vec3 seen = node().DirectionToLocal(point - node().Position());
  // A point level with the camera has no place on the screen, so it gets the centre instead of a
  // division by 0.
  if (seen.z == 0) return {HalfScreen(), 0};
  return {(Vec2(seen) / (Aperture() * seen.z) + 1.0F) * HalfScreen(), seen.z};
}

Ray Camera::ScreenRay(const Vec2& screenPoint) const {
  const Vec3 way((screenPoint / HalfScreen() - 1.0F) * Aperture(), 1);
  return {node().Position(), node().DirectionToWorld(Normalized(way))};
}

Vec2 Camera::Aperture() const {
  const float aspect = HalfScreen().x / HalfScreen().y;
  // At an aspect of 0.45 the factor is 1.25, which makes the width 0.5625 of the unwidened height,
  // just as at 9:16.
  const float height = std::tan(Radians(fieldOfView) / 2) * std::max(1.0F, kNarrowestAspect / aspect);
  return {height * aspect, height};
}

Mat4 Camera::WorldToClip() const {
  const Vec2 aperture = Aperture();
  // The angle is taken back from the aperture because `fieldOfView` lacks the widening for narrow
  // screens.
  const Mat4 lens = glm::perspectiveLH_NO(2 * std::atan(aperture.y), aperture.x / aperture.y, nearest, farthest);
  return lens * glm::inverse(Compose(node().Position(), node().Rotation(), kOne));
}

}  // namespace engine
