#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/Basics.h"
#include "core/Singleton.h"

namespace game {

class Enemy;

/// The register of the enemies of each sub-level. An enemy leaves it by dying; one that is released stays listed until
/// `Clear`. An index that names no sub-level is ignored everywhere.
class EnemyGenerator final : public SingletonTemplate<EnemyGenerator> {
 public:
  void Init();
  void Clear();

  void AddEnemy(int index, Enemy& enemy);
  void RemoveEnemey(Enemy& enemy);
  void RemoveEnemey(int index);
  std::span<const Ref<Enemy>> Enemies(int index) const;
  int GetCurTotalEnemy() const;
  bool IsMaxEnemyCount() const { return GetCurTotalEnemy() > maxEnemyCount; }

  /// Wakes the brains of one sub-level, and switches off all others.
  void StartAI(int index) const;
  void HandleAI(int index, bool isActive) const;
  void HandleSafeAreaAI(int index, bool isActive) const;
  void DoBirthAnim(int index) const;
  /// Shows a sub-level's enemies, in play or out of it.
  void HandleEnemeyColliderEnable(int index, bool isEnable) const;
  /// Releases those that the player has left behind. They do not count as kills.
  void DestroyEnemyOnPass(int levelIndex) const;

  /// Fills the switched-off groups under a zone's "enemyNode" with models; with `isBirthAnim` they rise from the floor.
  static void Gen(Node& levelObj, bool isBirthAnim);

 private:
  static constexpr int kSubLevels = 3;

  std::vector<Ref<Enemy>>* ListOf(int index);
  template <class Visit>
  void ForEach(int index, Visit visit) const;

  std::array<std::vector<Ref<Enemy>>, kSubLevels> dict;
  int maxEnemyCount = 200;
};

}  // namespace game
