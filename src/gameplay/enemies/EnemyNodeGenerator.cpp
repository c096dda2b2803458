/*
 * Spawns enemies from a list of nodes, spread over frames to limit the cost of making models.
 * CalculateNodeList fills the list and sets loadIndex to 0, which sets OnFrame going; each node
 * then passes through CreatEnemy and InitEnemy, which registers the enemy and counts the node. The
 * count reaching the total triggers the completion.
 */
#include "gameplay/enemies/EnemyNodeGenerator.h"

#include "core/extensions/TransformExtensionOrigin.h"
#include "engine/scene/Fields.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "resources/pools/ResHelper.h"

namespace game {
namespace {

const engine::ComponentClass<EnemyNodeGenerator> kClass("EnemyNodeGenerator");

/// The groups under a node whose name begins like this are simply there, without a birth.
constexpr std::string_view kStaticEnemy = "static";
constexpr int kMostNodesPerFrame = 50;

}  // namespace

void EnemyNodeGenerator::DeclareFields(Fields& fields) {
  fields.Add("enemyGroupList", enemyGroupList);
  fields.Add("isEnable", isEnable);
}

void EnemyNodeGenerator::Init(int levelIndex, Handler<> completion) {
  smallLevelIndex = levelIndex;
  cmp = std::move(completion);
}

void EnemyNodeGenerator::CalculateNodeList() {
  if (enemyGroupList.empty()) return;
  nodeList.clear();
  for (const Ref<Node>& group : enemyGroupList) {
    if (!group || !group->IsActiveSelf()) continue;
    const bool isBirthAnim = !group->Parent() || !group->Parent()->Name().starts_with(kStaticEnemy);
    for (Node* child : group->Children()) {
      // A node with something beneath it, such as an enemy made earlier, is passed over.
      if (child->IsActiveSelf() && child->ChildCount() == 0) nodeList.push_back({child, isBirthAnim});
    }
  }
  loadIndex = 0;
  CurLoadEnemyCount = 0;
}

void EnemyNodeGenerator::OnFrame() {
  if (loadIndex == kIdle) return;
  // Reached one frame after the last node, so the completion has run by the time the component
  // switches itself off.
  if (loadIndex >= TotalCount()) {
    loadIndex = kIdle;
    SetEnabled(false);
    return;
  }
  const int end = std::min(loadIndex + kMostNodesPerFrame, TotalCount());
  // Enemies already placed are cheap, so up to 50 are handled in a frame, but a new model ends the
  // frame's work. 120 placed ones take three frames (50, 50, 20); 120 new models take 120.
  for (bool isModelMade = false; loadIndex < end && !isModelMade; ++loadIndex) {
    isModelMade = CreatEnemy(nodeList[static_cast<std::size_t>(loadIndex)], loadIndex);
  }
}

bool EnemyNodeGenerator::CreatEnemy(const SpawnNode& enemyPos, int enemyId) {
  Node& spawnNode = *enemyPos.node;
  if (Enemy* placed = spawnNode.Get<Enemy>()) {
    InitEnemy(placed, enemyId, nullptr, enemyPos.isBirthAnim);
    return false;
  }
  const Node* model = ResHelper::CreateModel("Enemy/" + spawnNode.Name(), kZero, &spawnNode);
  InitEnemy(model ? model->Get<Enemy>() : nullptr, enemyId, &spawnNode, enemyPos.isBirthAnim);
  // Also true when no model could be made; InitEnemy counts the node even so, or the total would
  // never be reached.
  return true;
}

void EnemyNodeGenerator::InitEnemy(Enemy* enemy, int id, Node* enemyParent, bool isBirthAnim) {
  if (enemy) {
    enemy->SetEnabled(true);
    enemy->Init(id, smallLevelIndex, isEnable, isBirthAnim);
    if (enemyParent) TransformExtensionOrigin::ResetParent(enemy->node(), enemyParent);
    EnemyGenerator::Singleton().AddEnemy(smallLevelIndex, *enemy);
  }
  AddLoadCount(1);
}

void EnemyNodeGenerator::AddLoadCount(int count) {
  CurLoadEnemyCount += count;
  if (CurLoadEnemyCount >= TotalCount()) cmp();
}

}  // namespace game
