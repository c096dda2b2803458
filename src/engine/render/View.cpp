/*
 * Gathers what a pass needs to know of its viewer: the projection, the eye, the scale in pixels,
 * the light and, for a camera with a shadow range, the sun's own projection. `Of` and `OfUi` fill
 * the same struct, so culling with `Frustum` and sizing with `PixelsPerUnit` need not know which
 * made it.
 */
#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

View::Shadows ShadowsAhead(const Camera& camera, const Vec3& sunDirection) {
  const float reach = camera.shadowRange / 2;
  const float texel = camera.shadowRange / View::kShadowMapSize;
  const Quat worldToSun = Inverse(LookRotation(-sunDirection));
  // Moved in whole texels, the map does not crawl when the camera moves.
  const Vec3 centre = worldToSun * (camera.node().Position() + camera.node().Forward() * reach);
  // With a range of 64 a texel is 0.0625, so a centre at 10.1 snaps to 10.0625 and stays there
  // until it has crossed a whole texel.
  const Vec3 snapped = glm::floor(centre / texel) * texel;
  // Twice as deep as it is wide, so that casters between the sun and the patch are caught too.
  const Mat4 lens = glm::orthoLH_NO(-reach, reach, -reach, reach, -2 * reach, 2 * reach);
  return {lens * Compose(-snapped, worldToSun, kOne), texel};
}

}  // namespace

Frustum::Frustum(const Mat4& worldToClip) {
  // GLM indexes columns, so the transpose gives access to rows. Row 3 plus or minus row 0, 1 or 2
  // is a plane where w + x, w - x and so on reach zero.
  const Mat4 rows = glm::transpose(worldToClip);
  for (std::size_t i = 0; i < planes.size(); ++i) {
    const Vec4 plane = rows[3] + rows[static_cast<int>(i / 2)] * (i % 2 == 0 ? 1.0F : -1.0F);
    // With a normal of unit length, the plane's value at a point is a distance, which `Touches`
    // compares with a radius.
    planes[i] = plane / Length(Vec3(plane));
  }
}

bool Frustum::Touches(const Sphere& sphere) const {
  const auto isInside = [&sphere](const Vec4& plane) { return Dot(plane, sphere.centre) + plane.w > -sphere.radius; };
  return std::ranges::all_of(planes, isInside);
}

View View::Of(const Camera& camera, const Lighting& lighting, const Color& fogColor) {
  View view;
  view.worldToClip = camera.WorldToClip();
  view.eye = camera.node().Position();
  view.rotation = camera.node().Rotation();
  view.focalLength = TheScreen().Size().y / 2 / camera.Aperture().y;
  view.lighting = lighting;
  view.fogColor = fogColor;
  if (camera.shadowRange > 0) {
    constexpr float kWidestPlainTexel = 2;  // Pixels, in the middle of the shadowed patch.
    view.shadows = ShadowsAhead(camera, lighting.sunDirection);
    // The range cancels out, leaving the focal length over 512: 720 gives 1.4 pixels and one tap,
    // 1080 gives 2.1 and four.
    const float texelPixels = view.shadows->texel * view.focalLength / (camera.shadowRange / 2);
    view.shadowFilter = texelPixels > kWidestPlainTexel ? ShadowFilter::FourTaps : ShadowFilter::OneTap;
  }
  return view;
}

View View::OfUi(const Vec3& subject, Mat4 worldToClip) {
  constexpr float kDepthRange = 4000;  // Design units, on either side of the subject.
  constexpr float kEyeDistance = 1e5F;
  for (int column = 0; column < 4; ++column) {
    // Replaces the depth row, so that depth is the offset from the subject over the range: 2000
    // behind it gives 0.5.
    worldToClip[column].z = Vec4(0, 0, 1, -subject.z)[column] / kDepthRange;
  }
  View view;
  view.worldToClip = worldToClip;
  view.eye = subject - kForward * kEyeDistance;
  // Multiplied by the eye's distance, which `PixelsPerUnit` divides out again, leaving roughly the
  // projection's own scale.
  view.focalLength = Length(Vec2(worldToClip[1]) * TheScreen().Size() / 2.0F) * kEyeDistance;
  view.lighting.sunDirection = {-0.45F, 0.6F, -0.66F};
  return view;
}

float View::PixelsPerUnit(const Sphere& sphere) const {
  const float distance = Distance(eye, sphere.centre);
  // The lower bounds keep the scale finite near or inside the sphere. At distance 10 and radius 2
  // the divisor is 8; at the centre of a sphere of radius 4 it is 1.
  return focalLength / std::max({distance - sphere.radius, distance / 2, sphere.radius / 4});
}

}  // namespace engine
