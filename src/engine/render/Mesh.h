#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Content;
class GlMesh;
struct MeshData;
struct Piece;

/// A rigid limb of a mesh. At rest no bone is turned; parents come before their children.
struct Bone {
  std::string name;
  int parent = -1;
  Vec3 pivot;  ///< In the mesh's space.
};

/// Triangles for colliding with; (b - a) x (c - a) points outward.
struct SolidTriangles {
  std::vector<Vec3> positions;
  std::vector<int> indices;
};

struct Sphere {
  Vec3 centre;
  float radius = 0;
};

/// A model composed of described shapes (see docs/rendering.md). It is cut into triangles when they are first asked
/// for, and only as finely as its size on screen deserves.
class Mesh {
 public:
  static constexpr int kSlotCount = 2;
  static constexpr int kMostBones = 32;

  /// How far each level of detail may stray from the true shapes, finest first. The steps are small, so that the level
  /// chosen strays nearly as far as it may, and no further.
  static constexpr std::array kTolerances{0.0008F, 0.00126F, 0.002F, 0.0032F, 0.005F, 0.0077F,
                                          0.012F,  0.019F,   0.03F,  0.047F,  0.075F};

  explicit Mesh(const Content& description);
  ~Mesh();

  /// Empty for a mesh without a rig. Otherwise the first is "root", which carries all that names no other bone.
  std::span<const Bone> Bones() const { return bones; }
  std::optional<int> FindBone(std::string_view name) const;

  /// The pieces that are not marked `"solid": false`, at rest.
  const SolidTriangles& Solid() const;

  /// Encloses the mesh at rest.
  const Sphere& Bounds() const;

  /// How many times further than others its outlines may stray from the true shapes on screen.
  float Leeway() const { return leeway; }

  /// Small pieces are left out that would not show at the tolerance `shownAt`: by default, the tolerance itself. For a
  /// silhouette, see `Shape::Tessellate`.
  MeshData Tessellate(float tolerance, std::optional<float> shownAt = {}, bool isSilhouette = false) const;

  /// The coarsest level of detail that stays within `tolerance`.
  static std::size_t LevelWithin(float tolerance);

  /// A level of detail, ready to draw. In the shadow of a mesh with leeway, small features are left out earlier than
  /// on screen, and turned pieces are silhouettes: a shadow shows neither.
  const GlMesh& Level(std::size_t level, bool isShadow = false) const;

 private:
  std::vector<Bone> bones;
  std::vector<Piece> pieces;
  float leeway = 1;
  mutable std::optional<SolidTriangles> solid;
  mutable std::optional<Sphere> bounds;
  mutable std::array<std::unique_ptr<GlMesh>, kTolerances.size()> levels;
  mutable std::array<std::unique_ptr<GlMesh>, kTolerances.size()> shadowLevels;
};

/// The name of the matching limb on the other side: "armL" for "armR" and back. Other names stay as they are.
std::string MirroredName(std::string_view name);

}  // namespace engine
