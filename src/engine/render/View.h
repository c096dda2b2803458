#pragma once

#include <array>
#include <optional>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;

/// The space that a projection sees.
class Frustum {
 public:
  Frustum() = default;
  explicit Frustum(const Mat4& worldToClip);

  bool Touches(const Sphere& sphere) const;

 private:
  std::array<Vec4, 6> planes;  ///< Facing inward.
};

/// One look at the scene: a camera's, or the UI's at a model.
struct View {
  /// How shadows are looked up: one tap is soft enough until the map's texels are several pixels wide.
  enum class ShadowFilter { None, OneTap, FourTaps };

  /// What the sun sees.
  struct Shadows {
    Mat4 worldToClip;
    float texel = 0;  ///< In world units.
  };

  static constexpr int kShadowMapSize = 1024;

  static View Of(const Camera& camera, const Lighting& lighting, const Color& fogColor);
  static View OfUi(const Vec3& subject, Mat4 worldToClip);

  /// How many pixels a world unit covers on the near side of the sphere.
  float PixelsPerUnit(const Sphere& sphere) const;

  Mat4 worldToClip;
  Vec3 eye;
  Quat rotation;
  float focalLength = 1;  ///< The pixels that a unit covers at a distance of 1.
  Lighting lighting;
  Color fogColor;
  std::optional<Shadows> shadows;
  ShadowFilter shadowFilter = ShadowFilter::None;
};

}  // namespace engine
