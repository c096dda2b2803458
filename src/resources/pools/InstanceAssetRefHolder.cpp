#include "resources/pools/InstanceAssetRefHolder.h"

#include "resources/bundles/AssetManager.h"

namespace game {

void InstanceAssetRefHolder::Identify(ResourceType type, std::string key) {
  resType = type;
  assetName = std::move(key);
  if (AssetManager* registry = AssetManager::getResourceMgr(resType)) registry->addRef(assetName);
}

void InstanceAssetRefHolder::OnDestroy() {
  if (AssetManager* registry = AssetManager::getResourceMgr(resType)) registry->RemoveRef(assetName);
}

}  // namespace game
