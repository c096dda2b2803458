/*
 * Builds a level as a chain of zones joined by bridges, and takes it down again. Building a zone
 * creates it hidden, records it in `levels` and hangs its exit bridge on it; placing it then fits
 * its "start" joint to the "end" of the bridge that leads in. That bridge comes from the zone
 * before, through `birthList`, so sub-levels have to be built in ascending order.
 * `curLoadLevelIndex` runs ahead of `curLevelIndex`, because the next zone is built while the
 * player is still in an earlier one.
 */
#include "core/events/EventDispatcher.h"
#include "core/extensions/DictionaryEx.h"
#include "core/extensions/NodeExtension.h"
#include "data/levels/LevelConfig.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/level/LevelPassTrigger.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/props/AdornManager.h"
#include "resources/pools/ResHelper.h"

namespace game {

namespace {

constexpr std::string_view kLava = "yanjiang";
constexpr Vec3 kUndergroundPosition{0, -5, 0};
constexpr std::string_view kExitBridgeName = "LevelBridge";

/// A joint of a zone or a bridge, from its origin.
Vec3 Joint(Node& piece, std::string_view name) { return piece.At(name).LocalPosition(); }

Node& MakeBridge(std::string_view model, Node& parent, std::string_view name) {
  const Ref<Node> bridge = ResHelper::CreateModel(model, kZero, &parent);
  bridge->SetName(name);
  return *bridge;
}

/// Enemies that stand in the zone's template. Those that were spawned leave at `EnemyAllDestroyToCache`.
void DestroyEnemyNode(Node& zone) {
  ForEachSpawnNode(zone, Inactive::Include, [](Node& spawn) {
    if (Enemy* placed = spawn.Get<Enemy>()) placed->DestroySelf();
  });
}

// The bridge is looked up under the zone, so one that `SetLevelPos` has moved to `pushRoot` stays
// for `DestroyBridge`. The event goes out even when `zone` is null, so spawned enemies of an
// unbuilt sub-level are still told to leave.
void DestroyLevelObj(Node* zone, int levelIndex) {
  if (zone) {
    DestroyEnemyNode(*zone);
    ResHelper::DestroyNodeNoRef(zone->Find(kExitBridgeName));
    zone->SetActive(false);
    ResHelper::DestroyNodeNoRef(zone, false);
  }
  EventDispatcher::Singleton().DispatchEvent(EventID::EnemyAllDestroyToCache, levelIndex);
}

}  // namespace

void PushGameCtr::LoadUndergroundModel(std::string_view model) {
  const std::string name(model.empty() ? kLava : model);
  // The name given below is what this test reads, so asking again for the model that already
  // stands keeps it.
  if (undergroundModel && undergroundModel->Name() == name) return;
  ResHelper::DestroyNode(undergroundModel);
  undergroundModel = ResHelper::CreateModel("LevelItem/" + name, kUndergroundPosition);
  if (undergroundModel) undergroundModel->SetName(name);
}

void PushGameCtr::LoadNextLevel() {
  LogError("loadNext level");
  // Uses the index before it advances: with zone 1 the furthest built, zone 0 is hidden and zone 2
  // is built, while zone 1 stays in view. It also happens when there is no further zone to build.
  if (Node* behind = GetPreLevelOjb(curLevelId, curLoadLevelIndex)) behind->SetActive(false);
  // With three sub-levels and index 2, 2 + 1 >= 3 ends the chain here and the index stays at 2.
  if (curLoadLevelIndex + 1 >= LevelConfig::GetSmallLevelCount(levelItem)) {
    LogError("没有下一个小关了");
    return;
  }
  ++curLoadLevelIndex;
  if (!GetLevelObj(curLevelId, curLoadLevelIndex)) LoadLevel(curLevelId, curLoadLevelIndex);
}

/// Reading a zone would cost the frame that builds it a few milliseconds, so the zones still to come in this level, and
/// those of the next when it is hand-made, are read on a loading thread meanwhile.
void PushGameCtr::FetchZonesAhead(int level, int index) const {
  std::vector<std::string> zones;
  const auto add = [&zones](const std::optional<LevelBean>& bean, int from) {
    for (int zone = from; zone < LevelConfig::GetSmallLevelCount(bean); ++zone) {
      zones.push_back("level/" + LevelConfig::getSmallLevel(bean, zone));
    }
  };
  add(levelItem, index + 1);
  add(LevelConfig::Singleton().HandMadeLevel(level + 1), 0);
  ResHelper::FetchModels(zones);
}

void PushGameCtr::LoadLevel(int level, int index) {
  Node* zone = InstanceLevel(level, index);
  if (!zone) return;
  SetLevelPos(index, *zone);
  Node* behind = GetPreLevelOjb(level, index);
  if (behind) AdornManager::Singleton().HandleAdornByRoot(behind->Find("adornRoot"));
}

/// A sub-level with its bridges, hidden until it is placed.
Node* PushGameCtr::InstanceLevel(int level, int index) {
  Node* zone = ResHelper::CreateModel("level/" + LevelConfig::getSmallLevel(levelItem, index), kZero, pushRoot.Get());
  if (zone) HandleInstanceLevel(level, index, *zone);
  return zone;
}

void PushGameCtr::HandleInstanceLevel(int level, int index, Node& zone) {
  zone.SetName(fmt::format("{} level :{} - {}", zone.Name(), level, index));
  zone.SetActive(false);
  levels[ConverLevelKey(level, index)] = zone;
  // Only the first zone needs a bridge of its own to enter by; a later one uses the exit bridge of
  // the zone before it.
  if (index == 0) BuildStartBridge(zone);
  BuildExitBridge(zone, index);
}

void PushGameCtr::BuildStartBridge(Node& zone) {
  Node& bridge = MakeBridge("level/startBridge", *pushRoot, "startBridge");
  // Puts the bridge's "end" on the zone's "start". With "start" at z = -10 and "end" at z = 6, the
  // bridge goes to -16, and -16 + 6 = -10. This relies on the zone still standing at zero under
  // `pushRoot`.
  bridge.SetLocalPosition(Joint(zone, "start") - Joint(bridge, "end"));
  birthList[0] = bridge;
}

void PushGameCtr::BuildExitBridge(Node& zone, int index) {
  const bool isLast = index + 1 == LevelConfig::GetSmallLevelCount(levelItem);
  // As a child of the zone, the bridge moves along when `SetLevelPos` places it. The last one
  // leads to no sub-level, so it goes into `endBridge` and not into `birthList`.
  Node& bridge = MakeBridge(isLast ? "level/endBridge" : "level/LevelBridge", zone, kExitBridgeName);
  bridge.SetLocalPosition(Joint(zone, "end") - Joint(bridge, "start"));
  (isLast ? endBridge : birthList[index + 1]) = bridge;
  NodeExtension::GetOrAddComponent<LevelPassTrigger>(bridge.At("gamePassCheck")).SetLevel(levelItem, index);
}

void PushGameCtr::SetLevelPos(int index, Node& zone) {
  Node* bridge = EntryBridge(index);
  // The sub-level being played anchors the chain at the world's origin; a later one is placed from
  // the bridge into it.
  if (index == curLevelIndex) {
    zone.SetPosition(kZero);
  } else if (bridge) {
    // With the bridge's "end" at z = 50 and the zone's "start" at z = -10 from its origin, the
    // zone goes to 60, which brings "start" to 50.
    zone.SetPosition(bridge->At("end").Position() - Joint(zone, "start"));
    bridge->SetParent(pushRoot.Get());  // It is the revive point, so it must outlast the zone behind it.
  }
  zone.SetActive(true);
}

Node* PushGameCtr::GetLevelObj(int level, int index) const {
  // Index -1, which `GetPreLevelOjb` asks for at sub-level 0, is harmless: for level 5 the key is
  // 49999, which no chain of up to three sub-levels uses, so the answer is null.
  return DictionaryEx::Get(levels, ConverLevelKey(level, index)).Get();
}

Node* PushGameCtr::EntryBridge(int index) const { return DictionaryEx::Get(birthList, index).Get(); }

Node* PushGameCtr::GetEndBridgeCameraPos() const { return endBridge ? endBridge->Find("winCamera") : nullptr; }

void PushGameCtr::EnableSoldier(int level, int index, bool enable) const {
  Node* zone = GetLevelObj(level, index);
  if (!zone) return;
  // Spawn points that are switched off are passed over, but an enemy that is itself hidden under
  // an active one is still switched.
  ForEachSpawnNode(*zone, Inactive::Skip, [enable](Node& spawn) {
    if (auto* enemy = spawn.GetInChildren<Enemy>(Inactive::Include)) enemy->ActiveAI(enable);
  });
}

void PushGameCtr::DestroyBridge() {
  for (auto& [index, bridge] : birthList) ResHelper::DestroyNode(bridge);
  birthList.clear();
}

void PushGameCtr::DestroySomeLevel() {
  // The remainder recovers the sub-level from the key: 50002 % 10000 = 2. The map is cleared only
  // after the loop, since it holds the zones being released.
  for (const auto& [key, zone] : levels) DestroyLevelObj(zone.Get(), key % kKeysPerLevel);
  levels.clear();
  // The end bridge hangs on the last zone and has gone with it, so the reference must not linger.
  endBridge = nullptr;
  AdornManager::Singleton().HideAdorns();
}

void PushGameCtr::DestroyLevel(int level, int index) {
  DestroyLevelObj(GetLevelObj(level, index), index);
  levels.erase(ConverLevelKey(level, index));
}

}  // namespace game
