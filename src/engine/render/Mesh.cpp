/*
 * Builds a mesh from its description as a list of bones and a list of pieces, and cuts the pieces
 * into triangles on demand. Collision triangles, bounds and each level of detail are made on the
 * first request and kept in mutable members, so const calls write to the mesh. All of them pass
 * through the pieces' `AddTo`, with tolerances that suit their use.
 */
#include "engine/render/Mesh.h"

#include <limits>

#include "engine/render/gl/GlMesh.h"
#include "engine/render/shapes/Piece.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

struct BoneDescription {
  void DeclareFields(Fields& fields) {
    fields.Require("name", name);
    fields.Add("parent", parent);
    fields.Add("pivot", pivot);
    fields.Add("mirror", mirror);
  }

  std::string name;
  std::string parent = "root";
  Vec3 pivot;
  bool mirror = false;
};

}  // namespace

Mesh::Mesh(const Content& description) {
  Fields fields(description);
  const auto boneNamed = [&](const std::string& name) {
    const std::optional<int> bone = FindBone(name);
    // "root" is accepted even without a rig, and then gives 0 although `bones` is empty.
    if (!bone && name != "root") description.Fail("there is no bone " + name);
    return bone.value_or(0);
  };

  std::vector<BoneDescription> rig;
  fields.Add("bones", rig);
  fields.Add("leeway", leeway);
  if (leeway <= 0) description.Fail("leeway must be above 0");
  // Root goes in first, so that it is bone 0 and the bones below can find it as their parent.
  if (!rig.empty()) bones.push_back({"root", -1, kZero});
  for (const BoneDescription& bone : rig) {
    // The parent is sought among the bones added so far, so one that is listed later fails. This
    // keeps parents before children.
    bones.push_back({bone.name, boneNamed(bone.parent), bone.pivot});
    if (!bone.mirror) continue;
    // The parent is mirrored too: "handL" on "armL" gives "handR" on "armR", which must already
    // exist, while "root" stays "root". A pivot at x = 0.3 goes to -0.3.
    bones.push_back({MirroredName(bone.name), boneNamed(MirroredName(bone.parent)), bone.pivot * Vec3(-1, 1, 1)});
  }
  // The root and the mirrored bones count toward the limit.
  if (bones.size() > kMostBones) description.Fail("too many bones");

  ReadPieces(fields, {}, pieces);
  fields.Finish();
  for (Piece& piece : pieces) piece.bone = boneNamed(piece.style.bone);
}

Mesh::~Mesh() = default;

std::optional<int> Mesh::FindBone(std::string_view name) const {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  if (found == bones.end()) return std::nullopt;
  return static_cast<int>(found - bones.begin());
}

const SolidTriangles& Mesh::Solid() const {
  constexpr float kTolerance = 0.02F;
  if (solid) return *solid;
  MeshData data;
  for (const Piece& piece : pieces) {
    if (piece.style.solid) piece.AddTo(data, kTolerance);
  }
  SolidTriangles& triangles = solid.emplace();
  for (const Vertex& vertex : data.vertices) triangles.positions.push_back(vertex.position);
  // Both slots index the same vertices, so their indices are joined without an offset.
  for (const auto& slot : data.indices) triangles.indices.insert(triangles.indices.end(), slot.begin(), slot.end());
  return triangles;
}

const Sphere& Mesh::Bounds() const {
  constexpr float kTolerance = 0.01F;
  if (bounds) return *bounds;
  const MeshData data = Tessellate(kTolerance);
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high = -low;
  for (const Vertex& vertex : data.vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  // Without vertices, `low` and `high` cancel out, which leaves a sphere of radius 0.01 at the
  // origin.
  Sphere sphere{(low + high) / 2.0F, kTolerance};
  for (const Vertex& vertex : data.vertices) {
    sphere.radius = std::max(sphere.radius, Distance(sphere.centre, vertex.position) + kTolerance);
  }
  return bounds.emplace(sphere);
}

MeshData Mesh::Tessellate(float tolerance, std::optional<float> shownAt, bool isSilhouette) const {
  MeshData data;
  for (const Piece& piece : pieces) piece.AddTo(data, tolerance, shownAt.value_or(tolerance), isSilhouette);
  return data;
}

std::size_t Mesh::LevelWithin(float tolerance) {
  std::size_t level = 0;
  while (level + 1 < kTolerances.size() && kTolerances[level + 1] <= tolerance) ++level;
  return level;
}

const GlMesh& Mesh::Level(std::size_t level, bool isShadow) const {
  const float tolerance = kTolerances[level];
  // On screen, small features stay as long as on a mesh without leeway, which would be cut more finely there. Its
  // shadow, cast a hundredfold, shows neither them nor the facets of its thin limbs.
  const float onScreen = kTolerances[LevelWithin(tolerance / leeway)];
  const bool isApart = isShadow && onScreen != tolerance;
  std::unique_ptr<GlMesh>& made = (isApart ? shadowLevels : levels)[level];
  if (!made) {
    made = std::make_unique<GlMesh>(isApart ? Tessellate(tolerance, tolerance, true) : Tessellate(tolerance, onScreen));
  }
  return *made;
}

std::string MirroredName(std::string_view name) {
  std::string mirrored(name);
  // Both tests read the untouched `name`, so the second cannot turn a fresh R back into L.
  if (name.ends_with('L')) mirrored.back() = 'R';
  if (name.ends_with('R')) mirrored.back() = 'L';
  return mirrored;
}

}  // namespace engine
