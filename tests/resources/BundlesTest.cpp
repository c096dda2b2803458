/*
 * Loads models, textures, effects, scenes and sounds from zip bundles written into a temporary
 * package, and follows their reference counts until they are unloaded. Ship() writes a bundle into
 * the package folder, and files written through IOTools to the update folder take precedence over
 * it. The tower set up by the fixture needs a material, a texture and a mesh from other bundles,
 * so loading it exercises the whole chain. Asynchronous loads advance only while the tests run
 * frames.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/Basics.h"
#include "engine/audio/Audio.h"
#include "engine/host/Files.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "resources/bundles/AudioAssetManager.h"
#include "resources/bundles/BundleShortcuts.h"
#include "resources/bundles/IOTools.h"
#include "support/EngineTest.h"
#include "support/ZipWriter.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using engine::ZipOf;
using testing::ElementsAre;
using testing::FloatEq;

std::string Baked(std::string_view file) { return engine::BuiltIn().ReadFile(file).value(); }

using DormantBundles = engine::EngineTest;

TEST_F(DormantBundles, AnUnsetFolderHoldsNothing) {
  const std::string stray = home.Write("base", ZipOf({{"a", "b"}}));
  const std::filesystem::path workingDirectory = std::filesystem::current_path();
  // From inside this folder the bare name "base" would reach the stray file if an unset folder
  // were taken as an empty prefix. The full path is tried as well.
  std::filesystem::current_path(home.Path());
  EXPECT_FALSE(IOTools::IsResInUpdateDir("base"));
  EXPECT_FALSE(IOTools::IsResInUpdateDir(stray));
  EXPECT_EQ(BundleAsset::LoadBundle("base"), nullptr);
  IOTools::DeleteFileFromUpdateDir("base");
  // The working directory belongs to the whole process, so it is put back before later tests run.
  // EXPECT checks do not return early, so a failed one above cannot skip this line.
  std::filesystem::current_path(workingDirectory);
  EXPECT_TRUE(engine::files::IsFile(stray));
}

class Bundles : public engine::EngineTest {
 protected:
  /// The package holds a tower, whose material, texture and mesh are each in another bundle.
  Bundles() {
    Service<engine::Folders>().content = home / "package";
    IOTools::Init();
    Ship("m_tower",
         {{"tower.json",
           R"({"name": "shipped", "components": {"MeshRenderer": {"mesh": "block", "material": "stone"}}})"}});
    // The two dependencies are the mesh bundle "blocks" and the texture "Bricks". The texture is
    // spelled with a capital here but shipped as t_bricks, so the lookup has to ignore case.
    Ship("dep_tower", {{"stone.json", "{}"}, {"dep_tower.json", R"({"depCount": 2, "allMeshDeps": ["blocks"],
        "allMatDepInfos": [{"material": "stone", "matTexInfos": [{"attribute": "texture", "texName": "Bricks"}]}]})"}});
    Ship("t_bricks", {{"bricks.png", Baked("UI/Base/white.png")}});
    Ship("ms_blocks", {{"block.json", R"({"shape": "sphere"})"}});
  }

  // Shipping "m_tower" writes package/ResEx/m_tower.aab.
  void Ship(const std::string& name, const std::map<std::string, std::string>& entries) {
    home.Write("package/ResEx/" + name + ".aab", ZipOf(entries));
  }

  AssetManager& models = ModelAssetManager::Singleton();
  AssetManager& textures = TextureAssetManager::Singleton();
  const Object caller;
  std::vector<float> progress;
  // Tied to caller, and appends to progress, so a test can compare the whole sequence of reported
  // values.
  const Handler<float> noteProgress{&caller, [this](float value) { progress.push_back(value); }};
};

TEST_F(Bundles, AModelDrawsOnItsDependenciesAndLetsThemGoWithIt) {
  const Node* tower = ResHelper::InstantiateModel("Tower");
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(tower->Name(), "shipped");
  BundleAsset& record = *models.GetAsset("TOWER");
  EXPECT_NE(record.Contents()->Load<engine::Material>("stone")->texture, nullptr);
  EXPECT_NE(ResHelper::LoadTexture("Bricks"), nullptr);

  // Instantiating took one reference and this adds a second, so the unload below must keep the
  // tower and, through it, the texture.
  record.AddRef();
  AssetManager::UnloadAllUnusedAsset();
  EXPECT_TRUE(models.IsAssetLoaded("tower") && textures.IsAssetLoaded("bricks"));

  record.RemoveRef();
  record.RemoveRef();
  // At zero the bundle is merely eligible. It stays loaded until UnloadAllUnusedAsset() runs, and
  // the texture then goes in the same pass.
  EXPECT_EQ(record.ReferenceCount(), 0);
  AssetManager::UnloadAllUnusedAsset();
  EXPECT_FALSE(models.IsAssetLoaded("tower") || textures.IsAssetLoaded("bricks"));
  // The record outlives its contents, but a reference taken while nothing is loaded is not
  // counted.
  record.AddRef();
  EXPECT_EQ(record.ReferenceCount(), 0);
}

TEST_F(Bundles, AnUpdateComesBeforeThePackageAndNoNameLeavesItsFolder) {
  IOTools::writeFileToUpdateDir("m_tower.aab", ZipOf({{"tower.json", R"({"name": "updated"})"}}));
  EXPECT_EQ(ResHelper::InstantiateModel("tower")->Name(), "updated");
  // With the update gone, the same name falls back to the bytes in the package.
  IOTools::DeleteFileFromUpdateDir("m_tower.aab");
  EXPECT_EQ(IOTools::GetResFileDataFromUpdateDir("m_tower.aab"), std::nullopt);
  EXPECT_EQ(IOTools::GetResFileData("m_tower.aab"), home.Read("package/ResEx/m_tower.aab"));
  EXPECT_EQ(IOTools::GetResFileData("m_absent.aab"), std::nullopt);
  EXPECT_EQ(log.Count("android Load package file error:ResEx/m_absent.aab"), 1);

  // Five bytes stand ahead of the zip data, and the offset of 5 passed to LoadBundle() skips them.
  IOTools::writeFileToUpdateDir("padded", "12345" + ZipOf({{"note", "hello"}}));
  EXPECT_EQ(BundleAsset::LoadBundle("padded", 5)->files->Read("note"), "hello");

  IOTools::writeStringToUpdateDir("../../escaped", "text");
  EXPECT_FALSE(engine::files::IsFile(home / "escaped"));
  // The package's ResEx folder lies two levels below home, so "../../outside" would name this very
  // file from there. As the file exists, the empty result means that the name was refused.
  home.Write("outside", "secret");
  EXPECT_EQ(IOTools::GetResFileData("../../outside"), std::nullopt);
}

TEST_F(Bundles, AUiPackageAndTheCommonContentComeFromTheirBundles) {
  IOTools::writeStringToUpdateDir("setting", "");
  // The page takes its child's size from "Shared", which exists only in the common bundle. A size
  // of 40 thus shows that both bundles were used, and LoadCommon() has to come before the page is
  // built.
  Ship("ui_setting", {{"UI/Setting/Page.json", R"({"children": [{"name": "fresh", "base": "Shared"}]})"}});
  Ship("common", {{"Shared.json", R"({"size": 40})"}});
  ResHelper::LoadCommon();
  EXPECT_EQ(UIManager::CreateUIPage({"Setting", "Page"})->At("fresh").Size(), Vec2(40));
}

TEST_F(Bundles, AnEffectIsPlacedOrStoodInForAndAModelArrivesLater) {
  Ship("eft_spark", {{"spark.json", R"({"name": "spark"})"}});
  Node& parent = Build(R"({"position": [5, 0, 0]})");
  // The offset is added to the parent's place: (5, 0, 0) and one up give (5, 1, 0).
  EXPECT_EQ(ResHelper::InstantiateEffect("Spark", kUp, true, &parent)->Position(), Vec3(5, 1, 0));
  EXPECT_EQ(ResHelper::InstantiateEffect("missing")->Name(), "_ErrorEffect");

  std::vector<std::string> arrived;
  const Handler<Node*> note{&caller, [&arrived](const Node* model) { arrived.push_back(model->Name()); }};
  ResHelper::AsyncInstantiateModel("tower", nullptr, note);
  // This request's condition answers false, so its handler is not called and a single name
  // arrives.
  ResHelper::AsyncInstantiateModel(
      "tower", [](std::string_view /*id*/) { return false; }, note);
  RunFrames(5);
  EXPECT_THAT(arrived, ElementsAre("shipped"));
}

