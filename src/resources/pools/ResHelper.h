#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Basics.h"

namespace game {

class InstanceNodeCache;

/// The one door through which the game gets models and effects, and hands them back. Instances are recycled, so one
/// comes with whatever state its last user left in it. Once the pools are warm, nothing here allocates.
namespace ResHelper {

constexpr std::string_view modelPath = "Models/";
constexpr std::string_view eftPath = "Models/Effect/";

/// Asked with the pool's key, before an instance is handed over, whether it is still wanted.
using CheckAction = Delegate<bool(std::string_view id)>;

void Init();

/// An active instance of `modelPath` + `name` at scale one, turned as its parent is; null if there is no such template.
Node* CreateModel(std::string_view name, const Vec3& pos, Node* parent = nullptr, bool isLocal = true);
/// The same for `eftPath` + `name`.
Node* CreateEft(std::string_view name, const Vec3& pos, Node* parent = nullptr, bool isLocal = true);

/// Values of `PlayEft`'s `liveTime`.
constexpr float kUntilReleased = -1;
constexpr float kUntilPlayedOut = 0;

/// An effect that goes back to its pool, or without `isCache` is destroyed, after `liveTime` seconds.
Node* PlayEft(std::string_view name, const Vec3& pos, Node* parent = nullptr, bool isLocal = true, float liveTime = 2,
              bool isCache = true);
/// The same for a row of the effect table.
Node* PlayEft(int id, const Vec3& pos, Node* parent = nullptr, bool isLocal = true, bool isCache = true);

/// Reads the templates of `modelPath` + each name on a loading thread, one after another from the next frame on, so
/// that the `CreateModel`s to come find them ready. The store keeps them at least until the next call.
void FetchModels(const std::vector<std::string>& names);

/// Hands `onComplete` an unplaced model: at once from the pool, which gives false, or else once its built-in template
/// has loaded in the background, which gives true. It is handed null if there is no such template. `check` may be
/// empty.
bool CreateModelSync(std::string_view name, CheckAction check, Handler<Node*> onComplete);

/// An instance of the built-in template at `path` that belongs to no pool, or null.
Node* InstantiateResourcesModel(std::string_view path);
/// The same, placed in the world and destroyed after `lift` seconds.
Node* PlayResourcesEffect(std::string_view path, const Vec3& pos, Node* parent, float lift);

/// Hands an instance back, to be parked or, without `isCache`, destroyed, and clears `obj`. A node that no pool made is
/// simply destroyed. Releasing twice, or releasing nothing, is harmless.
void DestroyNode(Ref<Node>& obj, bool isCache = true);
void DestroyNodeNoRef(Node* obj, bool isCache = true);
void ClearAllCache();

InstanceNodeCache& modelPools();
InstanceNodeCache& effectPools();
/// The node "_Cache_", under which instances are parked; made on first use.
Node& CacheParent();

void StopBGM();

}  // namespace ResHelper
}  // namespace game
