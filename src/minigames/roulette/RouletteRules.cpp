#include "minigames/roulette/RouletteRules.h"

#include "data/tables/GameDataManager.h"
#include "minigames/WeightedDraw.h"

namespace game::RouletteRules {

std::vector<const t_weaponBean*> PoolAt(int level) {
  std::vector<const t_weaponBean*> pool;
  for (const t_weaponBean& weapon : GameDataManager::Instance().t_weaponContainer.list) {
    if (weapon.m_unlockLevel <= level) pool.push_back(&weapon);
  }
  return pool;
}

int Draw(std::span<const t_weaponBean* const> pool, int excludedId) {
  std::vector<int> candidates;
  std::vector<int> weights;
  for (const t_weaponBean* weapon : pool) {
    if (weapon->m_t_id == excludedId) continue;
    candidates.push_back(weapon->m_t_id);
    weights.push_back(weapon->m_weight);
  }
  return candidates.empty() ? pool.front()->m_t_id : candidates[DrawByWeight(weights)];
}

int LandingCount(std::span<const t_weaponBean* const> cells, int from, int weaponId) {
  const int cellCount = static_cast<int>(cells.size());
  for (int steps = 1; steps <= cellCount; ++steps) {
    if (cells[(from + steps + slowDonwCount) % cellCount]->m_t_id == weaponId) return steps;
  }
  return 0;
}

}  // namespace game::RouletteRules