TEST_F(Bundles, FoldersAreCopiedAndEmptied) {
  for (const char* file : {"from/new", "to/old", "to/inner/deep"}) home.Write(file, "x");
  IOTools::MoveFiles(home / "from", home / "to", true);
  // Only "new" is left at the top: the flag clears the target's own files before the copy. The
  // file in to/inner survives this step, as the next check shows.
  EXPECT_THAT(engine::files::ListFiles(home / "to"), ElementsAre("new"));
  EXPECT_TRUE(IOTools::ExistSameNameFile(home / "to/inner", "deep"));
  IOTools::DeleteAllFiles(home / "to", true);
  EXPECT_FALSE(IOTools::ExistSameNameFile(home / "to", "new") || IOTools::ExistSameNameFile(home / "to/inner", "deep"));
  // One complaint for two lookups means that "to" itself is still there, only emptied, while
  // "to/inner" was removed.
  EXPECT_EQ(log.Count("Error, dir不存在："), 1);
}

TEST_F(Bundles, LoadOverFramesWithProgressUnlessTakenOver) {
  BundleAsset& record = models.getOrCreateResourceRefObj("tower");
  record.asyncLoadProcess = noteProgress;
  const BundleAsset::RecordHandler use{&caller, [](BundleAsset& loaded) { loaded.AddRef(); }};
  record.AsyncLoad(use);
  // A second request during the load joins the first. Both handlers run when it finishes, which
  // makes two references.
  record.AsyncLoad(use);
  EXPECT_EQ(record.State(), AssetLoadingState::Loading);
  RunFrames(5);
  // Three even steps, which fits the two dependencies plus the model itself.
  EXPECT_THAT(progress, ElementsAre(FloatEq(1 / 3.0F), FloatEq(2 / 3.0F), 1));
  // On a loaded record the handler runs within the call, so the count is 3 without another frame.
  record.AsyncLoad(use);
  EXPECT_EQ(record.ReferenceCount(), 3);

  record.Unload();
  record.AsyncLoad(use);
  RunFrames();
  // A blocking load takes over the one under way and serves the waiting handler at once. The
  // further frames must not call it again or take a second reference on the texture.
  record.Load();
  EXPECT_EQ(record.ReferenceCount(), 1);
  RunFrames(5);
  EXPECT_EQ(record.ReferenceCount(), 1);
  EXPECT_EQ(textures.GetAsset("bricks")->ReferenceCount(), 1);
}

