#pragma once

#include <numeric>
#include <span>
#include <vector>

#include "core/Basics.h"

namespace game {

inline int TotalWeight(std::span<const int> weights) { return std::accumulate(weights.begin(), weights.end(), 0); }

/// The first index at which the running total of the weights reaches `roll`, or `fallback` if it never does.
/// The bound is inclusive, so index 0 also takes the roll 0: the game's odds are tuned with that in them.
inline int IndexForRoll(std::span<const int> weights, int roll, int fallback) {
  int total = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    total += weights[i];
    if (total >= roll) return static_cast<int>(i);
  }
  return fallback;
}

/// Draws an index with a roll from 0 up to and including the total weight.
inline int DrawByWeight(std::span<const int> weights) {
  return IndexForRoll(weights, Random().Range(0, TotalWeight(weights) + 1), 0);
}

/// The same among the entries of a list, which have their weights in a member. Null if there are none.
template <class T>
const T* PickByWeight(const std::vector<const T*>& candidates, int T::*weight) {
  if (candidates.empty()) return nullptr;
  std::vector<int> weights;
  for (const T* candidate : candidates) weights.push_back(candidate->*weight);
  return candidates[DrawByWeight(weights)];
}

}  // namespace game
