#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/Basics.h"
#include "data/levels/LevelBean.h"

namespace game {

class EndDoorMono;
class Enemy;
class LevelGoldMono;
class StartDoorMono;

/// The children of a zone that hold its groups of spawn nodes.
constexpr std::array<std::string_view, 2> kEnemyNodeNames = {"enemyNode", "staticEnemyNode"};

/// With `Inactive::Skip`, leaves out the groups and spawn nodes that are themselves switched off.
void ForEachSpawnNode(Node& zone, Inactive inactive, const Delegate<void(Node&)>& visit);

/// The box on the bridge out of a sub-level. It brings that sub-level's enemies in, counts them out, and reports the
/// pass when the player walks into it.
class LevelPassTrigger final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// Takes charge of a sub-level that has just been built, until it is passed or the bridge is released.
  void SetLevel(const std::optional<LevelBean>& levelConfig, int smallIndex);

  int SmallLevelIndex() const { return smallLevelIndex; }
  /// Those that wait in ambush included.
  int RemainEnemyCount() const { return remainEnemyCount; }

  /// Brings in one enemy by hand, without a generator.
  void CreatEnemy(Node& enemyPos, int enemyId);
  /// Counts enemies as brought in by hand.
  void AddLoadCount(int count);

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  void StopListening();
  void CalculateTotal();
  void GenLevelEnemys(int level);
  void InitEnemy(Enemy& enemy, int id, Node& parent);
  void OnBirthEnemyAnim(int evtId, const Payload& para);
  void CheckDoBirthEnemy();
  void DoBirthAnim(int level);
  void OnEnemyDead(int evtId, const Payload& para);
  void NotifKillAllMonster() const;
  void NotifSmallLevelPass();
  void NotifBigLevelPass() const;
  void OnSmallLevelPass(int evtId, const Payload& para);

  Ref<Collider> box;
  Ref<StartDoorMono> startDoor;
  Ref<EndDoorMono> endDoor;
  Ref<LevelGoldMono> levelGold;

  std::optional<LevelBean> bigLevel;
  int smallLevelIndex = 0;
  Ref<Node> enemyNode;
  int totalEnemyCount = 1;
  int remainEnemyCount = 1;
  int CurLoadEnemyCount = 0;
  int minLoadCount = 40;        ///< So many of those must be there before any appears.
  bool isNotifBirthed = false;  ///< The enemies have been asked to appear.
  bool isAllLoad = false;       ///< They have all been made.
  bool isBirthed = false;       ///< They have appeared on that request.
};

}  // namespace game
