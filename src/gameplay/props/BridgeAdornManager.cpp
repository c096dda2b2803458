/*
 * Each time the bridge is enabled, destroys the model it spawned before and creates the one named
 * by the current level's row, as a child of its own node. Nothing is spawned when no row is found
 * or the row names no model.
 */
#include "gameplay/props/BridgeAdornManager.h"

#include "data/tables/GameDataManager.h"
#include "engine/scene/ComponentClass.h"
#include "gameplay/level/PushGameCtr.h"
#include "resources/pools/ResHelper.h"

namespace game {
namespace {

const engine::ComponentClass<BridgeAdornManager> kClass("BridgeAdornManager");

}  // namespace

const t_levelBean* BridgeAdornManager::GetLevelBean(int level) {
  const auto& levels = GameDataManager::Instance().t_levelContainer;
  const t_levelBean* row = levels.GetBean(level);
  return row ? row : levels.GetBean(GetRandomLevel());
}

int BridgeAdornManager::GetRandomLevel() {
  // The number is used as a row id and not as an index, so a draw finds a row only where ids count
  // up from 1 without gaps.
  return Random().Range(1, static_cast<int>(GameDataManager::Instance().t_levelContainer.list.size()));
}

void BridgeAdornManager::OnEnable() {
  ResHelper::DestroyNode(obj);
  const t_levelBean* row = GetLevelBean(PushGameCtr::Singleton().curLevelId);
  if (row && !IsNone(row->m_bridgeAdornModel)) {
    obj = ResHelper::CreateModel("Adorn/" + row->m_bridgeAdornModel, kZero, &node());
  }
}

}  // namespace game