TEST_F(Bundles, ADamagedBundleIsNamedAndHoldsOnToNothing) {
  // Sixty bytes cut off the end of the zip, where its directory of entries is kept, so the file
  // exists but cannot be opened.
  home.Write("package/ResEx/m_tower.aab", home.Read("package/ResEx/m_tower.aab").substr(0, 60));
  EXPECT_EQ(ResHelper::InstantiateModel("tower"), nullptr);
  EXPECT_EQ(log.Count("Load bundle error：" + home / "package/ResEx/m_tower.aab"), 1);

  // The handler fails the test if it is called at all. A failed load is reported in the log alone.
  ResHelper::AsyncInstantiateModel("tower", nullptr, {&caller, [] { ADD_FAILURE(); }});
  RunFrames(5);
  EXPECT_EQ(log.Count("加载bundle出错:m_tower.aab"), 1);
  EXPECT_EQ(models.GetAsset("tower")->State(), AssetLoadingState::Unload);
  // The failed load has given back the texture it had already claimed, so nothing keeps that
  // bundle from being unloaded.
  EXPECT_EQ(textures.GetAsset("bricks")->ReferenceCount(), 0);

  Ship("eft_smoke", {{"fire.json", "{}"}});
  Ship("dep_smoke", {{"dep_smoke.json", R"({"allMeshDeps": 3})"}});
  EXPECT_EQ(ResHelper::InstantiateEffect("smoke")->Name(), "_ErrorEffect");
  EXPECT_EQ(log.Count("eft_smoke.aab holds no usable \"smoke\""), 1);
  EXPECT_EQ(log.Count("dep_smoke.aab: dep_smoke.json"), 1);
}

