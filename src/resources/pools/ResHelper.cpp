/*
 * Lends out models and effects from two pools and takes them back. `Create` pops a parked instance
 * or, failing that, clones the template, and `CloneAndTag` marks the clone with its kind and key.
 * `Release` reads that tag to find the pool and stack to return it to, so the key must be spelled
 * alike on both ways, save for case. Pools, cache node and pending loads live in one `Pools`
 * service.
 */
#include "resources/pools/ResHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "core/extensions/NodeExtension.h"
#include "core/extensions/TransformExtensionOrigin.h"
#include "core/routines/CoroutineManager.h"
#include "data/tables/GameDataManager.h"
#include "engine/host/AssetStore.h"
#include "engine/scene/Template.h"
#include "resources/pools/InstanceAssetRefHolder.h"
#include "resources/pools/InstanceNodeCache.h"
#include "resources/sound/AudioHelper.h"

namespace game::ResHelper {
namespace {

using engine::Asset;
using engine::AssetStore;
using engine::Template;

constexpr int kMaxParkedModels = 400;

using TemplateHandler = Handler<const Asset<Template>&>;

// An `Object`, so that the load handlers and background routines below can be tied to it.
struct Pools : Object {
  InstanceNodeCache models;
  InstanceNodeCache effects;
  Ref<Node> parent;
  std::map<std::string, std::vector<TemplateHandler>> loading;  ///< Who waits for which built-in template.
  // Holding these handles is what keeps the templates from `FetchModels` at hand.
  std::vector<Asset<Template>> fetched;
};

// Whatever is not a model maps to the effects, so `Release` sorts out other kinds before it asks.
InstanceNodeCache& PoolOf(ResourceType type) { return type == ResourceType::Model ? modelPools() : effectPools(); }

/// A pool's key, put together on the stack.
class PoolKey {
 public:
  PoolKey(std::string_view folder, std::string_view name) {
    text.append(folder);
    text.append(name);
  }

  // The view points into `text`, so it is good only while the key lives; a temporary lasts until
  // the call it is passed to returns.
  operator std::string_view() const { return {text.data(), text.size()}; }

