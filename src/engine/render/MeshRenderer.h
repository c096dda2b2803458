#pragma once

#include <array>
#include <span>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Something that moves the bones of a rigged mesh. It is asked only when the mesh is drawn.
class Poser {
 public:
  /// For each bone, the matrix that takes its pieces from rest to where they are now, then through `toWorld`.
  virtual void Pose(const Mat4& toWorld, std::span<Mat4> bones) const = 0;

 protected:
  ~Poser() = default;
};

/// Draws a mesh at its node. The mesh's first slot takes the first material, and its second slot the last.
class MeshRenderer final : public Drawable {
 public:
  void DeclareFields(Fields& fields) override;

  /// Null when it has none.
  const Asset<Mesh>& GetMesh() const { return mesh; }

  /// The material of a slot, which others may be using too. Null draws nothing.
  const Asset<Material>& SharedMaterial(int slot = 0) const { return materials.at(static_cast<std::size_t>(slot)); }

  /// Gives both slots this material.
  void SetSharedMaterial(const Asset<Material>& material) { SetSharedMaterials(material, material); }
  void SetSharedMaterials(Asset<Material> first, Asset<Material> second);

  /// The first material, copied on first use so that changing it touches nobody else. It then costs a draw call.
  Material& OwnMaterial();

  /// `owner` is the object that `value` is part of.
  void SetPoser(const Object& owner, const Poser& value);

  void Submit(DrawList& list) const override;

  Color color = kWhite;  ///< Multiplies everything else, and costs no draw call.
  bool castsShadow = true;

 private:
  Asset<Mesh> mesh;
  std::array<Asset<Material>, Mesh::kSlotCount> materials;
  bool ownsMaterial = false;
  Ref<const Object> poserOwner;
  const Poser* poser = nullptr;
};

}  // namespace engine
