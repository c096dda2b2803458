/*
 * Parses meshes from short JSON descriptions, tessellates them and judges the resulting triangles.
 * A survey of the triangles measures volume, gaps and wrongly turned normals, which lets very
 * different shapes share the same checks. Other tests compare index counts at a fixed level of
 * detail to learn which pieces and facets were kept, both for drawing and for shadows.
 * Descriptions with a mistake must fail while they are being read.
 */
#include "engine/render/Mesh.h"

#include <map>

#include "engine/content/Assets.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/shapes/Piece.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using MeshTest = EngineTest;

Mesh Describe(std::string_view json) { return Mesh(Content::Parse(json, "mesh", BuiltIn())); }

struct Survey {
  float volume = 0;  ///< Negative for a solid that is inside out.
  int openEdges = 0;
  int inwardNormals = 0;
};

// Adds up signed tetrahedra between the origin and each triangle. For the face (1, 0, 0), (0, 1,
// 0), (0, 0, 1) the cross product is (1, 1, 1), so it adds 1/6. The sum is the true volume only if
// the surface is closed and wound outward.
Survey SurveyOf(const MeshData& data) {
  std::vector<Vec3> places;
  // Welds vertices by position, since corners that differ only in their normal are separate
  // vertices and would make every crease look like an open edge. The search is linear, which is
  // fine for small meshes only.
  const auto placeOf = [&places](const Vec3& position) {
    const auto known = std::ranges::find_if(places, [&](const Vec3& each) { return Distance(each, position) < 1e-4F; });
    if (known != places.end()) return static_cast<std::size_t>(known - places.begin());
    places.push_back(position);
    return places.size() - 1;
  };

  Survey survey;
  std::map<std::pair<std::size_t, std::size_t>, int> balance;  // A closed surface runs each edge once each way.
  for (const auto& indices : data.indices) {
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const std::array corners{data.vertices[indices[i]], data.vertices[indices[i + 1]], data.vertices[indices[i + 2]]};
      const Vec3 origin = corners[0].position;
      const Vec3 outward = Cross(corners[1].position - origin, corners[2].position - origin);
      survey.volume += Dot(origin, outward) / 6;
      for (std::size_t corner = 0; corner < 3; ++corner) {
        const std::size_t from = placeOf(corners[corner].position);
        const std::size_t to = placeOf(corners[(corner + 1) % 3].position);
        // Both directions of an edge share one key and cancel out, +1 against -1. An edge whose
        // ends weld into one place counts as 0, so slivers open nothing.
        balance[std::minmax(from, to)] += from < to ? 1 : from > to ? -1 : 0;
        // The product is not normalised, so a triangle without area gives about 0 and the small
        // margin lets it pass.
        if (Dot(corners[corner].normal, outward) < -1e-6F) ++survey.inwardNormals;
      }
    }
  }
  // Absolute values keep a surplus in one direction from hiding a surplus in the other elsewhere.
  for (const auto& edge : balance) survey.openEdges += std::abs(edge.second);
  return survey;
}

TEST_F(MeshTest, SolidsAreClosedAndFaceOutwardAtEveryLevelOfDetail) {
  struct Case {
    std::string_view json;
    float volume;
  };
  // The volumes follow from geometry. A box of 2 with a bevel of 1 is a unit sphere, 4.189;
  // scaling by -2 doubles that and must not turn it inside out; a mirrored dome makes a full
  // sphere; the six-sided cylinder is a hexagon of 2.598; the plate with holes is 48 - 3.14 - 4 -
  // 1 = 39.86.
  for (
      const Case& each : std::vector<Case>{
          {R"({"shape": "box", "size": [1, 2, 3]})", 6},
          {R"({"shape": "box", "size": 2, "bevel": 1})", 4.189F},
          {R"({"shape": "sphere", "radius": 1, "scale": [1, -2, 1]})", 8.378F},
          {R"({"shape": "dome", "radius": 1, "position": [3, 0, 0], "mirror": true})", 4.189F},
          {R"({"shape": "capsule", "radius": 0.5, "from": [0, 2, 1], "to": [0, 0, 1]})", 2.094F},
          {R"({"shape": "capsule", "radius": 1, "endRadius": 0.5, "height": 2})", 6.250F},
          {R"({"shape": "cylinder", "radius": 1, "height": 1, "sides": 6, "faceted": true})", 2.598F},
          {R"({"shape": "cone", "radius": 1, "height": 3})", 3.142F},
          {R"({"shape": "torus", "radius": 2, "thickness": 0.5})", 9.870F},
          {R"({"shape": "extrude", "height": 1, "outline": [[0, 0], [0, 3], [1, 3], [1, 1], [3, 1], [3, 0]]})", 5},
          {R"({"shape": "extrude", "height": 1, "bevel": 0.05, "outline": {"size": [8, 6]}, "longestEdge": 1, "holes": [
                {"radius": 1, "position": [-2, 0]}, {"size": 2, "position": [2, 0]}, {"size": 1, "position": [2, 2]}]})",
           39.86F},
          {R"({"shape": "extrude", "height": 4, "outline": {"size": 6}, "longestEdge": 1, "rough": 0.02})", 144},
      }) {
    SCOPED_TRACE(each.json);
    const Mesh mesh = Describe(each.json);
    // Volume is compared at a fine tolerance only, because coarser cuts of round shapes lose some
    // of it. Being closed has to hold at the coarse ones too.
    EXPECT_NEAR(SurveyOf(mesh.Tessellate(0.002F)).volume, each.volume, each.volume * 0.02F);
    for (const float tolerance : {0.005F, 0.03F, 0.075F}) {
      const Survey survey = SurveyOf(mesh.Tessellate(tolerance));
      EXPECT_EQ(survey.openEdges, 0) << tolerance;
      EXPECT_EQ(survey.inwardNormals, 0) << tolerance;
    }
  }
}

