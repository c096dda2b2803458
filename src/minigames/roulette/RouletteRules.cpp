/*
 * Decides, without state of its own, what can be drawn, what is drawn and how far the highlight
 * runs to it.
 */
#include "minigames/roulette/RouletteRules.h"

#include "core/WeightedDraw.h"
#include "data/tables/GameDataManager.h"

namespace game::RouletteRules {

std::vector<const t_weaponBean*> PoolAt(int level) {
  std::vector<const t_weaponBean*> pool;
  for (const t_weaponBean& weapon : GameDataManager::Instance().t_weaponContainer.list) {
    if (weapon.m_unlockLevel <= level) pool.push_back(&weapon);
  }
  return pool;
}

int Draw(std::span<const t_weaponBean* const> pool, int excludedId) {
  std::vector candidates(pool.begin(), pool.end());
  std::erase_if(candidates, [excludedId](const t_weaponBean* weapon) { return weapon->m_t_id == excludedId; });
  const t_weaponBean* drawn = PickByWeight(candidates, &t_weaponBean::m_weight);
  // With a pool of weapon 3 alone and 3 excluded, no candidate is left and 3 comes again; the pool
  // itself must not be empty.
  return (drawn ? drawn : pool.front())->m_t_id;
}

int LandingCount(std::span<const t_weaponBean* const> cells, int from, int weaponId) {
  const int cellCount = static_cast<int>(cells.size());
  for (int steps = 1; steps <= cellCount; ++steps) {
    // With 12 cells and a `slowDonwCount` of 5, say, going from 2 to 10 takes 3 steps, as 2 + 3 +
    // 5 = 10.
    if (cells[(from + steps + slowDonwCount) % cellCount]->m_t_id == weaponId) return steps;
  }
  return 0;
}

}  // namespace game::RouletteRules
