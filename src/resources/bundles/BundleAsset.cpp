/*
 * Carries one bundle record from unloaded to loaded and back, at once through `Load` or over
 * several frames through `LoadOverFrames`. Both ways open the "dep_" bundle, run the steps its
 * manifest calls for, then open the record's own bundle and hand its files to `Finish`, which sets
 * the state and runs the waiting callbacks. The record's bundle falls back on `depBundle`, so its
 * content finds what the steps mounted there. `refAssets` holds the records to release when a load
 * is given up or undone.
 */
#include "resources/bundles/BundleAsset.h"

#include <algorithm>
#include <future>

#include "core/extensions/StringExtension.h"
#include "engine/host/Zip.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "resources/bundles/AssetManager.h"
#include "resources/bundles/IOTools.h"

namespace game {
namespace {

using Files = std::shared_ptr<const engine::ContentSource>;

std::string FileName(std::string_view bundleName) { return fmt::format("{}{}", bundleName, IOTools::abSuffix); }

// A file in the update folder hides the package's file of the same name.
std::string PathOf(std::string_view file) {
  return IOTools::IsResInUpdateDir(file) ? IOTools::getUpdateResPath(file) : IOTools::GetPackageResPath(file);
}

/// What `unpack` gives, or null if the file is missing or damaged.
template <class Unpack>
Files OrNull(Unpack unpack) try {
  return unpack();
} catch (const engine::ContentError& error) {
  LogError("{}", error.what());
  return nullptr;
}

Files Open(std::string_view file, std::size_t offset = 0) {
  const std::string path = PathOf(file);
  Files files = OrNull([&] { return engine::OpenZip(path, offset); });
  if (!files) LogError("Load bundle error：{}", path.empty() ? file : path);
  return files;
}

}  // namespace

std::shared_ptr<Bundle> BundleAsset::LoadBundle(std::string_view file, std::size_t offset) {
  Files files = Open(file, offset);
  return files ? std::make_shared<Bundle>(std::move(files)) : nullptr;
}

BundleAsset::BundleAsset(const BundleKind& kind, std::string name) : kind(kind), name(std::move(name)) {
  // `this->name` is needed, as the parameter has been moved from. It keeps its case for finding
  // the main asset, while file names use the lower-case stem: with prefix "p/", "Hero" gives
  // "p/hero" and "dep_hero".
  const std::string stem = StringExtension::toLower(this->name);
  bundleName = std::string(kind.prefix) + stem;
  if (kind.hasDependencies) depBundleName = "dep_" + stem;
}

void BundleAsset::Load() {
  if (state == AssetLoadingState::Loaded) return;
  StopLoading();
  for (const Callback& step : DependencySteps(OpenDependencies())) step();
  Finish(Open(FileName(bundleName)));
}

void BundleAsset::AsyncLoad(RecordHandler onLoaded) {
  onLoadCmpCall0.Add(std::move(onLoaded));
  StartLoading();
}

void BundleAsset::AsyncLoadAsset(AssetHandler onLoaded) {
  onLoadCmpCall1.Add(std::move(onLoaded));
  StartLoading();
}

void BundleAsset::StartLoading() {
  // While a load is under way neither branch applies, and the new callback waits with the others.
  if (state == AssetLoadingState::Loaded) {
    OnLoadCmp();
  } else if (state == AssetLoadingState::Unload) {
    asyncCoroId = CoroutineManager::Singleton().AddCoroutine(*this, LoadOverFrames());
  }
}

// Leaves `state` at Loading; its callers, `Load` and `Unload`, go on to set it.
void BundleAsset::StopLoading() {
  if (state != AssetLoadingState::Loading) return;
  CoroutineManager::Singleton().RemoveCoroutine(std::exchange(asyncCoroId, kNoCoroutine));
  ReleaseDependencies();
}

Routine BundleAsset::LoadOverFrames() {
  state = AssetLoadingState::Loading;
  const DependciesInfo manifest = OpenDependencies();
  // The extra 1 is the record's own bundle: with a `depCount` of 3 and as many steps, progress
  // goes 0.25, 0.5, 0.75, 1. If the manifest counts too few, `std::min` holds it at 1.
  const float total = static_cast<float>(std::max(manifest.depCount, 0)) + 1;
  float done = 0;
  for (const Callback& step : DependencySteps(manifest)) {
    step();
    co_await Wait::NextFrame();
    asyncLoadProcess(std::min(1.0F, ++done / total));
  }

  // However fast the disk is, the bundle arrives on the next frame: the same play gives the same game.
  std::future<Files> request = std::async(std::launch::async, engine::OpenZip, PathOf(FileName(bundleName)), 0);
  co_await Wait::NextFrame();
  // `get` waits if the thread is still opening the file, and rethrows its ContentError here, where
  // `OrNull` logs it.
  Files files = OrNull([&request] { return request.get(); });
  if (files) {
    asyncLoadProcess(std::min(1.0F, ++done / total));
  } else {
    LogError("加载bundle出错:{}", FileName(bundleName));
  }
  // Whoever heard of the progress may have taken the load over.
  if (state == AssetLoadingState::Loading) Finish(std::move(files));
}

void BundleAsset::Finish(Files files) {
  if (!files) return Abandon();
  bundle = std::make_shared<Bundle>(std::move(files), depBundle);
  mainAsset = kind.loadMainAsset ? kind.loadMainAsset(*bundle, name) : bundle;
  if (!mainAsset) LogError("{} holds no usable \"{}\"", FileName(bundleName), name);
  // Set before the callbacks run, since `AddRef` counts only in this state. A record without a
  // usable main asset is loaded too, and its callbacks get null.
  state = AssetLoadingState::Loaded;
  OnLoadCmp();
}

void BundleAsset::OnLoadCmp() {
  // Each list is emptied before it runs, so a callback runs once even if one of them asks for the
  // record again and brings control back here.
  std::exchange(onLoadCmpCall0, {}).Emit(*this);
  std::exchange(onLoadCmpCall1, {}).Emit(mainAsset);
}

void BundleAsset::Unload() {
  // Must come first: once `Abandon` has set Unload, `StopLoading` would return early and leave the
  // coroutine running.
  StopLoading();
  Abandon();
}

void BundleAsset::Abandon() {
  onLoadCmpCall0.Clear();
  onLoadCmpCall1.Clear();
  mainAsset = nullptr;
  bundle = nullptr;
  ReleaseDependencies();
  refCount = 0;
  state = AssetLoadingState::Unload;
}

void BundleAsset::AddRef() {
  if (state == AssetLoadingState::Loaded) ++refCount;
}

void BundleAsset::RemoveRef() {
  if (refCount > 0) --refCount;
}

/// Opens the "dep_" bundle and reads its manifest. Without either, the record depends on nothing.
DependciesInfo BundleAsset::OpenDependencies() try {
  depBundle = depBundleName.empty() ? nullptr : LoadBundle(FileName(depBundleName));
  const std::optional<engine::Content> manifest =
      depBundle ? depBundle->store.ReadContent(depBundleName) : std::nullopt;
  return manifest ? engine::ReadAs<DependciesInfo>(*manifest) : DependciesInfo();
} catch (const engine::ContentError& error) {
  // If only the manifest is damaged, `depBundle` stays open and the record's bundle still falls
  // back on it.
  LogError("{}: {}", FileName(depBundleName), error.what());
  return {};
}

/// One step for each record that has to be loaded.
std::vector<Callback> BundleAsset::DependencySteps(const DependciesInfo& manifest) {
  // The steps copy the names they need, as the manifest that `Load` passes is a temporary.
  std::vector<Callback> steps;
  const auto share = [&]<class Registry>(std::type_identity<Registry>, const std::vector<std::string>& records) {
    for (const std::string& record : records) {
      steps.emplace_back([this, record] { ShareFiles(Registry::Singleton(), record); });
    }
  };

  share(std::type_identity<SpriteAssetManager>(), manifest.allSpriteDeps);
  for (const auto& entry : manifest.allMatDepInfos) {
    for (const auto& slot : entry.matTexInfos) {
      steps.emplace_back([this, path = entry.material, slot] { ShareTexture(path, slot); });
    }
  }
  share(std::type_identity<MeshAssetManager>(), manifest.allMeshDeps);
  share(std::type_identity<AnimationClipAssetManager>(), manifest.allAniClipDeps);
  return steps;
}

/// Loads a record and counts as its user.
BundleAsset& BundleAsset::Depend(AssetManager& registry, std::string_view record) {
  BundleAsset& dependency = *registry.Load(record);
  // The same test as in `AddRef`, so each count taken has one entry to release; a record named
  // twice is counted and released twice.
  if (dependency.State() == AssetLoadingState::Loaded) refAssets.emplace_back(dependency);
  dependency.AddRef();
  return dependency;
}

/// Lets this bundle's content name what is in another's.
void BundleAsset::ShareFiles(AssetManager& registry, std::string_view record) {
  if (const auto shared = Depend(registry, record).GetMainAsset<Bundle>()) depBundle->store.Mount(shared->files);
}

void BundleAsset::ShareTexture(std::string_view materialPath, const DependciesInfo::MaterialTextureInfo& slot) {
  const auto texture = Depend(TextureAssetManager::Singleton(), slot.texName).GetMainAsset<engine::Texture>();
  const auto material = depBundle->store.Load<engine::Material>(materialPath);
  if (texture && material) material->texture = texture;
}

void BundleAsset::ReleaseDependencies() {
  // The list is emptied first, so a second call takes no count away again. The dependencies are
  // not unloaded here; only their counts fall.
  for (const Ref<BundleAsset>& dependency : std::exchange(refAssets, {})) dependency->RemoveRef();
  depBundle = nullptr;
}

}  // namespace game
