#pragma once

#include <vector>

#include "core/Basics.h"

namespace game {

class Enemy;

/// Turns the spawn nodes of some groups into enemies, one new model a frame. A spawn node is an active, childless child
/// of a group, named after a template under "Enemy/".
class EnemyNodeGenerator : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// `completion` is called once every spawn node has been handled.
  void Init(int levelIndex, Handler<> completion = {});

  /// Collects the spawn nodes, and begins.
  void CalculateNodeList();

  /// Counts spawn nodes as handled.
  void AddLoadCount(int count);

  std::vector<Ref<Node>> enemyGroupList;

 protected:
  bool HasBegun() const { return !nodeList.empty(); }

  bool isEnable = false;  ///< Its enemies are in play at once, without waiting for their birth.

 private:
  static constexpr int kIdle = -1;

  struct SpawnNode {
    Ref<Node> node;
    bool isBirthAnim = false;
  };

  void OnFrame() override;

  /// Tells whether that took a new model.
  bool CreatEnemy(const SpawnNode& enemyPos, int enemyId);
  void InitEnemy(Enemy* enemy, int id, Node* enemyParent, bool isBirthAnim);
  int TotalCount() const { return static_cast<int>(nodeList.size()); }

  std::vector<SpawnNode> nodeList;
  int loadIndex = kIdle;  ///< The next spawn node.
  int CurLoadEnemyCount = 0;
  int smallLevelIndex = 0;
  Handler<> cmp;
};

}  // namespace game
