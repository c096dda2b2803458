/*
 * Checks how a level number picks a row of the colour table and how that row reaches the sky, the
 * fog, the camera and the materials of ground and lava. The tests build renderers from inline
 * JSON, choose a row with GenEvnColorBean and compare what the scripts then show. The table is a
 * singleton, so a test that replaces its rows changes what later calls choose from.
 */
#include <set>

#include "core/Basics.h"
#include "data/tables/GameDataManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "resources/theme/RandomEnvColor.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::Material;
using engine::MeshRenderer;
using RandomEnvColor::CurEnvColorCfg;
using RandomEnvColor::GenEvnColorBean;
using RandomEnvColor::LoadMaterial;

class ThemeTest : public engine::EngineTest {
 protected:
  ThemeTest() { GameDataManager::Instance().loadAll(engine::BuiltIn().ReadFile("Data/data").value_or("")); }

  // The doubled braces become single ones in the JSON, and `component` is spliced in as a further
  // member: `"LavaChangeMat": {}` ends up beside an empty MeshRenderer on the same node.
  static MeshRenderer& With(std::string_view component) {
    return Build(fmt::format(R"({{"components": {{"MeshRenderer": {{}}, {}}}}})", component)).Require<MeshRenderer>();
  }
};

TEST_F(ThemeTest, EarlyLevelsHaveTheirThemeAndLaterOnesAnyThatShips) {
  // Both ends of each block of ten levels are tried, so a boundary that slips by one shows up.
  for (const auto& [level, row] : {std::pair{1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {30, 3}}) {
    GenEvnColorBean(level);
    EXPECT_EQ(CurEnvColorCfg()->m_t_id, row) << level;
  }
  // Holds row addresses, so repeated draws of one row count once.
  std::set<const t_envColorBean*> drawn;
  for (int i = 0; i < 100; ++i) {
    GenEvnColorBean(31);
    drawn.insert(CurEnvColorCfg());
  }
  EXPECT_EQ(drawn.size(), 5U);
  for (const t_envColorBean* theme : drawn) {
    for (const auto& name : {theme->m_skybox, theme->m_ground, theme->m_groundSide, theme->m_lava}) {
      EXPECT_TRUE(LoadMaterial(name)) << name;
    }
  }
}

TEST_F(ThemeTest, GroundAndLavaFollowTheTheme) {
  const MeshRenderer& ground = With(R"("ChangeMatMono": {})");
  const MeshRenderer& wall = With(R"("ChangeMatMono": {"isFlip": true, "isHaveSide": false})");
  const MeshRenderer& lava = With(R"("LavaChangeMat": {})");
  RunFrames();
  // The first pass checks the materials before any level is chosen here, the second after level 21
  // has selected row 3. No frame runs in between, so the change has to reach the renderers within
  // the call.
  for (const std::string number : {"01", "03"}) {
    EXPECT_EQ(ground.SharedMaterial(0), LoadMaterial("dimian_" + number));
    EXPECT_EQ(ground.SharedMaterial(1), LoadMaterial("cedimian_" + number));
    EXPECT_EQ(wall.SharedMaterial(0), LoadMaterial("cedimian_" + number));
    EXPECT_EQ(wall.SharedMaterial(1), wall.SharedMaterial(0));
    EXPECT_EQ(lava.SharedMaterial(), LoadMaterial("rongyan_" + number));
    GenEvnColorBean(21);
  }
}

TEST_F(ThemeTest, ABadColourOrAMissingRowKeepsWhatIsThere) {
  const auto& camera = Build(R"({"components": {"Camera": {"main": true}}})").Require<engine::Camera>();
  const MeshRenderer& lava = With(R"("LavaChangeMat": {})");
  RunFrames();
  auto& themes = GameDataManager::Instance().t_envColorContainer;
  themes = {};
  themes.Add({.m_t_id = 1, .m_skybox = "sky_01", .m_fog = "FF0000", .m_camera = "00FF00", .m_lava = "rongyan_01"});
  themes.Add({.m_t_id = 2, .m_skybox = "sky_02", .m_fog = "murky", .m_camera = "", .m_lava = "rongyan_02"});
  // Row 1 sets everything. Row 2 moves the sky and lava on, but its fog and camera texts are no
  // colours, so red and green stay from row 1. Level 21 asks for row 3, which is absent, and row 2
  // remains current.
  for (const int level : {1, 11, 21}) GenEvnColorBean(level);

  EXPECT_EQ(CurEnvColorCfg()->m_t_id, 2);
  EXPECT_EQ(Service<engine::Renderer>().sky, LoadMaterial("sky_02"));
  EXPECT_EQ(Service<engine::Renderer>().fogColor, (Color{1, 0, 0}));
  EXPECT_EQ(camera.background, (Color{0, 1, 0}));
  EXPECT_EQ(lava.SharedMaterial(), LoadMaterial("rongyan_02"));
}

TEST_F(ThemeTest, MaterialScriptsMoveOnlyTheirOwnMaterial) {
  const MeshRenderer& scroller = With(R"("MatScroller": {"vertSpeed": 0.5})");
  const MeshRenderer& drifter = With(R"("ShaderMove": {"XOffsetMove": 2})");
  const MeshRenderer& spawner = With(R"("SpawnEffect": {"spawnEffectTime": 5})");
  // After 2.5 seconds a speed of 0.5 gives 1.25, a speed of 2 gives 5, and an effect of 5 seconds
  // is halfway, at 0.5.
  RunFor(2.5F);
  EXPECT_LT(Distance(scroller.SharedMaterial()->offset, Vec2(1.5F, 1.25F)), 0.05F);
  EXPECT_NEAR(drifter.SharedMaterial()->offset.x, 5, 0.05F);
  EXPECT_NEAR(spawner.SharedMaterial()->cutoff.value_or(0), 0.5F, 0.02F);
  // The plain material is shared, so a script that wrote to it would move whatever else uses it.
  EXPECT_EQ(Material::Plain()->offset, Vec2(0));
  EXPECT_FALSE(Material::Plain()->cutoff);
}

}  // namespace
}  // namespace game
