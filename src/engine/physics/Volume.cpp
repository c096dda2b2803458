/*
 * Answers line, gap and overlap queries against one placed box, capsule or triangle mesh, using
 * Bullet's shapes and its GJK and EPA solvers. A setter points `shape` at the geometry, `Place`
 * then derives the pose, world bounds and level-box flag, and the queries read those.
 * `ForEachPiece` hands out a skin triangle by triangle, so that measuring between convex shapes
 * works for it too, while a level box gets by with plain arithmetic.
 */
#include "engine/physics/Volume.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kTiny = 1e-4F;
constexpr float kFar = std::numeric_limits<float>::max();
/// A surface that faces sideways by less than this is a floor or a ceiling, and pushes nobody aside.
constexpr float kLeastSideways = 0.3F;
/// The least upward part of its own y that lets a box count as level.
constexpr float kLevel = 0.99999F;
constexpr int kCylinderSides = 24;

struct Separation {
  float gap = kFar;
  btVector3 away{0.0F, 0.0F, 0.0F};  ///< From the second shape towards the first.
};

/// None when the shapes' cores overlap. A capsule's core is the line through it; the other shapes are all core.
std::optional<Separation> MeasureApart(const btConvexShape& first, const btTransform& firstPose,
                                       const btConvexShape& second, const btTransform& secondPose) {
  btGjkEpaSolver2::sResults result{};
  const bool isApart = btGjkEpaSolver2::Distance(&first, firstPose, &second, secondPose, ToBullet(kRight), result);
  if (!isApart || result.distance <= kTiny) return std::nullopt;
  return Separation{result.distance - first.getMargin() - second.getMargin(),
                    (result.witnesses[0] - result.witnesses[1]) / result.distance};
}

/// Any overlap of the cores counts as a gap of 0, which saves the costly search for its depth.
float Gap(const btConvexShape& first, const btTransform& firstPose, const btConvexShape& second,
          const btTransform& secondPose) {
  const std::optional<Separation> apart = MeasureApart(first, firstPose, second, secondPose);
  return apart ? apart->gap : 0;
}

Separation Measure(const btConvexShape& first, const btTransform& firstPose, const btConvexShape& second,
                   const btTransform& secondPose) {
  if (const std::optional<Separation> apart = MeasureApart(first, firstPose, second, secondPose)) return *apart;
  // Only overlapping cores need this search, whose distance is negative and whose normal is in the
  // first shape's frame. If it fails, the gap is `kFar` and there is no direction, so
  // `ClearanceOf` passes the piece over.
  btGjkEpaSolver2::sResults result{};
  if (!btGjkEpaSolver2::Penetration(&first, firstPose, &second, secondPose, ToBullet(kRight), result)) return {};
  return {result.distance, firstPose.getBasis() * result.normal};
}

btCapsuleShape ShapeOf(const Upright& capsule) {
  return {capsule.radius, std::max(capsule.height - 2 * capsule.radius, 0.0F)};
}

btTransform PoseOf(const Upright& capsule) {
  return btTransform(btQuaternion::getIdentity(), ToBullet(capsule.foot + kUp * (capsule.height / 2)));
}

template <class Visit>
class TriangleVisitor final : public btTriangleCallback {
 public:
  explicit TriangleVisitor(Visit& visit) : visit(visit) {}

  void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // Bullet's default margin would be taken off the gap and make the triangle seem nearer than it
    // is.
    triangle.setMargin(0.0F);
    visit(triangle);
  }

 private:
  Visit& visit;
};

class NearestTriangle final : public btTriangleRaycastCallback {
 public:
  using btTriangleRaycastCallback::btTriangleRaycastCallback;

  btScalar reportHit(const btVector3& /*normal*/, btScalar fraction, int /*part*/, int /*index*/) override {
    return fraction;
  }
};

