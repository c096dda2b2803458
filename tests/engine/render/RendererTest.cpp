/*
 * Draws small scenes into a picture and reads back the colour of chosen pixels. The fixture sets
 * up a small screen and a main camera over a blue background, so blue means that nothing was drawn
 * there. Most tests use unlit materials in pure colours, which allows exact comparison. World
 * points are turned into pixels through the same camera that draws them, so its projection is put
 * to the test as well. One test stops short of drawing and asks the draw list which cut of a mesh
 * it chose.
 */
#include "engine/render/Renderer.h"

#include <fmt/core.h>

#include "engine/content/Assets.h"
#include "engine/host/Picture.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

class RendererTest : public EngineTest {
 protected:
  RendererTest() {
    app->Resize(120, 160);
    // Tipped down by 53 degrees from (0, 8, -6), the view meets the ground about 8 / tan 53° = 6
    // units ahead, so the origin is close to the middle of the picture.
    Build(R"({"position": [0, 8, -6], "rotation": [53, 0, 0],
              "components": {"Camera": {"main": true, "background": "#0000ff", "shadowRange": 20}}})");
  }

  /// The colour that is drawn where the main camera sees a point.
  Color Seen(const Vec3& point) {
    // Each call takes a new screenshot, so changes to the scene show at the next call without
    // running frames.
    const Vec2 pixel = TheScreen().Flip(Camera::Main()->WorldToScreen(point));
    return app->Screenshot().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }
};

TEST_F(RendererTest, DrawsEachCopyWhereTheCameraSaysItIsWithItsOwnLook) {
  Node& root =
      Build(R"({"children": [{"repeat": 3, "name": "box${i}", "position": ["= i * 2 - 2", 0, 1], "components": {
    "MeshRenderer": {"mesh": {"shape": "box"}, "material": {"color": "#ff0000", "lit": false}}}}]})");
  // Only this copy turns green. The red expected of its neighbour shows that the shared material
  // is left alone.
  root.Child(1).Require<MeshRenderer>().OwnMaterial().color = kGreen;
  // The main camera leaves this layer out, so the third box gives way to the background.
  root.Child(2).SetLayer(kUiLayer);
  EXPECT_EQ(Seen({-2, 0, 1}), kRed);
  EXPECT_EQ(Seen({0, 0, 1}), kGreen);
  EXPECT_EQ(Seen({2, 0, 1}), kBlue);

  // At a cutoff of 1 even this opaque colour is discarded.
  root.Child(1).Require<MeshRenderer>().OwnMaterial().cutoff = 1;
  root.Child(0).SetActive(false);
  EXPECT_EQ(Seen({0, 0, 1}), kBlue);
  EXPECT_EQ(Seen({-2, 0, 1}), kBlue);

  // ScreenRay has to undo WorldToScreen: the ray through the pixel of a point must lead back to
  // that point.
  const Ray ray = Camera::Main()->ScreenRay(Camera::Main()->WorldToScreen({2, 0, 1}));
  EXPECT_LT(Distance(ray.direction, Normalized(Vec3(2, 0, 1) - ray.origin)), 1e-4F);
}

TEST_F(RendererTest, APosedLimbIsDrawnAndShadesTheFloorWhereItsClipPutsIt) {
  Build(R"({"components": {"MeshRenderer": {"mesh": {"shape": "quad", "size": 20}}}})");
  Build(R"({"components": {
    "MeshRenderer": {"material": {"color": "#ff0000", "lit": false},
                     "mesh": {"bones": [{"name": "arm"}], "bone": "arm", "shape": "box", "position": [0, 2, 2]}},
    "ClipPlayer": {"defaultClip": "turn", "clips": {"clips": {"turn": {"tracks": {"arm": {"rotation": [0, -90, 0]}}}}}}}})");
  // The box sits at (0, 2, 2) on its bone, and the clip's turn of -90 degrees about y swings it to
  // (-2, 2, 0).
  const Vec3 limb(-2, 2, 0);
  const Vec3 sun = Lighting{}.sunDirection;
  EXPECT_EQ(Seen(limb), kRed);
  // Following the sun from the limb down to y = 0 gives the place of its shadow. The factor limb.y
  // / sun.y makes the height come out as 2 - 2 = 0. That spot is compared with open floor at (2,
  // 0, -1).
  EXPECT_LT(Seen(limb - sun * (limb.y / sun.y)).g, Seen({2, 0, -1}).g - 0.15F);
}

