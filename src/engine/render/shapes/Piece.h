#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/render/Mesh.h"
#include "engine/render/shapes/Shape.h"

namespace engine {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  std::array<std::uint8_t, 4> color{};
  std::array<std::uint8_t, 4> traits{};  ///< Bone, tint and glow, the last two in 255ths.
};

struct MeshData {
  std::vector<Vertex> vertices;
  std::array<std::vector<std::uint32_t>, Mesh::kSlotCount> indices;  ///< Triangles, by material slot.
};

enum class FadeAxis { X, Y, Z, Radius, Bearing };

constexpr auto EnumNames(FadeAxis /*tag*/) {
  using enum FadeAxis;
  return std::to_array<EnumName<FadeAxis>>({{"x", X}, {"y", Y}, {"z", Z}, {"radius", Radius}, {"bearing", Bearing}});
}

/// All about a piece that a group hands down to its members.
struct PieceStyle {
  void DeclareFields(Fields& fields);

  Color color = kWhite;
  std::optional<Color> fadeTo;
  FadeAxis fadeAlong = FadeAxis::Y;
  bool tint = true;
  float glow = 0;
  int slot = 0;
  std::optional<int> sideSlot;
  Vec3 rough = kZero;
  int seed = 0;
  bool faceted = false;
  bool solid = true;
  std::string bone = "root";
};

/// One shape of a mesh, in its place.
struct Piece {
  /// Adds its triangles, cut within `tolerance`, unless it is too small to show at the tolerance `shownAt`. For a
  /// silhouette, see `Shape::Tessellate`.
  void AddTo(MeshData& data, float tolerance, float shownAt, bool isSilhouette = false) const;
  void AddTo(MeshData& data, float tolerance) const { AddTo(data, tolerance, tolerance); }

  Shape shape;
  PieceStyle style;
  Mat4 transform;
  int bone = 0;
};

/// Reads a shape or a group, and lists its shapes. The caller finishes `fields`.
void ReadPieces(Fields& fields, PieceStyle style, std::vector<Piece>& pieces);

}  // namespace engine
