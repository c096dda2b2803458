/*
 * Keeps a collider's volume in line with its node, doing no work while the transform version
 * stands still, and derives a step's motion from two remembered poses.
 */
#include "engine/physics/Proxy.h"

namespace engine {

void Proxy::Refresh() {
  const Node& host = node();
  if (isShaped && transformVersion == host.TransformVersion()) return;
  transformVersion = host.TransformVersion();
  if (!isShaped || scale != host.Scale()) {
    scale = host.Scale();
    collider->Shape(volume, scale, !isShaped);
    isShaped = true;
  }
  pose = {host.PointToWorld(collider->Center()), host.Rotation()};
  volume.Place(pose.position, pose.rotation);
}

void Proxy::BeginStep() {
  Refresh();
  // A jump longer than kLongestStride counts as being put there, so it yields no motion that could
  // shove figures.
  const bool wasPutThere = !leaf || Distance(stepTo.position, pose.position) > kLongestStride;
  stepFrom = wasPutThere ? pose : stepTo;
  stepTo = pose;
}

Vec3 Proxy::MotionAt(const Vec3& point) const {
  if (!IsMoving()) return kZero;
  return stepTo.position + stepTo.rotation * (Inverse(stepFrom.rotation) * (point - stepFrom.position)) - point;
}

}  // namespace engine
