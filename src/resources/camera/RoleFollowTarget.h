#pragma once

#include "core/Basics.h"
#include "resources/camera/CameraSmoothFollow.h"

namespace game {

/// A camera rig that chases a target from behind, for scenes that want one in place of `CameraCtr`.
class RoleFollowTarget final : public Component {
 public:
  static inline Ref<RoleFollowTarget> Singleton;  ///< Set by `Init`.

  void DeclareFields(Fields& fields) override;

  /// Cuts to the target. Only the first call counts, and starting makes one.
  void Init(Node* value);
  /// Stops following, and glides to the pose of `to` at `speed` units a second.
  void MoveToTranform(const Node& to, float speed, Callback cmp);

  Ref<Node> target;
  bool isFollow = true;

 private:
  void OnEnable() override;
  void OnStart() override { Init(target.Get()); }
  void OnLateFrame() override;

  void AdquireTarget();
  Vec3 ComputeTargetOffset() const { return target->DirectionToWorld(m_localTargetOffset); }
  CameraMode::Shot CurrentShot() const { return {node(), *target, ComputeTargetOffset()}; }

  CameraSmoothFollow cam;
  bool followCenterOfMass = true;
  bool useUnscaledTime = true;
  bool isInit = false;
  Ref<Node> m_prevTarget;
  Vec3 m_localTargetOffset;
};

}  // namespace game
