/*
 * Turns the fields of each kind of collider and its node's scale into calls on a volume. Boxes,
 * spheres and capsules are set afresh each time, as that takes a few numbers. Cylinders and meshes
 * hand over their triangles only when the shape is new, and otherwise just change the scale.
 */
#include "engine/physics/Colliders.h"

#include "engine/physics/Volume.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

const ComponentClass<BoxCollider> kBoxClass("BoxCollider");
const ComponentClass<SphereCollider> kSphereClass("SphereCollider");
const ComponentClass<CapsuleCollider> kCapsuleClass("CapsuleCollider");
const ComponentClass<CylinderCollider> kCylinderClass("CylinderCollider");
const ComponentClass<MeshCollider> kMeshClass("MeshCollider");

std::vector<Vec3> CornersOf(const SolidTriangles& solid) {
  std::vector<Vec3> corners;
  corners.reserve(solid.indices.size());
  // Writes out a corner for each index, so every three in a row are a triangle and shared corners
  // are repeated.
  for (const int index : solid.indices) corners.push_back(solid.positions[static_cast<std::size_t>(index)]);
  return corners;
}

}  // namespace

void BoxCollider::DeclareFields(Fields& fields) {
  Collider::DeclareFields(fields);
  fields.Add("size", size);
}

void BoxCollider::Shape(Volume& volume, const Vec3& scale, bool /*isNew*/) { volume.SetBox(size * scale / 2.0F); }

void SphereCollider::DeclareFields(Fields& fields) {
  Collider::DeclareFields(fields);
  fields.Add("radius", radius);
}

void SphereCollider::Shape(Volume& volume, const Vec3& scale, bool /*isNew*/) {
  // A sphere is a capsule with no height of its own, and stays round on a node that is stretched
  // unevenly.
  volume.SetCapsule(radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}), 0);
}

void CapsuleCollider::DeclareFields(Fields& fields) {
  Collider::DeclareFields(fields);
  fields.Add("radius", radius);
  fields.Add("height", height);
}

Vec2 CapsuleCollider::SizeAt(const Vec3& scale) const {
  const float scaledRadius = radius * std::max(std::abs(scale.x), std::abs(scale.z));
  // A capsule cannot be shorter than its two round ends. With radius 0.5 and height 2, a scale of
  // (3, 1, 1) gives radius 1.5 and lifts the height from 2 to 3, which makes a ball.
  return {scaledRadius, std::max(height * std::abs(scale.y), 2 * scaledRadius)};
}

void CapsuleCollider::Shape(Volume& volume, const Vec3& scale, bool /*isNew*/) {
  const Vec2 size = SizeAt(scale);
  volume.SetCapsule(size.x, size.y);
}

void CylinderCollider::DeclareFields(Fields& fields) {
  Collider::DeclareFields(fields);
  fields.Add("radius", radius);
  fields.Add("height", height);
}

void CylinderCollider::Shape(Volume& volume, const Vec3& scale, bool isNew) {
  // The triangles are made without the scale, which is applied below. The flag marks the mesh as
  // convex, so the cylinder is filled.
  if (isNew) volume.SetMesh(CylinderTriangles(radius, height), true);
  volume.ScaleMesh(scale);
}

void MeshCollider::DeclareFields(Fields& fields) {
  Collider::DeclareFields(fields);
  fields.Add("mesh", mesh);
  fields.Add("convex", convex);
}

void MeshCollider::SetConvex(bool value) {
  // Must be compared before the assignment below; setting the same value again costs no new shape.
  if (convex != value) Reshape();
  convex = value;
}

void MeshCollider::Shape(Volume& volume, const Vec3& scale, bool isNew) {
  if (isNew) {
    const MeshRenderer* renderer = node().Get<MeshRenderer>();
    // A mesh of its own comes first and the renderer's is the fallback. Without either, the source
    // is empty and the volume gets no triangles.
    const Asset<Mesh>& source = mesh || !renderer ? mesh : renderer->GetMesh();
    volume.SetMesh(source ? CornersOf(source->Solid()) : std::vector<Vec3>(), convex);
  }
  volume.ScaleMesh(scale);
}

}  // namespace engine
