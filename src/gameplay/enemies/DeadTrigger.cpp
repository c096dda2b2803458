/*
 * Tells an enemy when it starts and stops touching this piece of ground; colliders whose node has
 * no `Enemy` are ignored.
 */
#include "gameplay/enemies/DeadTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "gameplay/enemies/Enemy.h"

namespace game {
namespace {

const engine::ComponentClass<DeadTrigger> kClass("DeadTrigger");
const engine::ComponentClass<FallEnemyGround> kFallEnemyGroundClass("FallEnemyGround");
const engine::ComponentClass<NoGroundTag> kNoGroundTagClass("NoGroundTag");

}  // namespace

void DeadTrigger::DeclareFields(Fields& fields) {
  fields.Add("dis", dis);
  fields.Add("groundMask", groundMask);
}

void DeadTrigger::OnCollisionEnter(Collider& other) {
  if (Enemy* enemy = other.node().Get<Enemy>()) enemy->EnterGround(node());
}

void DeadTrigger::OnCollisionExit(Collider& other) {
  // The distance and mask go along on leaving alone, since that is when the enemy has to look for
  // other ground below it.
  if (Enemy* enemy = other.node().Get<Enemy>()) enemy->LeaveGround(node(), dis, groundMask);
}

}  // namespace game
