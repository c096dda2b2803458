#pragma once

#include <array>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace engine {

class DrawList;

/// A component that cameras see while it is running: a mesh, and a material for each of the mesh's slots.
class Drawable : public Component {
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

  /// Adds what it looks like at this moment.
  virtual void Submit(DrawList& list) const = 0;

 protected:
  void OnEnable() override { seat.Take(*this); }
  void OnDisable() override { seat.Leave(); }

  std::array<const Material*, Mesh::kSlotCount> Materials() const { return {materials[0].get(), materials[1].get()}; }

 private:
  Asset<Mesh> mesh;
  std::array<Asset<Material>, Mesh::kSlotCount> materials{Material::Plain(), Material::Plain()};
  bool ownsMaterial = false;
  Roster<Drawable>::Seat seat;
};

}  // namespace engine
