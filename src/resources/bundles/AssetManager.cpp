/*
 * Keeps one record per lower-cased name for a kind of bundle, and a shared map from kinds to their
 * registries. The three loading calls go through `getOrCreateResourceRefObj`, which makes a record
 * on first use; the calls that look up, count references or unload by name go through `GetAsset`
 * and make none. What differs between kinds sits in the `BundleKind` constants, up to the function
 * that gets an asset out of a bundle.
 */
#include "resources/bundles/AssetManager.h"

#include "core/extensions/StringExtension.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

namespace game {
namespace {

struct Registries {
  std::map<ResourceType, Ref<AssetManager>> resMgrMaps;
};

template <class T>
engine::Asset<void> Named(Bundle& bundle, const std::string& name) {
  return bundle.store.TryLoad<T>(name);
}

// Takes the first listed file with the clip suffix, whatever name was asked for, and loads it by
// its name without the suffix. Null if there is none.
engine::Asset<void> FirstClip(Bundle& bundle, const std::string& /*name*/) {
  constexpr std::string_view kSuffix = engine::AudioClip::kSuffix;
  for (const std::string& file : bundle.files->List("")) {
    if (file.ends_with(kSuffix)) {
      return bundle.store.Load<engine::AudioClip>(file.substr(0, file.size() - kSuffix.size()));
    }
  }
  return nullptr;
}

}  // namespace

const BundleKind kModelBundles{ResourceType::Model, "m_", true, Named<engine::Template>};
const BundleKind kEffectBundles{ResourceType::Effect, "eft_", true, Named<engine::Template>};
const BundleKind kTextureBundles{ResourceType::Texture, "t_", false, Named<engine::Texture>};
const BundleKind kAudioBundles{ResourceType::Audio, "snd_", false, FirstClip};
// This kind and the three below have no function to get an asset out.
const BundleKind kSceneBundles{ResourceType::Scene, "s_", true, nullptr};
const BundleKind kMeshBundles{ResourceType::Mesh, "ms_", false, nullptr};
const BundleKind kSpriteBundles{ResourceType::Sprite, "sp_", false, nullptr};
const BundleKind kAnimationClipBundles{ResourceType::AnimationClip, "c_", false, nullptr};

// `[]` adds an empty entry for a kind without a registry, which is why `UnloadAllUnusedAsset`
// tests each one.
AssetManager* AssetManager::getResourceMgr(ResourceType type) { return Service<Registries>().resMgrMaps[type].Get(); }

void AssetManager::AddResourceMgr(ResourceType type, AssetManager& registry) {
  Service<Registries>().resMgrMaps[type] = registry;
}

void AssetManager::UnloadAllUnusedAsset() {
  for (const auto& [type, registry] : Service<Registries>().resMgrMaps) {
    if (registry) registry->UnloadUnreferencedResources();
  }
}

// A second registry of the same kind takes the first one's place in the map.
AssetManager::AssetManager(const BundleKind& kind) : kind(kind) { AddResourceMgr(kind.type, *this); }

std::unique_ptr<BundleAsset> AssetManager::MakeRecord(std::string_view name) const {
  return std::make_unique<BundleAsset>(kind, StringExtension::toLower(name));
}

BundleAsset& AssetManager::getOrCreateResourceRefObj(std::string_view name) {
  // The record sits behind a pointer, so its address holds while the map grows and callers can
  // keep it.
  std::unique_ptr<BundleAsset>& record = assets[StringExtension::toLower(name)];
  if (!record) record = MakeRecord(name);
  return *record;
}

BundleAsset* AssetManager::Load(std::string_view name) {
  BundleAsset& record = getOrCreateResourceRefObj(name);
  record.Load();
  // Never null here, so a caller learns of a failed load only from the record itself.
  return &record;
}

void AssetManager::AsyncLoad(std::string_view name, BundleAsset::RecordHandler onLoaded) {
  getOrCreateResourceRefObj(name).AsyncLoad(std::move(onLoaded));
}

void AssetManager::AsyncLoadAsset(std::string_view name, BundleAsset::AssetHandler onLoaded) {
  getOrCreateResourceRefObj(name).AsyncLoadAsset(std::move(onLoaded));
}

void AssetManager::UnloadUnreferencedResources() {
  for (const auto& [name, record] : assets) {
    // Only the content goes: the record stays in the map, and pointers to it stay valid.
    if (record->State() == AssetLoadingState::Loaded && record->ReferenceCount() == 0) record->Unload();
  }
}

BundleAsset* AssetManager::GetAsset(std::string_view name) const {
  const auto found = assets.find(StringExtension::toLower(name));
  return found == assets.end() ? nullptr : found->second.get();
}

bool AssetManager::IsAssetLoaded(std::string_view name) const {
  const BundleAsset* record = GetAsset(name);
  return record && record->State() == AssetLoadingState::Loaded;
}

void AssetManager::addRef(std::string_view name) const {
  if (BundleAsset* record = GetAsset(name)) record->AddRef();
}

void AssetManager::RemoveRef(std::string_view name) const {
  if (BundleAsset* record = GetAsset(name)) record->RemoveRef();
}

void AssetManager::Unload(std::string_view name) const {
  // No reference count is asked for here, unlike in `UnloadUnreferencedResources`.
  if (BundleAsset* record = GetAsset(name)) record->Unload();
}

}  // namespace game
