#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/Basics.h"
#include "resources/bundles/BundleAsset.h"

namespace game {

/// The registry of one kind of bundle: its records by name, whatever the name's case.
class AssetManager : public Object {
 public:
  /// The registry of a kind, or null while nothing has used it. The game as shipped uses none.
  static AssetManager* getResourceMgr(ResourceType type);
  static void AddResourceMgr(ResourceType type, AssetManager& registry);
  static void UnloadAllUnusedAsset();

  /// Registers itself for its kind.
  explicit AssetManager(const BundleKind& kind);

  BundleAsset& getOrCreateResourceRefObj(std::string_view name);
  /// The record, whether or not it could be loaded; null if the kind cannot be loaded at once.
  virtual BundleAsset* Load(std::string_view name);
  void AsyncLoad(std::string_view name, BundleAsset::RecordHandler onLoaded);
  void AsyncLoadAsset(std::string_view name, BundleAsset::AssetHandler onLoaded);
  void UnloadUnreferencedResources();

  // None of these makes a record.

  BundleAsset* GetAsset(std::string_view name) const;
  bool IsAssetLoaded(std::string_view name) const;
  void addRef(std::string_view name) const;
  void RemoveRef(std::string_view name) const;
  void Unload(std::string_view name) const;

 protected:
  virtual std::unique_ptr<BundleAsset> MakeRecord(std::string_view name) const;

  std::map<std::string, std::unique_ptr<BundleAsset>> assets;  ///< By lower-case name.

 private:
  const BundleKind& kind;
};

extern const BundleKind kModelBundles;    ///< Load an `engine::Template`.
extern const BundleKind kEffectBundles;   ///< Load an `engine::Template`.
extern const BundleKind kTextureBundles;  ///< Load an `engine::Texture`.
extern const BundleKind kAudioBundles;    ///< Load an `engine::AudioClip`.
extern const BundleKind kSceneBundles;
extern const BundleKind kMeshBundles;
extern const BundleKind kSpriteBundles;
extern const BundleKind kAnimationClipBundles;

template <const BundleKind& Kind>
class AssetManagerOf final : public AssetManager {
 public:
  static AssetManagerOf& Singleton() { return Service<AssetManagerOf>(); }

  AssetManagerOf() : AssetManager(Kind) {}
};

using ModelAssetManager = AssetManagerOf<kModelBundles>;
using EffectAssetManager = AssetManagerOf<kEffectBundles>;
using TextureAssetManager = AssetManagerOf<kTextureBundles>;
using MeshAssetManager = AssetManagerOf<kMeshBundles>;
using SpriteAssetManager = AssetManagerOf<kSpriteBundles>;
using AnimationClipAssetManager = AssetManagerOf<kAnimationClipBundles>;

}  // namespace game
