#pragma once

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Roster.h"

namespace engine {

/// The layer of the nodes that the UI shows by itself. Cameras leave it out unless they are told otherwise.
constexpr int kUiLayer = 5;

struct Ray {
  Vec3 origin;
  Vec3 direction;  ///< Of unit length.
};

/// Looks along its node's +z, in perspective, and fills the screen. Screen points are pixels from the bottom left.
class Camera final : public Component {
 public:
  /// What shows where the camera sees nothing.
  enum class Backdrop { Sky, Color, CamerasBelow };

  /// The running camera that is marked `main`, or null.
  static Camera* Main();

  void DeclareFields(Fields& fields) override;

  /// z is the distance ahead of the camera, and negative for a point behind it.
  Vec3 WorldToScreen(const Vec3& point) const;
  Ray ScreenRay(const Vec2& screenPoint) const;

  /// Half the width and height of what it sees at a distance of 1.
  Vec2 Aperture() const;
  Mat4 WorldToClip() const;

  /// Degrees from bottom to top. A screen narrower than 9:16 sees more than that, so that it sees no less across.
  float fieldOfView = 60;
  float nearest = 0.3F;
  float farthest = 200;
  float shadowRange = 30;  ///< The width of the patch ahead that gets shadows; less is sharper, 0 is none.
  int depth = 0;           ///< Higher is drawn later.
  LayerMask layers{~LayerMask::Of(kUiLayer).bits};
  Backdrop backdrop = Backdrop::Sky;
  Color background = kBlack;  ///< Also shows when there is no sky.

 private:
  void OnEnable() override { seat.Take(*this); }
  void OnDisable() override { seat.Leave(); }

  bool isMain = false;
  Roster<Camera>::Seat seat;
};

constexpr auto EnumNames(Camera::Backdrop /*tag*/) {
  using Backdrop = Camera::Backdrop;
  return std::to_array<EnumName<Backdrop>>(
      {{"sky", Backdrop::Sky}, {"color", Backdrop::Color}, {"camerasBelow", Backdrop::CamerasBelow}});
}

}  // namespace engine