TEST_F(RendererTest, TheMatricesMakeRoomForMoreCopiesThanTheyFirstHold) {
  // The texture of matrices first holds 8192 copies of a mesh with no bones, and they are stored in the order made.
  const auto box = [this](std::string_view color, const Vec3& at, int copies) {
    Build(fmt::format(R"({{"children": [{{"repeat": {}, "position": [{}, {}, {}], "components": {{"MeshRenderer": {{
      "mesh": {{"shape": "box"}}, "material": {{"color": "{}", "lit": false}}, "castsShadow": false}}}}}}]}})",
                      copies, at.x, at.y, at.z, color));
  };
  box("#00ff00", {2, 0, 1}, 1);
  // Drawing here makes the texture exist at its first size, so the next boxes force it to grow
  // while in use.
  EXPECT_EQ(Seen({2, 0, 1}), kGreen);
  box("#ff0000", {-2, 0, 1}, 8300);
  // The last of 1 + 8300 + 1 copies, beyond the first 8192. Green here shows that the matrices
  // past the old end are right, and red on the left that the earlier ones still are.
  box("#00ff00", {0, 0, 1}, 1);
  EXPECT_EQ(Seen({-2, 0, 1}), kRed);
  EXPECT_EQ(Seen({0, 0, 1}), kGreen);
}

TEST_F(RendererTest, ATextureWhoseSidesAreNoPowersOfTwoShowsAtItsSmallestSizes) {
  // Repeated so often that the copy half a texel across is drawn, and then a copy of one texel. A level of the wrong
  // size, or one too few, leaves the texture unfinished, and it would draw black.
  Picture orange{6, 3, {}};
  for (int i = 0; i < orange.width * orange.height; ++i) orange.rgba.insert(orange.rgba.end(), {255, 128, 64, 255});
  orange.SavePng(home / "orange.png");
  AddFile("Textures/orange.png", home.Read("orange.png"));
  for (const char* tiling : {"[1, 1]", "[4, 4]", "[400, 400]"}) {
    const std::string material =
        fmt::format(R"({{"texture": "Textures/orange", "tiling": {}, "lit": false, "fog": false}})", tiling);
    Node& quad = Build(fmt::format(
        R"({{"components": {{"MeshRenderer": {{"mesh": {{"shape": "quad", "size": 8}}, "material": {}}}}}}})",
        material));
    EXPECT_LT(Distance(Seen({0, 0, 0}).Rgb(), Vec3(1, 0.5F, 0.25F)), 0.02F) << "tiling " << tiling;
    // The next quad lies in the same place, so this one has to go first.
    quad.Destroy();
  }
}

TEST_F(RendererTest, TheStairsOfASlantingEdgeAreBlendedAlongItAndNothingElseChanges) {
  // Turned by 35 degrees, the box's side points along (0.82, 0, -0.57). Its centre is 30 units
  // that way, half its width, so its left edge runs through the origin and slants across the
  // picture.
  Build(R"({"position": [24.6, 0, -17.2], "rotation": [0, 35, 0], "components": {"MeshRenderer": {
    "mesh": {"shape": "box", "size": [60, 0.1, 60]}, "material": {"color": "#ff0000", "lit": false}}}})");
  const Picture shot = app->Screenshot();
  int blended = 0;
  for (int y = 20; y < shot.height - 20; ++y) {
    // Each row leaves the blue for the red once, between the last pixel nearer blue and the first nearer red.
    int crossing = 0;
    while (crossing < shot.width && shot.At(crossing, y).r < 0.5F) ++crossing;
    // Keeps the crossing clear of the borders, so that it is a real edge with pixels on both sides
    // and not a row of one colour.
    ASSERT_GT(crossing, 2) << y;
    ASSERT_LT(crossing, shot.width - 3) << y;
    for (int x = 0; x < shot.width; ++x) {
      const Color seen = shot.At(x, y);
      if (seen == kBlue || seen == kRed) continue;
      EXPECT_LE(std::abs(x - crossing), 1) << x << ", " << y;
      // A blend of pure blue and pure red shares out a total of 1. A sum off that would mean that
      // some third colour or a darkening crept in.
      EXPECT_NEAR(seen.r + seen.b, 1, 0.02F) << x << ", " << y;
      ++blended;
    }
  }
  // Without a minimum, a picture with no blending at all would pass every check in the loop.
  EXPECT_GT(blended, shot.height / 2);
}

