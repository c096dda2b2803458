/*
 * Drives a `CameraSmoothFollow` late in each frame with the camera, the target and the point on it
 * to watch. Changing `target` is enough to switch: the next late frame sees that it differs from
 * `m_prevTarget` and cuts over. `MoveToTranform` clears `isFollow`, so that the chase does not
 * fight the glide.
 */
#include "resources/camera/RoleFollowTarget.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace game {

namespace {
const engine::ComponentClass<RoleFollowTarget> kClass("RoleFollowTarget");
}

void RoleFollowTarget::DeclareFields(Fields& fields) {
  fields.Add("target", target);
  fields.Add("followCenterOfMass", followCenterOfMass);
  fields.Add("useUnscaledTime", useUnscaledTime);
  fields.Add("cam", cam);
}

void RoleFollowTarget::Init(Node* value) {
  if (isInit) return;
  isInit = true;
  Singleton = this;
  target = value;
  if (target) AdquireTarget();
}

void RoleFollowTarget::OnEnable() {
  // Without this, the way the target covered while the rig was off would pass for one frame's
  // motion.
  if (isInit && target) cam.Reset(CurrentShot());
}

void RoleFollowTarget::OnLateFrame() {
  if (!isFollow || !target) return;
  if (target != m_prevTarget) AdquireTarget();
  cam.Tick(CurrentShot(), useUnscaledTime ? Time().UnscaledDelta() : Time().Delta());
}

void RoleFollowTarget::AdquireTarget() {
  m_prevTarget = target;
  const Collider* shape = followCenterOfMass && target->Has<engine::Body>() ? target->Get<Collider>() : nullptr;
  // Kept in the target's own space, and turned into the world's for each shot.
  m_localTargetOffset = shape ? shape->Center() : kZero;
  cam.ResetCamera(CurrentShot());
}

void RoleFollowTarget::MoveToTranform(const Node& to, float speed, Callback cmp) {
  isFollow = false;
  // Turn and move share this time, so they end together: 6 units at speed 3 take 2 seconds. The
  // speed has to be above zero.
  const float seconds = Distance(node().Position(), to.Position()) / speed;
  Tween().Value(*this, 0.0F, 1.0F, seconds, [this, from = node().Rotation(), goal = to.Rotation()](float t) {
    node().SetRotation(Slerp(from, goal, t));
  });
  Tween().Move(*this, node(), to.Position(), seconds).OnComplete(std::move(cmp));
}

}  // namespace game
