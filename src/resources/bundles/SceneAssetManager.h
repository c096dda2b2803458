#pragma once

#include "core/Basics.h"
#include "resources/bundles/AssetManager.h"

namespace game {

/// Whether a scene replaces the others that came from bundles, or joins them.
enum class SceneMode { Single = 0, Additive = 1 };

/// A bundle that holds one template, named as the scene is, which stands at the top of the scene while it is loaded.
class SceneAsset final : public BundleAsset {
 public:
  explicit SceneAsset(std::string sceneName);

  /// Scenes load only over several frames: this logs an error.
  void Load() override;
  void Unload() override;

  SceneMode mode = SceneMode::Additive;
  Signal<float> onLoadUpdate;  ///< Hears the progress of the next load, up to 1.

 private:
  void OnLoadCmp() override;
  Routine BuildScene();

  Ref<Node> root;
  engine::RoutineId building = engine::kNoRoutine;
};

class SceneAssetManager final : public AssetManager {
 public:
  static SceneAssetManager& Singleton() { return Service<SceneAssetManager>(); }

  SceneAssetManager() : AssetManager(kSceneBundles) {}

  /// Loads a scene, afresh if it is loaded already.
  void LoadScene(std::string_view name, Handler<float> progress, Handler<> completion, SceneMode mode);
  /// Logs an error and gives null: use `LoadScene`.
  BundleAsset* Load(std::string_view name) override;
  void UnloadAllBut(const SceneAsset& kept);

 private:
  std::unique_ptr<BundleAsset> MakeRecord(std::string_view name) const override;
};

}  // namespace game
