/*
 * Follows one sub-level from its spawn nodes to the player's exit. SetLevel counts the nodes and
 * subscribes to events; deaths then lower the count, and at zero KillAllMonster opens the bridge.
 * When the player enters the box, the trigger reports a small or big pass, and after a small one
 * it also starts generating the next zone's enemies. PushGameCtr answers a small pass by moving
 * its index on and raising BirthEnemy, which the next zone's trigger picks up.
 */
#include "gameplay/level/LevelPassTrigger.h"

#include "core/events/EventDispatcher.h"
#include "core/extensions/TransformExtensionOrigin.h"
#include "data/levels/LevelConfig.h"
#include "data/progress/GameData.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "gameplay/enemies/EnemyGeneratorTrigger.h"
#include "gameplay/level/BridgeMono.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/player/Player.h"
#include "resources/pools/ResHelper.h"

namespace game {

namespace {

const engine::ComponentClass<LevelPassTrigger> kClass("LevelPassTrigger");

constexpr float kBirthTime = 0.5F;

// Looks in the level that PushGameCtr currently holds, so `curLevelId` must be right before a
// trigger is given its sub-level.
Node* Zone(int index) {
  const PushGameCtr& flow = PushGameCtr::Singleton();
  return flow.GetLevelObj(flow.curLevelId, index);
}

}  // namespace

// Goes exactly two levels down: container, group, spawn node. The container's own active flag is
// not looked at. With groups of 3 and 2 spawns and the second group off, `Inactive::Skip` visits 3
// nodes and `Inactive::Include` 5.
void ForEachSpawnNode(Node& zone, Inactive inactive, const Delegate<void(Node&)>& visit) {
  const auto counts = [inactive](const Node* node) { return node->IsActiveSelf() || inactive == Inactive::Include; };
  for (const std::string_view name : kEnemyNodeNames) {
    const Node* groups = zone.Find(name);
    if (!groups) continue;
    for (const Node* group : groups->Children()) {
      if (!counts(group)) continue;
      for (Node* spawn : group->Children()) {
        if (counts(spawn)) visit(*spawn);
      }
    }
  }
}

void LevelPassTrigger::DeclareFields(Fields& fields) {
  fields.Add("startDoor", startDoor);
  fields.Add("endDoor", endDoor);
  fields.Add("levelGold", levelGold);
}

void LevelPassTrigger::OnWake() { box = node().Require<Collider>(); }

void LevelPassTrigger::OnEnable() { box->SetEnabled(true); }

void LevelPassTrigger::OnDisable() {
  StopListening();
  Tween().CancelOn(node());
}

void LevelPassTrigger::SetLevel(const std::optional<LevelBean>& levelConfig, int smallIndex) {
  bigLevel = levelConfig;
  smallLevelIndex = smallIndex;
  // These flags are cleared before CalculateTotal, because that can start a generation whose
  // callback sets `isAllLoad`.
  isBirthed = false;
  isAllLoad = false;
  // The first zone gets no BirthEnemy from a pass before it, so a player who is already running
  // counts as the request.
  isNotifBirthed = smallIndex == 0 && Player::Singleton->IsStart();
  for (BridgePiece* piece : std::array<BridgePiece*, 3>{startDoor.Get(), endDoor.Get(), levelGold.Get()}) {
    if (piece) piece->levelIndex = smallIndex;
  }
  CalculateTotal();

  EventDispatcher& events = EventDispatcher::Singleton();
  events.RenewListener(EventLevelID::SmallLevelPass, {this, &LevelPassTrigger::OnSmallLevelPass});
  events.RenewListener(EventID::UpdateEnemyDead, {this, &LevelPassTrigger::OnEnemyDead});
  events.RenewListener(EventID::BirthEnemy, {this, &LevelPassTrigger::OnBirthEnemyAnim});
}

void LevelPassTrigger::StopListening() {
  EventDispatcher& events = EventDispatcher::Singleton();
  events.RemoveListener(EventLevelID::SmallLevelPass, {this, &LevelPassTrigger::OnSmallLevelPass});
  events.RemoveListener(EventID::UpdateEnemyDead, {this, &LevelPassTrigger::OnEnemyDead});
  events.RemoveListener(EventID::BirthEnemy, {this, &LevelPassTrigger::OnBirthEnemyAnim});
}

// The zone must already be loaded, as it is used here without a null check. Only active spawn
// nodes enter the total, and `minLoadCount` drops to 0, so from here on AddLoadCount meets its
// threshold with any count from 0 up.
void LevelPassTrigger::CalculateTotal() {
  const Ref<Node> zone = Zone(smallLevelIndex);
  enemyNode = zone->Find("enemyNode");
  CurLoadEnemyCount = 0;
  minLoadCount = 0;
  totalEnemyCount = 0;
  ForEachSpawnNode(*zone, Inactive::Skip, [this](Node& /*spawn*/) { ++totalEnemyCount; });
  remainEnemyCount = totalEnemyCount;

  // Later zones are generated by the trigger before them, in NotifSmallLevelPass.
  if (smallLevelIndex == 0) GenLevelEnemys(0);
  for (auto* ambush : zone->GetAllInChildren<EnemyGeneratorTrigger>(Inactive::Include)) ambush->Init(smallLevelIndex);
  // Not at once: the bridge has yet to be shown, and that closes its door.
  if (totalEnemyCount == 0) After(0, [this] { NotifKillAllMonster(); });
}

// Does nothing if the level has no such zone. The callback belongs to the trigger that asked: when
// trigger 0 generates zone 1, `isAllLoad` is set on trigger 0, and the DoBirthAnim(1) in the
// callback brings the enemies in.
void LevelPassTrigger::GenLevelEnemys(int level) {
  Node* zone = Zone(level);
  if (!zone) return;
  auto& generator = zone->Require<EnemyNodeGenerator>();
  generator.Init(level, {this, [this, level] {
                           LogError("load all");
                           isAllLoad = true;
                           DoBirthAnim(level);
                         }});
  generator.CalculateNodeList();
}

void LevelPassTrigger::OnBirthEnemyAnim(int /*evtId*/, const Payload& para) {
  if (std::any_cast<int>(para) != smallLevelIndex || isNotifBirthed) return;
  isNotifBirthed = true;
  CheckDoBirthEnemy();
}

// Needs both the finished load and the request, in whichever order they come, so each of the two
// paths calls it. `isBirthed` keeps later calls from playing the animation again.
void LevelPassTrigger::CheckDoBirthEnemy() {
  if (!isAllLoad || !isNotifBirthed || isBirthed) return;
  isBirthed = true;
  if (enemyNode) DoBirthAnim(smallLevelIndex);
}

void LevelPassTrigger::DoBirthAnim(int level) {
  EnemyGenerator::Singleton().DoBirthAnim(level);
  // The current sub-level is read when the delay ends, not when it starts, so a pass within that
  // half second is taken into account.
  After(kBirthTime, [level] {
    EnemyGenerator::Singleton().HandleEnemeyColliderEnable(level, level == PushGameCtr::Singleton().CurrentSubLevel());
  });
}

// Ignores deaths from other zones, and those in this zone while the player is in another
// sub-level. With 3 enemies the count runs 2, 1, 0, and the third death sends the notice.
void LevelPassTrigger::OnEnemyDead(int /*evtId*/, const Payload& para) {
  const int index = std::any_cast<int>(para);
  if (!bigLevel || index != smallLevelIndex || index != PushGameCtr::Singleton().CurrentSubLevel()) return;
  GameData::Singleton().AddValue(EventID::DataOneGameKillMonster, 1);
  if (--remainEnemyCount <= 0) NotifKillAllMonster();
}

void LevelPassTrigger::NotifKillAllMonster() const {
  LogError("清怪完成，通知打开通关门：{}count:{} / {}", smallLevelIndex, remainEnemyCount, totalEnemyCount);
  // Switched on directly, so the coins do not depend on their own listener being registered yet.
  // The exit door is left to its listener.
  if (levelGold) levelGold->node().SetActive(true);
  EventDispatcher::Singleton().DispatchEvent(EventLevelID::KillAllMonster, smallLevelIndex);
}

void LevelPassTrigger::OnTriggerEnter(Collider& other) {
  const Player* player = other.node().Get<Player>();
  if (!player || !player->IsStart()) return;
  // Off before anything is reported, so walking in again cannot report a second pass. OnEnable
  // turns it back on.
  box->SetEnabled(false);
  if (!bigLevel) {
    LogError("level config is not exist");
  } else if (smallLevelIndex + 1 < LevelConfig::GetSmallLevelCount(bigLevel)) {
    NotifSmallLevelPass();
  } else {
    NotifBigLevelPass();
  }
}

void LevelPassTrigger::NotifBigLevelPass() const {
  EventDispatcher::Singleton().DispatchEvent(EventLevelID::BigLevelPass, smallLevelIndex);
}

// Shuts the exit door behind the player and opens the far one. The event goes out before
// generation starts, so that PushGameCtr can move to the next sub-level first.
void LevelPassTrigger::NotifSmallLevelPass() {
  if (endDoor) endDoor->node().SetActive(true);
  if (startDoor) startDoor->node().SetActive(false);
  EventDispatcher::Singleton().DispatchEvent(EventLevelID::SmallLevelPass, smallLevelIndex);
  GenLevelEnemys(smallLevelIndex + 1);
}

// A pass also silences the triggers before it: when sub-level 1 is passed, triggers 0 and 1 stop
// listening and trigger 2 goes on.
void LevelPassTrigger::OnSmallLevelPass(int /*evtId*/, const Payload& para) {
  if (std::any_cast<int>(para) >= smallLevelIndex) StopListening();
}

void LevelPassTrigger::CreatEnemy(Node& enemyPos, int enemyId) {
  // Holds the spawn node by reference and tests it again on arrival; if the model or the node is
  // gone by then, no enemy is set up.
  const auto adopt = [this, enemyId, spawn = Ref<Node>(enemyPos)](Node* model) {
    if (Enemy* enemy = model && spawn ? model->Get<Enemy>() : nullptr) InitEnemy(*enemy, enemyId, *spawn);
  };
  // A node that already carries an Enemy is adopted in place; otherwise its name selects the model
  // to create.
  if (enemyPos.Has<Enemy>()) {
    adopt(&enemyPos);
  } else {
    ResHelper::CreateModelSync(enemyPos.Name(), nullptr, {this, adopt});
  }
}

void LevelPassTrigger::AddLoadCount(int count) {
  CurLoadEnemyCount += count;
  if (CurLoadEnemyCount >= minLoadCount) CheckDoBirthEnemy();
}

void LevelPassTrigger::InitEnemy(Enemy& enemy, int id, Node& parent) {
  AddLoadCount(1);
  // An enemy adopted in place is its own spawn node and cannot become its own parent.
  if (&enemy.node() != &parent) TransformExtensionOrigin::ResetParent(enemy.node(), &parent);
  enemy.SetEnabled(true);
  enemy.Init(id, smallLevelIndex, false, false);
  EnemyGenerator::Singleton().AddEnemy(smallLevelIndex, enemy);
}

}  // namespace game
