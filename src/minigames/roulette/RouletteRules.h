#pragma once

#include <span>
#include <vector>

namespace game {

struct t_weaponBean;

/// Which weapon the roulette gives, and where on its ring that is.
namespace RouletteRules {

constexpr int kNoWeapon = -1;
constexpr int slowDonwCount = 6;  ///< Slow steps at the end of a spin.

/// The weapons whose unlock level has been reached, in table order.
std::vector<const t_weaponBean*> PoolAt(int level);

/// A weapon's id, by weight, from a pool that is not empty. The excluded weapon comes only when there is no other.
int Draw(std::span<const t_weaponBean* const> pool, int excludedId);

/// The fast steps from cell `from` after which the slow steps end on the weapon; 0 if no cell shows it.
int LandingCount(std::span<const t_weaponBean* const> cells, int from, int weaponId);

}  // namespace RouletteRules
}  // namespace game
