#pragma once

#include "engine/base/EnumNames.h"

namespace game {

/// What a piece of the wheel pays: `Gem4` a skin or a motion, `Money` tickets, and the rest coins, each under an icon
/// of its own.
enum class RewardEnum { None = 0, Gold = 1, Life = 2, Energy = 3, Gem1 = 4, Gem2 = 5, Gem3 = 6, Gem4 = 7, Money = 8 };

constexpr auto EnumNames(RewardEnum /*tag*/) {
  using enum RewardEnum;
  return std::to_array<engine::EnumName<RewardEnum>>({
      {"None", None},
      {"Gold", Gold},
      {"Life", Life},
      {"Energy", Energy},
      {"Gem1", Gem1},
      {"Gem2", Gem2},
      {"Gem3", Gem3},
      {"Gem4", Gem4},
      {"Money", Money},
  });
}

}  // namespace game