TEST_F(MeshTest, OnlyTheTopOfAnExtrusionIsInItsFirstSlotAndTrimIsNotSolid) {
  const Mesh mesh = Describe(R"({"pieces": [
    {"shape": "extrude", "outline": {"size": 4, "round": 1}, "profile": [[0, -1], [0, 0, 0.2]], "sideSlot": 1},
    {"shape": "box", "position": [0, -3, 0], "slot": 1, "solid": false}]})");
  const MeshData data = mesh.Tessellate(0.01F);
  // Without this the loop below would pass on an empty slot.
  ASSERT_FALSE(data.indices[0].empty());
  for (const std::uint32_t index : data.indices[0]) EXPECT_NEAR(data.vertices[index].position.y, 0, 1e-5F);
  // The trim is centred at y = -3, so it would break this bound if it were part of the solid.
  for (const Vec3& position : mesh.Solid().positions) EXPECT_GE(position.y, -1.001F);
}

TEST_F(MeshTest, ALeewayCutsCoarselyButKeepsTheSmallFeaturesOfAPlainMeshOfTheSameSizeOnScreen) {
  constexpr std::size_t kLevel = 9;  // Within 0.047.
  const auto indicesOf = [](std::string_view json, bool isShadow = false) {
    return Describe(json).Level(kLevel, isShadow).IndexCount(GlMesh::Slots::Both);
  };
  constexpr std::string_view kPlain =
      R"({"pieces": [{"shape": "sphere", "radius": 1}, {"shape": "box", "size": 0.1, "position": [0, 0, 1]}]})";
  constexpr std::string_view kWithLeeway = R"({"leeway": 2, "pieces": [{"shape": "sphere", "radius": 1},
                                                                       {"shape": "box", "size": 0.1, "position": [0, 0, 1]}]})";
  const std::size_t head = indicesOf(R"({"leeway": 2, "shape": "sphere", "radius": 1})");
  // Six faces of two triangles each.
  constexpr std::size_t kBoxIndices = 36;
  // This level of a mesh with a leeway of 2 is drawn where a plain one is cut within 0.019, where the nose shows.
  EXPECT_EQ(indicesOf(kPlain), head);
  // The leeway keeps the small box that the plain mesh drops at this level, but the shadow drops
  // it again.
  EXPECT_EQ(indicesOf(kWithLeeway), head + kBoxIndices);
  EXPECT_EQ(indicesOf(kWithLeeway, true), head);
}

TEST_F(MeshTest, TheShadowOfAMeshWithLeewayKeepsTheOutlinesOfTurnedPiecesButNotTheFacetsOfThinOnes) {
  constexpr std::size_t kLevel = 9;  // Within 0.047.
  const auto indicesOf = [](std::string_view json, bool isShadow) {
    return Describe(json).Level(kLevel, isShadow).IndexCount(GlMesh::Slots::Both);
  };
  // A triangle is within the tolerance of the rod's pentagon, which the shadow does not need; the nut's hexagon is not.
  constexpr std::string_view kRod = R"({"leeway": 2, "shape": "cylinder", "radius": 0.05, "height": 1, "sides": 5})";
  constexpr std::string_view kNut = R"({"leeway": 2, "shape": "cylinder", "radius": 1, "height": 1, "sides": 6})";
  constexpr std::size_t kIndicesPerSide = 4 * 3;  // A quad on the wall, and a triangle in each cap.
  EXPECT_EQ(indicesOf(kRod, false), 5 * kIndicesPerSide);
  // A triangle inscribed in a circle of 0.05 strays from it by 0.05 * (1 - cos 60°) = 0.025,
  // within 0.047. For the nut's radius of 1 the same cut would stray by 0.5, so its six sides
  // stay.
  EXPECT_EQ(indicesOf(kRod, true), 3 * kIndicesPerSide);
  EXPECT_EQ(indicesOf(kNut, true), indicesOf(kNut, false));

  const Mesh rod = Describe(kRod);
  const Survey survey = SurveyOf(rod.Tessellate(0.047F, {}, true));
  EXPECT_EQ(survey.openEdges, 0);
  // The area of a triangle inscribed in the rod's circle, times a height of 1: about 0.0032. The
  // pentagon would give about 0.0059, well outside the margin.
  EXPECT_NEAR(survey.volume, 0.75F * std::sqrt(3.0F) * 0.05F * 0.05F, 1e-4F);
}

TEST_F(MeshTest, MistakesAreErrors) {
  // Each description should fail for a reason of its own, such as an unknown shape or key, a size
  // of zero, a bone or parent that is not declared, or a repeated corner.
  for (const std::string_view json : {
           R"({"shape": "blob"})",
           R"({"shape": "sphere", "radios": 1})",
           R"({"shape": "sphere", "radius": 0})",
           R"({"shape": "sphere", "bone": "tail"})",
           R"({"shape": "box", "slot": 2})",
           R"({"shape": "capsule", "to": [0, 0, 0]})",
           R"({"shape": "extrude", "outline": [[0, 0], [1, 1], [1, 1]]})",
           R"({"bones": [{"name": "hand", "parent": "arm"}], "pieces": []})",
           R"({"shape": "sphere", "leeway": 0})",
       }) {
    EXPECT_THROW(Describe(json), ContentError) << json;
  }
}

}  // namespace
}  // namespace engine
