#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Basics.h"
#include "core/routines/CoroutineManager.h"
#include "resources/ResourceType.h"
#include "resources/bundles/Bundle.h"
#include "resources/bundles/DependciesInfo.h"

namespace game {

class AssetManager;

enum class AssetLoadingState { Unload = 0, Loading = 1, Loaded = 2 };

/// What sets one kind of bundle apart.
struct BundleKind {
  ResourceType type;
  std::string_view prefix;  ///< Of its file's name.
  bool hasDependencies;     ///< Whether a "dep_" bundle goes with it.
  /// Takes the main asset out of the bundle. Null for a kind whose main asset is the bundle itself.
  engine::Asset<void> (*loadMainAsset)(Bundle& bundle, const std::string& name);
};

/// One loadable bundle: its state, its users, and the bundles it depends on.
class BundleAsset : public Object {
 public:
  using RecordHandler = Handler<BundleAsset&>;
  using AssetHandler = Handler<const engine::Asset<void>&>;

  /// Opens a file of the update folder or else of the package, from byte `offset`. Logs a failure and gives null.
  static std::shared_ptr<Bundle> LoadBundle(std::string_view file, std::size_t offset = 0);

  BundleAsset(const BundleKind& kind, std::string name);

  /// Loads now, taking over a load that is under way. A failure is logged, and drops the waiting callbacks.
  virtual void Load();
  /// Loads over the next frames. The callback runs at once if the record is loaded, and never if the load fails.
  void AsyncLoad(RecordHandler onLoaded);
  void AsyncLoadAsset(AssetHandler onLoaded);
  /// Lets go of all that was loaded, and gives up a load that is under way.
  virtual void Unload();

  /// These count only while the record is loaded, and never below 0.
  void AddRef();
  void RemoveRef();

  const std::string& Name() const { return name; }
  AssetLoadingState State() const { return state; }
  std::int64_t ReferenceCount() const { return refCount; }
  /// All that is in the bundle; null unless loaded.
  engine::Assets* Contents() const { return bundle ? &bundle->store : nullptr; }
  /// Null unless loaded. `T` is what the kind loads, or `Bundle` for the kinds that load nothing.
  template <class T>
  engine::Asset<T> GetMainAsset() const {
    return std::static_pointer_cast<T>(mainAsset);
  }

  Handler<float> asyncLoadProcess;  ///< Hears an asynchronous load's progress, up to 1.

 protected:
  /// The record has just been loaded, or was asked for again. Runs the waiting callbacks.
  virtual void OnLoadCmp();

 private:
  void StartLoading();
  void StopLoading();
  void Finish(std::shared_ptr<const engine::ContentSource> files);
  void Abandon();
  Routine LoadOverFrames();
  DependciesInfo OpenDependencies();
  std::vector<Callback> DependencySteps(const DependciesInfo& manifest);
  BundleAsset& Depend(AssetManager& registry, std::string_view record);
  void ShareFiles(AssetManager& registry, std::string_view record);
  void ShareTexture(std::string_view materialPath, const DependciesInfo::MaterialTextureInfo& slot);
  void ReleaseDependencies();

  const BundleKind& kind;
  std::string name;
  std::string bundleName;     ///< Without suffix.
  std::string depBundleName;  ///< Likewise; empty for a kind without one.
  AssetLoadingState state = AssetLoadingState::Unload;
  std::shared_ptr<Bundle> bundle;
  std::shared_ptr<Bundle> depBundle;
  engine::Asset<void> mainAsset;
  std::int64_t refCount = 0;
  std::vector<Ref<BundleAsset>> refAssets;  ///< The records that this one counts as a user of.
  Signal<BundleAsset&> onLoadCmpCall0;
  Signal<const engine::Asset<void>&> onLoadCmpCall1;
  CoroutineId asyncCoroId = kNoCoroutine;
};

}  // namespace game
