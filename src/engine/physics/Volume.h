#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// A box along the world's axes.
struct Extent {
  Vec3 min{0.0F};
  Vec3 max{0.0F};

  Extent Grown(float by) const { return {min - by, max + by}; }
  Extent Joined(const Extent& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool Meets(const Extent& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
           min.y <= other.max.y && max.y >= other.min.y;
  }
};

/// A standing capsule.
struct Upright {
  Vec3 foot{0.0F};  ///< Its lowest point.
  float radius = 0.0F;
  float height = 0.0F;

  Extent Bounds() const { return {foot - Vec3(radius, 0.0F, radius), foot + Vec3(radius, height, radius)}; }
};

/// The way out of a volume for a standing capsule.
struct Clearance {
  float gap = 0.0F;    ///< Between the two surfaces; negative while they overlap.
  float depth = 0.0F;  ///< How far the capsule must go along `away` to come free; 0 if it is free or no way is level.
  Vec3 away{0.0F};     ///< Level and of unit length wherever `depth` is above 0.
};

/// A piece of geometry placed in the world. Only a mesh allocates, and only when it is given its triangles.
class Volume {
 public:
  Volume();
  ~Volume();
  Volume(const Volume&) = delete;
  Volume& operator=(const Volume&) = delete;

  void SetBox(const Vec3& halfSize);
  /// Along the volume's own y, `height` from tip to tip: a sphere when that is twice the radius or less.
  void SetCapsule(float radius, float height);
  /// Three corners for each triangle. A convex mesh has an inside; any other is only a skin.
  void SetMesh(std::span<const Vec3> corners, bool isConvex);
  void ScaleMesh(const Vec3& scale);

  /// To be called after every change of shape as well.
  void Place(const Vec3& centre, const Quat& rotation);

  /// An empty volume, such as a mesh without triangles, may not be asked anything else.
  bool IsEmpty() const { return shape == nullptr; }
  const Extent& Bounds() const { return bounds; }

  /// The fraction of the way from `from` to `to` at which the line enters the volume.
  std::optional<float> Trace(const Vec3& from, const Vec3& to) const;
  /// Exact up to a gap of `reach`; beyond it, only known to be larger.
  float GapTo(const Upright& capsule, float reach) const;
  Clearance ClearanceOf(const Upright& capsule) const;
  /// Two meshes that are both only skins never overlap.
  bool Overlaps(const Volume& other) const;

  /// Adds the surface as triangles in world space. A capsule gives the box around it.
  void AppendTriangles(std::vector<Vec3>& corners) const;

 private:
  struct TriangleMesh;

  std::optional<float> TraceMesh(const Vec3& from, const Vec3& to) const;
  std::optional<float> TraceBox(const Vec3& from, const Vec3& to) const;
  Clearance ClearanceOfLevelBox(const Upright& capsule) const;
  /// Calls `visit` with each convex piece that may reach into `region`.
  template <class Visit>
  void ForEachPiece(const Extent& region, Visit visit) const;

  std::variant<std::monostate, btBoxShape, btCapsuleShape> primitive;
  std::unique_ptr<TriangleMesh> mesh;
  btCollisionShape* shape = nullptr;  ///< Within `primitive` or `mesh`.
  btTransform pose = btTransform::getIdentity();
  Extent bounds;
  bool isLevelBox = false;  ///< A box that is turned about y at most, as nearly all floors and walls are.
};

/// The triangles of a box and of an upright cylinder around the origin.
std::vector<Vec3> BoxTriangles(const Vec3& halfSize);
std::vector<Vec3> CylinderTriangles(float radius, float height);

}  // namespace engine
