/*
 * Keeps a list of enemies for each sub-level and passes orders to a whole list at once. `Gen`
 * creates the models under their spawn nodes but does not list them; that takes a call to
 * `AddEnemy`. Group orders go through `ForEach`, which skips entries whose life is over, while
 * indexes outside the sub-levels are ignored or yield an empty list.
 */
#include "gameplay/enemies/EnemyGenerator.h"

#include "core/DebugTool.h"
#include "engine/navigation/NavAgent.h"
#include "gameplay/enemies/Enemy.h"
#include "resources/pools/ResHelper.h"

namespace game {
namespace {

constexpr float kRiseDepth = 1;
constexpr float kRiseTime = 1;

void CreateAt(Node& spawnNode, bool isBirthAnim) {
  // The spawn node's name picks the model, which becomes its child.
  const Node* model = ResHelper::CreateModel(spawnNode.Name(), kZero, &spawnNode);
  if (!model) return;
  if (!model->Has<Enemy>()) {
    LogError("Create enemy must be add with 'Enemy' component");
  } else if (isBirthAnim) {
    model->Require<engine::NavAgent>().SetEnabled(false);
  }
}

}  // namespace

void EnemyGenerator::Init() {
  Clear();
  maxEnemyCount = DebugTool::Singleton->maxEnemyCount;
}

void EnemyGenerator::Clear() {
  for (std::vector<Ref<Enemy>>& list : dict) list.clear();
}

std::vector<Ref<Enemy>>* EnemyGenerator::ListOf(int index) {
  return index >= 0 && index < kSubLevels ? &dict[static_cast<std::size_t>(index)] : nullptr;
}

std::span<const Ref<Enemy>> EnemyGenerator::Enemies(int index) const {
  if (index < 0 || index >= kSubLevels) return {};
  return dict[static_cast<std::size_t>(index)];
}

/// Passes over those that have gone back to the pool, and may be living on another sub-level by now.
template <class Visit>
void EnemyGenerator::ForEach(int index, Visit visit) const {
  // This walks the list itself, so a visitor must not add or erase entries. `HandleDeadUI`, which
  // calls `RemoveEnemey`, would not do as one.
  for (const Ref<Enemy>& enemy : Enemies(index)) {
    if (enemy && enemy->isInit && enemy->levelIndex == index) visit(*enemy);
  }
}

// `index` has to equal the enemy's `levelIndex`, because `ForEach` skips an entry where they
// differ and `RemoveEnemey` searches only the list of `levelIndex`.
void EnemyGenerator::AddEnemy(int index, Enemy& enemy) {
  if (auto* list = ListOf(index)) list->emplace_back(enemy);
}

void EnemyGenerator::RemoveEnemey(Enemy& enemy) {
  if (auto* list = ListOf(enemy.levelIndex)) std::erase(*list, Ref<Enemy>(enemy));
}

void EnemyGenerator::RemoveEnemey(int index) {
  if (auto* list = ListOf(index)) list->clear();
}

int EnemyGenerator::GetCurTotalEnemy() const {
  std::size_t total = 0;
  // Counts entries, including those that `ForEach` would pass over.
  for (const std::vector<Ref<Enemy>>& list : dict) total += list.size();
  return static_cast<int>(total);
}

void EnemyGenerator::StartAI(int index) const {
  // Wakes one sub-level and puts the others out of play; an index outside the range, such as -1,
  // puts all of them out.
  for (int each = 0; each < kSubLevels; ++each) HandleAI(each, each == index);
}

void EnemyGenerator::HandleAI(int index, bool isActive) const {
  ForEach(index, [isActive](Enemy& enemy) { enemy.ActiveAI(isActive); });
}

void EnemyGenerator::HandleSafeAreaAI(int index, bool /*isActive*/) const {
  ForEach(index, [](const Enemy& enemy) { enemy.ActiveSafeAreaAI(false); });
}

void EnemyGenerator::DoBirthAnim(int index) const {
  ForEach(index, [](Enemy& enemy) { enemy.PlayBirthAnim(); });
}

void EnemyGenerator::HandleEnemeyColliderEnable(int index, bool isEnable) const {
  ForEach(index, [isEnable](Enemy& enemy) {
    // `Init` may have hidden the node to await its birth animation, so it is shown here even when
    // `isEnable` is false.
    enemy.node().SetActive(true);
    enemy.EnableEnemy(isEnable);
  });
}

void EnemyGenerator::DestroyEnemyOnPass(int levelIndex) const {
  ForEach(levelIndex, [](Enemy& enemy) { enemy.DestroySelf(); });
}

void EnemyGenerator::Gen(Node& levelObj, bool isBirthAnim) {
  Node& enemyNode = levelObj.At("enemyNode");
  for (const Node* group : enemyNode.Children()) {
    // Only groups that are switched off themselves are filled; an active one is left alone.
    if (group->IsActiveSelf()) continue;
    for (Node* spawnNode : group->Children()) CreateAt(*spawnNode, isBirthAnim);
  }
  if (!isBirthAnim) return;
  const Vec3 rest = enemyNode.Position();
  // The models are already children, so they sink and rise with the node: from a rest height of 0
  // it starts at -1 and is back after 1 second.
  enemyNode.SetPosition(rest - kUp * kRiseDepth);
  Tween().Move(enemyNode, enemyNode, rest, kRiseTime);
}

}  // namespace game