/// The sides and both lids of the upright prism over a convex outline.
std::vector<Vec3> PrismTriangles(std::span<const Vec3> outline, float halfHeight) {
  const Vec3 up(0.0F, halfHeight, 0.0F);
  std::vector<Vec3> corners;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec3& a = outline[i];
    const Vec3& b = outline[(i + 1) % outline.size()];
    corners.insert(corners.end(), {a - up, b - up, b + up, a - up, b + up, a + up});
    // The lids are fans from the first corner, and the two edges that touch it would give
    // triangles without area. Four corners thus make 8 side and 4 lid triangles.
    if (i == 0 || i + 1 == outline.size()) continue;
    corners.insert(corners.end(), {outline[0] + up, a + up, b + up, outline[0] - up, b - up, a - up});
  }
  return corners;
}

}  // namespace

std::vector<Vec3> BoxTriangles(const Vec3& halfSize) {
  const float x = halfSize.x;
  const float z = halfSize.z;
  const std::vector<Vec3> outline = {{-x, 0.0F, -z}, {-x, 0.0F, z}, {x, 0.0F, z}, {x, 0.0F, -z}};
  return PrismTriangles(outline, halfSize.y);
}

std::vector<Vec3> CylinderTriangles(float radius, float height) {
  std::vector<Vec3> outline;
  for (int side = 0; side < kCylinderSides; ++side) {
    const float bearing = 2.0F * kPi * static_cast<float>(side) / kCylinderSides;
    outline.emplace_back(radius * std::sin(bearing), 0.0F, radius * std::cos(bearing));
  }
  return PrismTriangles(outline, height / 2.0F);
}

/// Lines are traced against the triangles even when there is a hull: that is exact, and floors are found by tracing.
struct Volume::TriangleMesh {
  // `unscaled` points to `triangles` and `skin` points to `unscaled`, so the members must keep
  // their order and the object must not move.
  TriangleMesh(std::span<const Vec3> source, bool isConvex) : corners(source.begin(), source.end()) {
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
      triangles.addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
    }
    unscaled.emplace(&triangles, true);
    skin.emplace(&*unscaled, btVector3(1.0F, 1.0F, 1.0F));
    if (!isConvex) return;
    hull.emplace(&corners[0].x, static_cast<int>(corners.size()), static_cast<int>(sizeof(Vec3)));
    hull->optimizeConvexHull();
    hull->setMargin(0.0F);
    // The hull caches its bounds with the margin included, so they are worked out again after the
    // margin changes.
    hull->recalcLocalAabb();
  }

  std::vector<Vec3> corners;
  btTriangleMesh triangles;
  std::optional<btBvhTriangleMeshShape> unscaled;
  std::optional<btScaledBvhTriangleMeshShape> skin;
  std::optional<btConvexHullShape> hull;
};

Volume::Volume() = default;
Volume::~Volume() = default;

void Volume::SetBox(const Vec3& halfSize) {
  shape = &primitive.emplace<btBoxShape>(ToBullet(glm::max(glm::abs(halfSize), kTiny)));
  shape->setMargin(0.0F);
}

void Volume::SetCapsule(float radius, float height) {
  shape = &primitive.emplace<btCapsuleShape>(std::max(radius, kTiny), std::max(height - 2.0F * radius, 0.0F));
}

void Volume::SetMesh(std::span<const Vec3> corners, bool isConvex) {
  // `shape` may point into the old mesh, so it is cleared before the mesh goes. With fewer than
  // three corners the volume stays empty.
  shape = nullptr;
  mesh.reset();
  if (corners.size() < 3) return;
  mesh = std::make_unique<TriangleMesh>(corners, isConvex);
  shape = isConvex ? static_cast<btCollisionShape*>(&*mesh->hull) : &*mesh->skin;
}

void Volume::ScaleMesh(const Vec3& scale) {
  if (!mesh) return;
  // A mirroring scale acts as its positive twin, -2 as 2. The lower limit keeps `TraceMesh` from
  // dividing by 0.
  const btVector3 scaling = ToBullet(glm::max(glm::abs(scale), kTiny));
  if (scaling == mesh->skin->getLocalScaling()) return;
  mesh->skin->setLocalScaling(scaling);
  if (mesh->hull) mesh->hull->setLocalScaling(scaling);
}