TEST_F(Bundles, ScenesJoinOrReplaceOneAnother) {
  Ship("s_harbour", {{"Harbour.json", "{}"}});
  Ship("s_cave", {{"Cave.json", "{}"}});
  int completions = 0;
  const auto load = [&](const char* name, SceneMode mode) {
    // Cleared for each load, so the three expected values belong to this scene alone.
    progress.clear();
    ResHelper::LoadScene(name, noteProgress, {&caller, [&] { ++completions; }}, mode);
    RunFrames(5);
    EXPECT_THAT(progress, ElementsAre(FloatEq(0.7F), FloatEq(0.967F), 1));
    return Ref(engine::TheScene().Find(name));
  };

  const Ref<Node> harbour = load("Harbour", SceneMode::Additive);
  const Ref<Node> cave = load("Cave", SceneMode::Additive);
  EXPECT_TRUE(harbour && cave);
  EXPECT_TRUE(load("Cave", SceneMode::Single));
  // The Refs turn empty once their nodes are destroyed. The earlier Cave is gone even though a new
  // node of that name was just found.
  EXPECT_FALSE(harbour || cave);
  EXPECT_EQ(completions, 3);
}

TEST_F(Bundles, SoundsPlayOutAndLeaveAtMostTwelveSourcesIdle) {
  Ship("snd_click", {{"click.wav", Baked("Audio/button.wav")}});
  AudioAssetManager& player = AudioAssetManager::Singleton();
  const AudioAssetManager::PlayId first = player.PlaySound("Click");
  EXPECT_EQ(first, (std::int64_t{5} << 56) + 100);
  for (int i = 1; i < 15; ++i) player.PlaySound("click");
  EXPECT_TRUE(Service<engine::Audio>().IsPlaying("click"));
  // The first "Click" and the fourteen plays from the loop share one asset, whatever the case of
  // the name.
  EXPECT_EQ(player.GetAsset("click")->ReferenceCount(), 15);

  RunFor(2);
  EXPECT_EQ(player.GetAsset("click")->ReferenceCount(), 0);
  // The fifteen sources have all finished, and twelve stay for reuse while the other three are
  // dropped.
  EXPECT_EQ(engine::TheScene().Find("_audioHolder")->ChildCount(), 12);

  player.PlayBGM("click");
  RunFor(2);
  // The same clip was over within two seconds as a sound, so still hearing it here shows that
  // music repeats.
  EXPECT_TRUE(Service<engine::Audio>().IsPlaying("click"));
  player.SetMusicFlag(false);
  AudioAssetManager::SetSoundFlag(false);
  EXPECT_EQ(player.PlaySound("click"), AudioAssetManager::kNotPlayed);
  EXPECT_FALSE(Service<engine::Audio>().IsPlaying("click"));
}

}  // namespace
}  // namespace game
