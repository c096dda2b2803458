/*
 * Puts its node on the target's point at each step; without a target the node stays where it last
 * was.
 */
#include "gameplay/player/FollowTarget.h"

#include "engine/scene/Fields.h"

namespace game {

namespace {
const engine::ComponentClass<FollowTarget> kClass("FollowTarget");
}

void FollowTarget::DeclareFields(Fields& fields) {
  fields.Add("target", target);
  fields.Add("offset", offset);
}

void FollowTarget::SetTarget(Node* value, const Vec3& localPoint) {
  target = value;
  offset = localPoint;
}

void FollowTarget::OnStep() {
  if (target) node().SetPosition(target->PointToWorld(offset));
}

}  // namespace game