void Volume::Place(const Vec3& centre, const Quat& rotation) {
  if (IsEmpty()) return;
  pose = btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(centre));
  // This element is the cosine of the tilt, so about a quarter of a degree still passes, while a
  // box on its side or upside down is measured the general way.
  isLevelBox = std::holds_alternative<btBoxShape>(primitive) && pose.getBasis()[1].y() > kLevel;
  btVector3 min;
  btVector3 max;
  shape->getAabb(pose, min, max);
  bounds = {FromBullet(min), FromBullet(max)};
}

std::optional<float> Volume::Trace(const Vec3& from, const Vec3& to) const {
  if (std::holds_alternative<btBoxShape>(primitive)) return TraceBox(from, to);
  if (mesh) return TraceMesh(from, to);
  btCollisionObject object;
  btCollisionWorld::ClosestRayResultCallback hit(ToBullet(from), ToBullet(to));
  const btQuaternion unturned = btQuaternion::getIdentity();
  btCollisionWorld::rayTestSingle(btTransform(unturned, ToBullet(from)), btTransform(unturned, ToBullet(to)), &object,
                                  shape, pose, hit);
  return hit.hasHit() ? std::optional(hit.m_closestHitFraction) : std::nullopt;
}

std::optional<float> Volume::TraceMesh(const Vec3& from, const Vec3& to) const {
  const btVector3& scale = mesh->skin->getLocalScaling();
  // Undoes the pose first and then the scale, the reverse of how they apply. Fractions along the
  // line survive this: at scale 2, a line from 4 to 0 becomes 2 to 0, and a surface at 2, now at
  // 1, is met at 0.5 either way.
  NearestTriangle nearest(pose.invXform(ToBullet(from)) / scale, pose.invXform(ToBullet(to)) / scale);
  mesh->unscaled->performRaycast(&nearest, nearest.m_from, nearest.m_to);
  return nearest.m_hitFraction < 1 ? std::optional(nearest.m_hitFraction) : std::nullopt;
}

std::optional<float> Volume::TraceBox(const Vec3& from, const Vec3& to) const {
  const btVector3& half = std::get<btBoxShape>(primitive).getHalfExtentsWithoutMargin();
  float fraction = 1.0F;
  btVector3 normal;
  const bool isHit =
      btRayAabb(pose.invXform(ToBullet(from)), pose.invXform(ToBullet(to)), -half, half, fraction, normal);
  // A start inside the box comes back as a hit at 0, which is dropped: the line has to enter from
  // outside.
  return isHit && fraction > 0 ? std::optional(fraction) : std::nullopt;
}

template <class Visit>
void Volume::ForEachPiece(const Extent& region, Visit visit) const {
  if (shape->isConvex()) {
    visit(*static_cast<const btConvexShape*>(shape));
    return;
  }
  btVector3 min;
  btVector3 max;
  // The skin is searched in its own frame, where the turned region needs a larger box, so
  // triangles outside the region can be visited too. They come scaled but not placed, and the
  // visitor must apply `pose`.
  btTransformAabb(ToBullet(region.min), ToBullet(region.max), 0.0F, pose.inverse(), min, max);
  TriangleVisitor<Visit> visitor(visit);
  mesh->skin->processAllTriangles(&visitor, min, max);
}

float Volume::GapTo(const Upright& capsule, float reach) const {
  if (isLevelBox) return ClearanceOfLevelBox(capsule).gap;
  float gap = kFar;
  ForEachPiece(capsule.Bounds().Grown(reach), [&](const btConvexShape& piece) {
    gap = std::min(gap, Gap(ShapeOf(capsule), PoseOf(capsule), piece, pose));
  });
  return gap;
}

