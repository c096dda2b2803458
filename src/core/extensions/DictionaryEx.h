#pragma once

#include <utility>

/// Small steps over any kind of map.
namespace game::DictionaryEx {

template <class Map, class Key>
typename Map::mapped_type Get(const Map& map, const Key& key, typename Map::mapped_type defaultValue = {}) {
  const auto found = map.find(key);
  return found == map.end() ? defaultValue : found->second;
}

/// Whether it was added.
template <class Map>
bool AddIfNotExist(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  return map.try_emplace(key, std::move(value)).second;
}

/// Whether it was there.
template <class Map>
bool TryRemove(Map& map, const typename Map::key_type& key) {
  return map.erase(key) > 0;
}

/// Adds the pairs whose keys are new; with `isReplace`, overwrites the others too.
template <class Map, class Pairs>
void AddRange(Map& map, const Pairs& pairs, bool isReplace) {
  for (const auto& [key, value] : pairs) {
    if (!AddIfNotExist(map, key, value) && isReplace) map[key] = value;
  }
}

}  // namespace game::DictionaryEx
