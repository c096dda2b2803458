#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Basics.h"

namespace game {

/// Orders texts without regard to ASCII case.
struct IgnoreCase {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

/// Parked instances by key, the newest on top. Keys ignore ASCII case.
class InstanceNodeCache {
 public:
  /// Switches the node off and parks it far away, or destroys it if its key is full.
  void PushItem(Node& item, std::string_view resName);
  /// The newest instance, switched on at the origin. Null if there is none, or if that one was destroyed meanwhile.
  Node* PopItem(std::string_view key);
  void DestroyExistItem(Node& item, std::string_view resName);

  bool contains(std::string_view key) const { return GetCurCount(key) > 0; }
  int GetCurCount(std::string_view resName) const;

  /// Gives a key a cap of its own, unless it has one.
  void SetNodeMaxCount(std::string_view resName, int count) { maxCountDict.emplace(resName, count); }
  int GetNodeMaxCount(std::string_view resName) const;
  void ResetMaxCount() { maxCountDict.clear(); }

  /// Destroys all that is parked, and forgets the keys' own caps.
  void cleanAll();
  /// Destroys a fifth of each key's instances, and one more.
  void clearSomeObj();
  /// On every fourth call, forgets each instance that is alone under its key, and destroys it if it is a hero.
  void clearSomeHeroObj();

  int maxCount = 200;  ///< The cap of a key without its own.

 private:
  using Stack = std::vector<Ref<Node>>;

  std::map<std::string, Stack, IgnoreCase> itemDict;
  std::map<std::string, int, IgnoreCase> maxCountDict;
  int clearHeroFlag = 0;
};

}  // namespace game