Clearance Volume::ClearanceOf(const Upright& capsule) const {
  if (!bounds.Meets(capsule.Bounds())) return {};
  if (isLevelBox) return ClearanceOfLevelBox(capsule);
  Clearance clearance;
  ForEachPiece(capsule.Bounds(), [&](const btConvexShape& piece) {
    const Separation separation = Measure(ShapeOf(capsule), PoseOf(capsule), piece, pose);
    const Vec3 level = Flat(FromBullet(separation.away));
    const float sideways = Length(level);
    // `clearance.gap` starts at 0, so only overlapping pieces count, and the deepest of them wins.
    if (sideways < kLeastSideways || separation.gap >= clearance.gap) return;
    // A level move gains only its sideways share: a gap of -0.06 with 0.6 sideways needs a move of
    // 0.1.
    clearance = {separation.gap, -separation.gap / sideways, level / sideways};
  });
  return clearance;
}

// Seen from above this is a circle and a rectangle, which has a level way out however deep the two overlap.
Clearance Volume::ClearanceOfLevelBox(const Upright& capsule) const {
  const Vec3 half = FromBullet(std::get<btBoxShape>(primitive).getHalfExtentsWithoutMargin());
  const Vec3 foot = FromBullet(pose.invXform(ToBullet(capsule.foot)));
  // Each part is negative while the foot is between that pair of sides. Within the rectangle
  // `outside` is 0, and `beside` becomes the negative distance to the nearest side.
  const Vec2 beyond(std::abs(foot.x) - half.x, std::abs(foot.z) - half.z);
  const float outside = glm::length(glm::max(beyond, 0.0F));
  const float beside = outside > kTiny ? outside : std::max(beyond.x, beyond.y);
  const float lowestCore = foot.y + capsule.radius;
  const float highestCore = foot.y + capsule.height - capsule.radius;
  const float above = std::max({lowestCore - half.y, -half.y - highestCore, 0.0F});

  Clearance clearance{.gap = (above > 0.0F ? std::sqrt(outside * outside + above * above) : beside) - capsule.radius};
  // When the capsule's line is over or under the box and within its outline, no level way is
  // given: `depth` stays 0, so a floor does not push away what stands on it.
  if (clearance.gap >= 0.0F || (above > 0.0F && outside <= kTiny)) return clearance;
  const Vec2 nearestSide = beyond.x > beyond.y ? Vec2(1.0F, 0.0F) : Vec2(0.0F, 1.0F);
  const Vec2 way = outside > kTiny ? glm::max(beyond, 0.0F) / outside : nearestSide;
  clearance.depth = std::sqrt(capsule.radius * capsule.radius - above * above) - beside;
  clearance.away =
      FromBullet(pose.getBasis() * btVector3(std::copysign(way.x, foot.x), 0.0F, std::copysign(way.y, foot.z)));
  clearance.away.y = 0.0F;
  return clearance;
}

bool Volume::Overlaps(const Volume& other) const {
  if (!bounds.Meets(other.bounds)) return false;
  // Swaps the two so that the convex one asks. The second call cannot swap again, since its own
  // shape is convex.
  if (!shape->isConvex()) return other.shape->isConvex() && other.Overlaps(*this);
  bool overlaps = false;
  other.ForEachPiece(bounds, [&](const btConvexShape& piece) {
    overlaps = overlaps || Gap(*static_cast<const btConvexShape*>(shape), pose, piece, other.pose) <= 0;
  });
  return overlaps;
}

void Volume::AppendTriangles(std::vector<Vec3>& corners) const {
  if (mesh) {
    const btVector3& scale = mesh->skin->getLocalScaling();
    for (const Vec3& corner : mesh->corners) corners.push_back(FromBullet(pose * (ToBullet(corner) * scale)));
    return;
  }
  btVector3 min;
  btVector3 max;
  shape->getAabb(btTransform::getIdentity(), min, max);
  // Both primitives are centred on their origin, so the upper corner of the bounds is the half
  // size: 0.3, 0.9, 0.3 for a capsule of radius 0.3 and height 1.8.
  for (const Vec3& corner : BoxTriangles(FromBullet(max))) corners.push_back(FromBullet(pose * ToBullet(corner)));
}

}  // namespace engine
