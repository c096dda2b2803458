/*
 * Keeps a stack of switched-off nodes for each key. `PushItem` and `PopItem` are the two ends of a
 * loan: a popped node is no longer known here until it is pushed again. The stacks hold a `Ref` to
 * each node, since a parked node can be destroyed from elsewhere, and so entries are tested before
 * use.
 */
#include "resources/pools/InstanceNodeCache.h"

#include <algorithm>

#include "core/extensions/StringExtension.h"

namespace game {
namespace {

constexpr Vec3 kFarAway{50000, 50000, 50000};

void DestroyIfAlive(const Ref<Node>& item) {
  if (item) item->Destroy();
}

}  // namespace

bool IgnoreCase::operator()(std::string_view a, std::string_view b) const {
  const auto lower = [](char c) { return StringExtension::toLower(c); };
  return std::ranges::lexicographical_compare(a, b, {}, lower, lower);
}

void InstanceNodeCache::PushItem(Node& item, std::string_view resName) {
  auto found = itemDict.find(resName);
  if (found == itemDict.end()) found = itemDict.emplace(resName, Stack()).first;
  Stack& stack = found->second;
  // A node released twice is parked once, or two callers could be given the same one.
  if (std::ranges::count(stack, Ref(&item)) > 0) return;

  const int cap = GetNodeMaxCount(resName);
  // With the default cap, the 201st node under a key is destroyed rather than parked.
  if (std::ssize(stack) >= cap) {
    LogError("destroy item;{} cache list count:{} max:{}", item.Name(), stack.size(), cap);
    item.Destroy();
    return;
  }
  item.SetActive(false);
  item.SetPosition(kFarAway);
  stack.emplace_back(item);
}

Node* InstanceNodeCache::PopItem(std::string_view key) {
  const auto found = itemDict.find(key);
  if (found == itemDict.end() || found->second.empty()) return nullptr;
  Node* item = found->second.back().Get();
  found->second.pop_back();
  // A dead entry is dropped and the search ends there, even if live ones lie below; `Create` then
  // makes a new instance.
  if (!item || item->IsDoomed()) return nullptr;

  if (!item->IsActiveSelf()) {
    item->SetPosition(kZero);
    item->SetActive(true);
  }
  return item;
}

void InstanceNodeCache::DestroyExistItem(Node& item, std::string_view resName) {
  // The entry goes first, so that no reference to a destroyed node stays in the stack.
  if (const auto found = itemDict.find(resName); found != itemDict.end()) std::erase(found->second, Ref(&item));
  item.Destroy();
}

int InstanceNodeCache::GetCurCount(std::string_view resName) const {
  const auto found = itemDict.find(resName);
  return found == itemDict.end() ? 0 : static_cast<int>(found->second.size());
}

int InstanceNodeCache::GetNodeMaxCount(std::string_view resName) const {
  const auto found = maxCountDict.find(resName);
  return found == maxCountDict.end() ? maxCount : found->second;
}

void InstanceNodeCache::cleanAll() {
  for (const auto& [key, stack] : itemDict) std::ranges::for_each(stack, DestroyIfAlive);
  itemDict.clear();
  ResetMaxCount();
}

void InstanceNodeCache::clearSomeObj() {
  constexpr std::size_t kShare = 5;
  for (auto& [key, stack] : itemDict) {
    // Of 12 nodes 12 / 5 + 1 = 3 go, newest first. The minimum matters for an empty stack, where
    // the sum gives 1 but there is nothing to pop.
    for (std::size_t count = std::min(stack.size() / kShare + 1, stack.size()); count > 0; --count) {
      DestroyIfAlive(stack.back());
      stack.pop_back();
    }
  }
}

void InstanceNodeCache::clearSomeHeroObj() {
  constexpr int kCallsPerSweep = 4;
  // Runs 1, 2, 3, 0, so the sweep comes on the fourth call.
  clearHeroFlag = (clearHeroFlag + 1) % kCallsPerSweep;
  if (clearHeroFlag != 0) return;
  for (auto& [key, stack] : itemDict) {
    if (stack.size() != 1) continue;
    if (stack[0] && StringExtension::toLower(stack[0]->Name()).find("hero") != std::string::npos) stack[0]->Destroy();
    stack.clear();
  }
}

}  // namespace game
