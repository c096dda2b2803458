/*
 * Springs an ambush on the first entry into its collider, then leaves the base class to spawn the
 * groups over the following frames.
 */
#include "gameplay/enemies/EnemyGeneratorTrigger.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/ComponentClass.h"

namespace game {
namespace {

const engine::ComponentClass<EnemyGeneratorTrigger> kClass("EnemyGeneratorTrigger");

}  // namespace

void EnemyGeneratorTrigger::OnStart() {
  if (enemyGroupList.empty()) node().SetActive(false);
  col = node().Get<Collider>();
  if (!col) col = node().Add<engine::CapsuleCollider>();
  col->SetTrigger(true);
  isEnable = true;
}

void EnemyGeneratorTrigger::OnTriggerEnter(Collider& /*other*/) {
  // An entry that comes before OnStart has set the collider is ignored.
  if (HasBegun() || !col) return;
  CalculateNodeList();
  col->SetEnabled(false);
}

}  // namespace game