TEST_F(RendererTest, AMeshWithLeewayIsCutMoreCoarselyAtTheSameSize) {
  // On a large screen the sphere is cut into many triangles, which leaves room for a coarser cut
  // to show.
  app->Resize(1080, 1440);
  const auto trianglesOf = [](std::string_view json) {
    const Mesh mesh(Content::Parse(json, "mesh", BuiltIn()));
    const Material material;
    DrawList list;
    list.Begin(View::Of(*Camera::Main(), Lighting{}, kBlack));
    list.Add({mesh, {&material, &material}}, Compose(Vec3(0, 0, 1), kNoRotation, kOne));
    list.Sort();
    // Only one mesh was added, so the front entry is the cut that the list picked for its size on
    // screen.
    return list.Seen().front().mesh->IndexCount(GlMesh::Slots::Both) / 3;
  };
  const std::size_t usual = trianglesOf(R"({"shape": "sphere", "radius": 1})");
  EXPECT_LT(trianglesOf(R"({"shape": "sphere", "radius": 1, "leeway": 3})"), usual * 2 / 3);
  EXPECT_EQ(trianglesOf(R"({"shape": "sphere", "radius": 1, "leeway": 1})"), usual);
}

TEST_F(RendererTest, ADeeperCameraDrawsItsOwnLayersOverTheOthers) {
  Build(
      R"({"components": {"MeshRenderer": {"mesh": {"shape": "quad", "size": 4}, "material": {"color": "#ff0000", "lit": false}}}})");
  // This camera stands far from the main one and looks along z at its own box, 20 units ahead. The
  // box lands in the middle of the picture, over the quad that the main camera drew.
  Node& top = Build(R"({"position": [0, 0, 50],
    "components": {"Camera": {"depth": 1, "layers": ["Preview"], "backdrop": "camerasBelow", "background": "#000000"}},
    "children": [{"layer": "Preview", "position": [0, 0, 20], "components": {
      "MeshRenderer": {"mesh": {"shape": "box", "size": 2}, "material": {"color": "#00ff00", "lit": false}}}}]})");
  EXPECT_EQ(Seen(kZero), kGreen);
  EXPECT_EQ(Seen({1.5F, 0, 0}), kRed);
  // With a plain colour as backdrop the upper camera wipes out what lies below it, so black
  // replaces the red beside the box.
  top.Require<Camera>().backdrop = Camera::Backdrop::Color;
  EXPECT_EQ(Seen({1.5F, 0, 0}), kBlack);
}

TEST_F(RendererTest, TheSkyShowsWhereverTheViewRisesAboveTheHorizon) {
  auto sky = std::make_shared<Material>();
  sky->fog = false;
  // Red above the horizon and the fog's colour below it, so each pixel tells on which side of the
  // horizon its ray points.
  sky->shader = std::make_shared<Shader>(
      "a red sky",
      "vec4 Shade() { return vec4(normalize(position - Eye()).y > 0.0 ? vec3(1, 0, 0) : FogColor(), 1); }");
  Renderer& renderer = Service<Renderer>();
  renderer.sky = sky;
  renderer.fogColor = kGreen;
  // Tipped down by 20 degrees, the middle of the view looks below the horizon and only its top rises above it.
  const struct {
    float pitch;
    Color top;
  } cases[] = {{53, kGreen}, {20, kRed}, {-60, kRed}};
  for (const auto& [pitch, top] : cases) {
    Camera::Main()->node().SetEuler({pitch, 0, 0});
    const Picture shot = app->Screenshot();
    EXPECT_EQ(shot.At(60, 1), top) << pitch;
    // Rows 1 and 158 lie just inside the top and bottom of the 160. Tipped up by 60 degrees, even
    // the bottom row looks above the horizon, so it is red there too.
    EXPECT_EQ(shot.At(60, 158), pitch < 0 ? kRed : kGreen) << pitch;
  }
}

}  // namespace
}  // namespace engine
