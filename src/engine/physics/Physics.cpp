/*
 * Answers each check by going through all proxies of the world, not just those near the probe. A
 * proxy must pass the cheap tests of layer, trigger and bounds before its exact volume is traced
 * or overlapped. The checks are const, yet they may bring a proxy's stored pose and volume up to
 * date on the way.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

/// Whether a check should look closer at this collider, which is then up to date.
bool IsCandidate(Proxy& proxy, const Extent& region, LayerMask mask, Triggers triggers) {
  if (!mask.Has(proxy.Layer()) || (proxy.IsTrigger() && triggers == Triggers::Ignore)) return false;
  // This has to come before the volume is read, since the node may have moved after the last step.
  proxy.Refresh();
  return !proxy.volume.IsEmpty() && proxy.volume.Bounds().Meets(region);
}

}  // namespace

Physics::Physics() : world(&Service<PhysicsWorld>()) {}

void Physics::Step() { world->Step(); }

std::optional<RayHit> Physics::RayCast(const Vec3& origin, const Vec3& direction, float distance,
                                       LayerMask mask) const {
  // The direction's length does not matter; `distance` alone sets the reach.
  return LineCast(origin, origin + Normalized(direction) * distance, mask);
}

std::optional<RayHit> Physics::LineCast(const Vec3& from, const Vec3& to, LayerMask mask, Triggers triggers) const {
  const Extent region{glm::min(from, to), glm::max(from, to)};
  std::optional<RayHit> hit;
  float nearest = 0;
  for (Proxy* proxy : world->Proxies()) {
    if (!IsCandidate(*proxy, region, mask, triggers)) continue;
    const std::optional<float> fraction = proxy->volume.Trace(from, to);
    // On a tie the earlier proxy stays, which is the one enabled first.
    if (!fraction || (hit && *fraction >= nearest)) continue;
    nearest = *fraction;
    hit = {proxy->collider, Lerp(from, to, nearest)};
  }
  return hit;
}

bool Physics::CheckBox(const Vec3& center, const Vec3& halfExtents, LayerMask mask, Triggers triggers) const {
  Volume box;
  box.SetBox(halfExtents);
  box.Place(center, kNoRotation);
  return Touches(box, mask, triggers);
}

bool Physics::CheckCapsule(const Vec3& from, const Vec3& to, float radius, LayerMask mask, Triggers triggers) const {
  Volume capsule;
  // The height counts both round ends: points 2 apart with a radius of 0.5 make a capsule 3 high.
  capsule.SetCapsule(radius, Distance(from, to) + 2 * radius);
  capsule.Place((from + to) / 2.0F, LookRotation(to - from) * AngleAxis(90, kRight));
  return Touches(capsule, mask, triggers);
}

void Physics::PressAlong(const Vec3& from, const Vec3& to) const {
  // All layers and triggers count here, so whatever is nearest takes the press and shields what
  // lies behind it.
  if (const std::optional<RayHit> hit = LineCast(from, to, LayerMask::All(), Triggers::Include)) {
    Notify(hit->collider->node(), [](Component& component) { component.OnPointerDown(); });
  }
}

bool Physics::Touches(const Volume& probe, LayerMask mask, Triggers triggers) const {
  return std::ranges::any_of(world->Proxies(), [&](Proxy* proxy) {
    return IsCandidate(*proxy, probe.Bounds(), mask, triggers) && probe.Overlaps(proxy->volume);
  });
}

}  // namespace engine
