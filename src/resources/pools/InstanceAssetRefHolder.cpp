/*
 * Adds a reference to the bundle registry when an instance is identified and gives it back on
 * destruction, so `Identify` should run once per instance; kinds without a registry are skipped.
 */
#include "resources/pools/InstanceAssetRefHolder.h"

#include "resources/bundles/AssetManager.h"

namespace game {

void InstanceAssetRefHolder::Identify(ResourceType type, std::string key, engine::Asset<engine::Template> madeFrom) {
  resType = type;
  assetName = std::move(key);
  source = std::move(madeFrom);
  if (AssetManager* registry = AssetManager::getResourceMgr(resType)) registry->addRef(assetName);
}

void InstanceAssetRefHolder::OnDestroy() {
  if (AssetManager* registry = AssetManager::getResourceMgr(resType)) registry->RemoveRef(assetName);
}

}  // namespace game
