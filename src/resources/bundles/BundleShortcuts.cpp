/*
 * Turns record names into usable assets and nodes by passing requests to the registries of models,
 * effects, textures, scenes and sounds. Model and effect instances come from the pools first, and
 * a registry is asked to load only when the pool has none. The asynchronous path puts the caller's
 * check right before handing a node over, as interest may have ended during the load.
 */
#include "resources/bundles/BundleShortcuts.h"

#include "core/extensions/TransformExtensionOrigin.h"
#include "engine/scene/Template.h"
#include "engine/ui/draw/Sprite.h"
#include "resources/bundles/AudioAssetManager.h"
#include "resources/bundles/IOTools.h"
#include "resources/pools/InstanceNodeCache.h"

namespace game::ResHelper {
namespace {

using engine::Asset;
using engine::Template;

Node* PopAtScaleOne(InstanceNodeCache& pool, std::string_view name) {
  Node* instance = pool.PopItem(name);
  if (instance) instance->SetLocalScale(kOne);
  return instance;
}

Node* Clone(const Asset<Template>& source) { return source ? source->Instantiate() : nullptr; }

Node* RefuseEmptyName(std::string_view operation) {
  LogError("{} Name is Null..", operation);
  return &Node::Create("");
}

}  // namespace

Asset<Template> LoadModel(std::string_view name) {
  return ModelAssetManager::Singleton().Load(name)->GetMainAsset<Template>();
}

void AsyncLoadModel(std::string_view name, Handler<const Asset<Template>&> onLoaded) {
  ModelAssetManager& models = ModelAssetManager::Singleton();
  // The registry hands over untyped assets; the cast is unchecked and relies on the model kind
  // loading a Template.
  models.AsyncLoadAsset(name, {&models, [onLoaded = std::move(onLoaded)](const Asset<void>& asset) {
                                 onLoaded(std::static_pointer_cast<Template>(asset));
                               }});
}

Node* InstantiateModel(std::string_view name) {
  if (name.empty()) return RefuseEmptyName("InstantiateModel");
  Node* parked = PopAtScaleOne(modelPools(), name);
  return parked ? parked : Clone(LoadModel(name));
}

void AsyncInstantiateModel(std::string_view name, CheckAction check, Handler<Node*> onComplete) {
  // Owns a copy of the name, as the view may no longer be valid when the load completes. Without a
  // check the answer is yes.
  const auto isWanted = [check = std::move(check), id = std::string(name)] { return !check || check(id); };
  if (Node* parked = PopAtScaleOne(modelPools(), name)) {
    if (isWanted()) return onComplete(parked);
    // A refused instance goes back under the name it was taken by.
    return modelPools().PushItem(*parked, name);
  }

  const auto handOver = [isWanted, onComplete = std::move(onComplete)](const Asset<Template>& source) {
    if (!onComplete || !isWanted()) return;
    Node* instance = Clone(source);
    if (instance) TransformExtensionOrigin::resetLocal(*instance);
    onComplete(instance);
  };
  AsyncLoadModel(name, {&ModelAssetManager::Singleton(), handOver});
}

Asset<Template> LoadEffect(std::string_view name) {
  if (Asset<Template> effect = EffectAssetManager::Singleton().Load(name)->GetMainAsset<Template>()) return effect;
  return std::make_shared<Template>(engine::Content::Parse(R"({"name": "_ErrorEffect"})", name, engine::BuiltIn()));
}

Node* InstantiateEffect(std::string_view name, Node* parent) {
  if (name.empty()) return RefuseEmptyName("InstantiateEffect");
  Node* effect = effectPools().PopItem(name);
  if (!effect) effect = Clone(LoadEffect(name));
  if (!effect) return nullptr;
  if (parent) effect->SetParent(parent);
  // Set after the parent, so the effect ends at local scale one beneath it.
  effect->SetLocalScale(kOne);
  return effect;
}

Node* InstantiateEffect(std::string_view name, const Vec3& pos, bool isLocal, Node* parent) {
  Node* effect = InstantiateEffect(name, parent);
  if (!effect) return nullptr;
  if (isLocal) {
    effect->SetLocalPosition(pos);
  } else {
    effect->SetPosition(pos);
  }
  // Only this overload activates the effect; the other leaves its active state alone.
  effect->SetActive(true);
  return effect;
}

Asset<engine::Sprite> LoadTexture(std::string_view name) {
  const BundleAsset& record = *TextureAssetManager::Singleton().Load(name);
  // Read from the bundle's store under the record's name, as the main asset of this kind is a
  // Texture, not a Sprite. A failed load has no contents.
  return record.Contents() ? record.Contents()->TryLoad<engine::Sprite>(record.Name()) : nullptr;
}

void LoadScene(std::string_view name, Handler<float> progress, Handler<> completion, SceneMode mode) {
  SceneAssetManager::Singleton().LoadScene(name, std::move(progress), std::move(completion), mode);
}

void LoadCommon() {
  // Only the files are kept, shared with the built-in content, where each chain of `Bundle`
  // fallbacks ends. Without the bundle, `CacheParent` still runs.
  if (const auto common = BundleAsset::LoadBundle(fmt::format("common{}", IOTools::abSuffix))) {
    engine::BuiltIn().Mount(common->files);
  }
  CacheParent();
}

void PlaySound(std::string_view name) { AudioAssetManager::Singleton().PlaySound(name); }

void PlayBGM(std::string_view name) { AudioAssetManager::Singleton().PlayBGM(name); }

}  // namespace game::ResHelper
