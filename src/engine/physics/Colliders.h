#pragma once

#include "engine/content/Assets.h"
#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

class BoxCollider final : public Collider {
 public:
  void DeclareFields(Fields& fields) override;
  const Vec3& Size() const { return size; }

 private:
  void Shape(Volume& volume, const Vec3& scale, bool isNew) override;

  Vec3 size = kOne;
};

/// Takes the largest of its node's scales.
class SphereCollider final : public Collider {
 public:
  void DeclareFields(Fields& fields) override;
  float Radius() const { return radius; }

 private:
  void Shape(Volume& volume, const Vec3& scale, bool isNew) override;

  float radius = 0.5F;
};

/// Along its node's y. Beside a `Body` it makes a figure.
class CapsuleCollider final : public Collider {
 public:
  void DeclareFields(Fields& fields) override;

  /// Before the node's scale.
  float Radius() const { return radius; }

  /// The radius and the height from tip to tip on a node of this scale.
  Vec2 SizeAt(const Vec3& scale) const;

 private:
  void Shape(Volume& volume, const Vec3& scale, bool isNew) override;

  float radius = 0.5F;
  float height = 2;
};

/// Along its node's y: round platforms and pillars.
class CylinderCollider final : public Collider {
 public:
  void DeclareFields(Fields& fields) override;
  float Radius() const { return radius; }

 private:
  void Shape(Volume& volume, const Vec3& scale, bool isNew) override;

  float radius = 0.5F;
  float height = 1;
};

/// The triangles of a mesh, by default the one that its node draws. With neither, it touches nothing.
class MeshCollider final : public Collider {
 public:
  void DeclareFields(Fields& fields) override;

  /// A convex collider is the mesh's filled hull; any other is only its skin.
  void SetConvex(bool value);

 private:
  void Shape(Volume& volume, const Vec3& scale, bool isNew) override;

  Asset<Mesh> mesh;
  bool convex = false;
};

}  // namespace engine
