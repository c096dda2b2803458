/*
 * Loads a scene in two stages: the base class brings in the bundles, then `BuildScene` loads the
 * template and creates the nodes. `OnLoadCmp` joins them, holding the waiting callbacks back until
 * the build has ended. Progress goes out through `onLoadUpdate`. Callers must use `LoadScene`, as
 * both synchronous `Load` methods only log an error.
 */
#include "resources/bundles/SceneAssetManager.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace game {
namespace {

// The shares of a scene's progress: its bundles, then its template. Building the nodes is the rest.
constexpr float kBundleShare = 0.7F;
constexpr float kTemplateShare = 0.267F;

}  // namespace

SceneAsset::SceneAsset(std::string sceneName) : BundleAsset(kSceneBundles, std::move(sceneName)) {
  // Bundles that are half loaded report 0.5 * 0.7 = 0.35 of the scene.
  asyncLoadProcess = {this, [this](float progress) { onLoadUpdate.Emit(progress * kBundleShare); }};
}

void SceneAsset::Load() { LogError("scene res sync Load error!!"); }

void SceneAsset::Unload() {
  // Stopped first, so that the coroutine cannot create nodes after the root is gone.
  engine::Routines().Stop(building);
  if (root) root->Destroy();
  root = nullptr;
  BundleAsset::Unload();
}

void SceneAsset::OnLoadCmp() {
  if (root) return BundleAsset::OnLoadCmp();
  if (!engine::Routines().IsRunning(building)) building = engine::Routines().Start(*this, BuildScene());
}

Routine SceneAsset::BuildScene() {
  const engine::Asset<Bundle> source = GetMainAsset<Bundle>();
  engine::Asset<engine::Template> scene;
  Routine loading =
      engine::Template::LoadInBackground(source->store, Name(), [&scene](const auto& loaded) { scene = loaded; });
  co_await loading;
  onLoadUpdate.Emit(kBundleShare + kTemplateShare);

  // Done only once the template's loading has ended, so the other scenes stay up until then.
  if (mode == SceneMode::Single) SceneAssetManager::Singleton().UnloadAllBut(*this);
  if (scene) root = scene->Instantiate();
  engine::BuiltIn().UnloadUnused();
  if (!engine::TheScene().Find(Name())) LogError("得到场景root失败;{}", Name());
  std::exchange(onLoadUpdate, {}).Emit(1);
  BundleAsset::OnLoadCmp();
}

std::unique_ptr<BundleAsset> SceneAssetManager::MakeRecord(std::string_view name) const {
  return std::make_unique<SceneAsset>(std::string(name));
}

void SceneAssetManager::LoadScene(std::string_view name, Handler<float> progress, Handler<> completion,
                                  SceneMode mode) {
  auto& record = static_cast<SceneAsset&>(getOrCreateResourceRefObj(name));
  // A scene whose bundles are loaded is torn down and loaded afresh, even if its nodes are still
  // being built.
  if (record.State() == AssetLoadingState::Loaded) record.Unload();
  record.mode = mode;
  record.onLoadUpdate.Add(std::move(progress));
  record.AsyncLoad({this, std::move(completion)});
}

BundleAsset* SceneAssetManager::Load(std::string_view /*name*/) {
  LogError("Load scene error,use LoadScene function!!");
  return nullptr;
}

void SceneAssetManager::UnloadAllBut(const SceneAsset& kept) {
  for (const auto& [name, record] : assets) {
    if (record.get() != &kept && record->State() == AssetLoadingState::Loaded) record->Unload();
  }
}

}  // namespace game
