#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace game {

/// A small map that keeps its keys in the order they were first added, which is the order they are saved in.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  const Value* Find(const Key& key) const {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    return found == entries.end() ? nullptr : &found->second;
  }

  Value Get(const Key& key, Value defaultValue) const {
    const Value* value = Find(key);
    return value ? *value : defaultValue;
  }

  /// A key that is already there keeps its place.
  void Set(Key key, Value value) {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    if (found == entries.end()) {
      entries.emplace_back(std::move(key), std::move(value));
    } else {
      found->second = std::move(value);
    }
  }

  void Remove(const Key& key) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; });
  }

  bool empty() const { return entries.empty(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  std::vector<Entry> entries;
};

using IntMap = OrderedMap<int, int>;

}  // namespace game