 private:
  fmt::memory_buffer text;
};

Node* CloneAndTag(const Asset<Template>& source, std::string_view key, ResourceType type) {
  Node* instance = source->Instantiate();
  if (instance) instance->Add<InstanceAssetRefHolder>().Identify(type, std::string(key), source);
  return instance;
}

Node* CreateResObj(std::string_view key, ResourceType type) {
  const std::string storeKey = fmt::format("{}{}{}", AssetStore::kKeyRoot, key, AssetStore::kTemplateSuffix);
  // The store wants root and suffix, but the tag gets the bare key, as that is what `Create` looks
  // for in the pool.
  const Asset<Template> source = Service<AssetStore>().Load(storeKey);
  if (source) return CloneAndTag(source, key, type);
  LogWarning("{}", storeKey);
  Fault("{} cannot be made", key);
  return nullptr;
}

void MarkTaken(Node& instance) {
  NodeExtension::GetOrAddComponent<InstanceAssetRefHolder>(instance).isDestroy = false;
  // The last user may have left another scale on a parked instance.
  instance.SetLocalScale(kOne);
}

void InitShowObj(Node& instance, const Vec3& pos, Node* parent, bool isLocal) {
  // The parent comes before the position, as a local position is measured from it. Without one,
  // the instance keeps its present parent, which for a parked one is the cache node.
  if (parent) {
    instance.SetParent(parent);
    instance.SetLocalRotation(kNoRotation);
  }
  MarkTaken(instance);
  if (isLocal) {
    instance.SetLocalPosition(pos);
  } else {
    instance.SetPosition(pos);
  }
  instance.SetActive(true);
}

Node* Create(std::string_view key, ResourceType type, const Vec3& pos, Node* parent, bool isLocal) {
  Node* instance = PoolOf(type).PopItem(key);
  if (!instance) instance = CreateResObj(key, type);
  if (instance) InitShowObj(*instance, pos, parent, isLocal);
  return instance;
}

/// Returns whether a pool took the instance.
bool Release(Node* instance, bool isCache) {
  if (!instance) return false;
  auto* tag = instance->Get<InstanceAssetRefHolder>();
  // An untagged instance belongs to no pool, so it is destroyed. The result is false, and
  // `DestroyNode` then leaves the caller's reference as it is.
  if (!tag) {
    instance->Destroy();
    return false;
  }
  tag->isDestroy = true;
  // Otherwise the timer of an effect released early could end its next use.
  Tween().Disarm(tag->endTimer);
  if (tag->resType != ResourceType::Model && tag->resType != ResourceType::Effect) return false;

  // Off first: on its way out it must neither come to life under its new parent nor show there for a frame.
  instance->SetActive(false);
  TransformExtensionOrigin::ResetParent(*instance, &CacheParent());
  if (isCache) {
    PoolOf(tag->resType).PushItem(*instance, tag->assetName);
  } else {
    PoolOf(tag->resType).DestroyExistItem(*instance, tag->assetName);
  }
  // Also true if the pool destroyed the instance, so that `DestroyNode` clears the caller's
  // reference either way.
  return true;
}

/// A whole crowd asks for its template in one frame, and shares one load.
void LoadResoucesAsync(const std::string& path, Delegate<void(const Asset<Template>&)> onLoaded) {
  Pools& pools = Service<Pools>();
  std::vector<TemplateHandler>& waiting = pools.loading[path];
  waiting.emplace_back(&pools, std::move(onLoaded));
  // Someone before us has started the load: of 30 requests for one path, the first loads and the
  // other 29 just wait.
  if (waiting.size() > 1) return;

  const auto tellAll = [&pools, path](const Asset<Template>& source) {
    // The list is emptied before the handlers run. A handler that asks for the same path thus
    // starts a new load, and does not add to the list being walked.
    for (const TemplateHandler& handler : std::exchange(pools.loading[path], {})) handler(source);
  };
  CoroutineManager::Singleton().AddCoroutine(pools, Template::LoadInBackground(engine::BuiltIn(), path, tellAll));
}

Node* CloneLoadedModel(const Asset<Template>& source, std::string_view key) {
  LogError("nameStart:{}", key);
  Node* instance = CloneAndTag(source, key, ResourceType::Model);
  LogError("name end:{}", key);
  if (instance) TransformExtensionOrigin::resetLocal(*instance);
  return instance;
}

}  // namespace

InstanceNodeCache& modelPools() { return Service<Pools>().models; }

InstanceNodeCache& effectPools() { return Service<Pools>().effects; }

// Made on first use, and again if the old one is gone.
Node& CacheParent() {
  Ref<Node>& parent = Service<Pools>().parent;
  if (!parent) parent = Node::Create("_Cache_");
  return *parent;
}

void Init() {
  CacheParent();
  // Effects keep the pool's default cap.
  modelPools().maxCount = kMaxParkedModels;
}

Node* CreateModel(std::string_view name, const Vec3& pos, Node* parent, bool isLocal) {
  return Create(PoolKey(modelPath, name), ResourceType::Model, pos, parent, isLocal);
}

Node* CreateEft(std::string_view name, const Vec3& pos, Node* parent, bool isLocal) {
  return Create(PoolKey(eftPath, name), ResourceType::Effect, pos, parent, isLocal);
}

Node* PlayEft(std::string_view name, const Vec3& pos, Node* parent, bool isLocal, float liveTime, bool isCache) {
  Node* effect = CreateEft(name, pos, parent, isLocal);
  if (!effect) return nullptr;
  // A time in this range stands for the effect's own length, which is measured here. If the time
  // is then not above zero, no timer is set, and the effect stays until someone releases it.
  if (liveTime > kUntilReleased && liveTime <= kUntilPlayedOut) {
    liveTime = TransformExtensionOrigin::ParticleSystemLength(*effect);
  }
  if (liveTime > 0) {
    auto& tag = effect->Require<InstanceAssetRefHolder>();
    // Kept in the tag, where `Release` finds and disarms it if the effect goes back sooner.
    tag.endTimer = Tween().Delay(tag, liveTime, [effect, isCache] { Release(effect, isCache); });
  }
  return effect;
}

Node* PlayEft(int id, const Vec3& pos, Node* parent, bool isLocal, bool isCache) {
  const t_eftBean* row = GameDataManager::Instance().t_eftContainer.GetBean(id);
  return row ? PlayEft(row->m_name, pos, parent, isLocal, row->m_time, isCache) : nullptr;
}

// Returns true if the caller has to wait for a load. False means that it is settled already: a
// parked instance was handed over, or `check` turned it down and it was released.
bool CreateModelSync(std::string_view name, CheckAction check, Handler<Node*> onComplete) {
  const PoolKey key(modelPath, name);
  if (Node* parked = modelPools().PopItem(key)) {
    MarkTaken(*parked);
    if (!check || check(key)) {
      onComplete(parked);
    } else {
      DestroyNodeNoRef(parked);
    }
    return false;
  }

  // The load can outlast `key`, so the handler needs a string of its own. `check` runs only once
  // the template is there, and a failed load hands over null.
  const std::string path(key);
  const auto handOver = [path, check = std::move(check),
                         onComplete = std::move(onComplete)](const Asset<Template>& source) {
    // An instance that nobody is left to take would stand in the scene for good.
    if (onComplete && (!check || check(path))) onComplete(source ? CloneLoadedModel(source, path) : nullptr);
  };
  LoadResoucesAsync(path, handOver);
  return true;
}

void FetchModels(const std::vector<std::string>& names) {
  Pools& pools = Service<Pools>();
  // Each call lets go of the batch before it.
  pools.fetched.clear();
  std::vector<std::string> paths;
  for (const std::string& name : names) paths.emplace_back(PoolKey(modelPath, name));
  const auto keep = [&pools](Asset<Template> source) {
    if (source) pools.fetched.push_back(std::move(source));
  };
  CoroutineManager::Singleton().AddCoroutine(pools, Template::ReadAhead(engine::BuiltIn(), std::move(paths), keep));
}

// Goes round the pools and adds no tag.
Node* InstantiateResourcesModel(std::string_view path) {
  Node* instance = engine::Instantiate(path);
  if (!instance) LogError("load res error:{}", path);
  return instance;
}

Node* PlayResourcesEffect(std::string_view path, const Vec3& pos, Node* parent, float lift) {
  Node* effect = InstantiateResourcesModel(path);
  if (!effect) return nullptr;
  // A negative `lift` counts as 0.
  effect->DestroyAfter(std::max(0.0F, lift));
  effect->SetPosition(pos);
  if (parent) {
    effect->SetRotation(parent->Rotation());
    effect->SetParent(parent);
  }
  return effect;
}

void DestroyNode(Ref<Node>& obj, bool isCache) {
  if (Release(obj.Get(), isCache)) obj = nullptr;
}

void DestroyNodeNoRef(Node* obj, bool isCache) { Release(obj, isCache); }

// Reaches only what is parked; instances on loan stay in use and can still be released later.
void ClearAllCache() {
  modelPools().cleanAll();
  effectPools().cleanAll();
}

void StopBGM() { AudioHelper::Singleton().StopBGM(); }

}  // namespace game::ResHelper
