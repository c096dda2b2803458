#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/PatchGrid.h"
#include "engine/render/View.h"
#include "engine/render/gl/GlMesh.h"

namespace engine {

class Poser;

/// What one view has to draw, gathered so that like things can be drawn together. It keeps its memory between views.
class DrawList {
 public:
  struct Model {
    const Mesh& mesh;
    std::array<const Material*, Mesh::kSlotCount> materials{};
    Color color = kWhite;
    bool castsShadow = false;
    const Poser* poser = nullptr;
    /// The pixels that it may cover: x, y, width, height from the bottom left. All of them when it is empty.
    glm::ivec4 within{0};
    /// It stays below the tops of the floors (see `Occluder`), and is left out where they hide all of it.
    bool isBelowFloors = false;
  };

  /// In drawing order. Only the world takes shadows: on figures, small and lively as they are, they read as dirt.
  enum class Stage : std::uint8_t { Backdrop, Figures, World, Blended };

  /// One copy of a range of a mesh.
  struct Item {
    bool SharesCallWith(const Item& other) const {
      return material == other.material && mesh == other.mesh && slots == other.slots && within == other.within;
    }

    const Material* material = nullptr;  ///< Null for a shadow.
    const Mesh* source = nullptr;
    std::size_t level = 0;         ///< The coarsest that will do.
    const GlMesh* mesh = nullptr;  ///< Chosen by `Sort`.
    GlMesh::Slots slots = GlMesh::Slots::Both;
    Stage stage = Stage::World;
    int order = 0;
    float depth = 0;
    glm::ivec4 within{0};
    GlMesh::Instance instance;
  };

  void Begin(const View& value);

  /// Leaves out what the view cannot see.
  void Add(const Model& model, const Mat4& toWorld);

  /// Puts the items into drawing order, with those that share a call side by side.
  void Sort();

  const View& GetView() const { return view; }
  std::span<const Item> Seen() const { return seen; }
  std::span<const Item> Shadows() const { return shadows; }

  /// Three rows for each bone of each model.
  std::span<const Vec4> MatrixRows() const { return matrixRows; }

  /// The corners of a box in clip space that holds all that is seen, when the view is orthographic.
  Vec2 SeenLow() const { return seenLow; }
  Vec2 SeenHigh() const { return seenHigh; }

 private:
  float StoreMatrices(const Model& model, const Mat4& toWorld);
  void AddSeen(const Model& model, Item item);
  void Enclose(const Sphere& bounds);
  /// Whether the floors' tops hide all of `bounds`, which lies in front of the eye.
  bool IsUnderFloors(const Sphere& bounds);

  View view;
  Frustum frustum;
  Frustum sunFrustum;
  std::vector<Item> seen;
  std::vector<Item> shadows;
  std::vector<Vec4> matrixRows;
  std::array<Mat4, Mesh::kMostBones> pose;
  Vec2 seenLow;
  Vec2 seenHigh;
  /// The squares of pixels that the floors' tops hide, found when first asked for in a view.
  PatchGrid floorTops;
  bool areFloorsFound = false;
  std::optional<float> lowestFloor;
};

}  // namespace engine
