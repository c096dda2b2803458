/*
 * Finds the node under a screen point by casting a ray through the listed cameras in turn, each
 * with its own range and layers, until one hits.
 */
#include "engine/input/ScreenRaycaster.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {

const ComponentClass<ScreenRaycaster> kClass("ScreenRaycaster");

Node* PickThrough(const Camera& camera, const Vec2& screenPoint) {
  const Ray ray = camera.ScreenRay(screenPoint);
  const std::optional<RayHit> hit =
      Service<Physics>().RayCast(ray.origin, ray.direction, camera.farthest, camera.layers);
  return hit ? &hit->collider->node() : nullptr;
}

}  // namespace

void ScreenRaycaster::DeclareFields(Fields& fields) { fields.Add("cameras", cameras); }

Node* ScreenRaycaster::Pick(const Vec2& screenPoint) const {
  for (const Ref<Camera>& camera : cameras) {
    // List order decides, not distance: a nearer hit through a later camera is not looked for.
    // Null entries are skipped.
    if (Node* picked = camera ? PickThrough(*camera, screenPoint) : nullptr) return picked;
  }
  return nullptr;
}

}  // namespace engine
