#pragma once

#include "resources/camera/CameraMode.h"

namespace game {

/// A chase camera that swings round to stay behind its target.
class CameraSmoothFollow final : public CameraMode {
 public:
  void DeclareFields(Fields& fields);

  void Reset(const Shot& shot) override;
  void Tick(const Shot& shot, float seconds) override;
  /// Cuts to the place where the camera would come to rest.
  void ResetCamera(const Shot& shot);

 private:
  void Steer(const Shot& shot, Vec3 velocity, float blend);
  void Place(const Shot& shot) const;

  float distance = 10;
  float height = 5;
  float viewHeightRatio = 0.5F;  ///< It looks at a point this share of `height` above the target.
  bool lookBehind = false;
  bool followVelocity = true;  ///< Stays behind the target's motion rather than behind its back.
  float heightDamping = 2;
  float rotationDamping = 3;
  float velocityDamping = 5;

  Vec3 m_smoothLastPos;
  Vec3 m_smoothVelocity;
  float m_smoothTargetAngle = 0;
  float m_selfRotationAngle = 0;
  float m_selfHeight = 0;
};

}  // namespace game
