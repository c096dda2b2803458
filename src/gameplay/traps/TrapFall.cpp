/*
 * Puts enemies that enter a falling tile's volume into their dead state, and prepares the tile's
 * collider. An enemy goes through its dead state, loses its collider and agent, and has its
 * further handling put off by the same two seconds for which downCd is held. Contacts count only
 * while the battle is running.
 */
#include "gameplay/traps/TrapFall.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/Fields.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/level/PushGameCtr.h"

namespace game {
namespace {

const engine::ComponentClass<TrapFall> kTrapFall("TrapFall");
const engine::ComponentClass<TrapFallManager> kTrapFallManager("TrapFallManager");

constexpr float kDownSeconds = 2;

}  // namespace

void TrapFall::DeclareFields(Fields& fields) { fields.Add("surface", surface); }

void TrapFall::RebuildSurface() const {
  if (surface) surface->Build();
}

void TrapFall::OnTriggerEnter(Collider& other) {
  auto* enemy = other.node().Get<Enemy>();
  if (!enemy || PushGameCtr::Singleton().state != BattleState::Running) return;
  enemy->HandleDeadState();
  enemy->downCd = kDownSeconds;
  other.SetEnabled(false);
  enemy->DisableAgent();
  // Without its collider it meets no kill volume, and would fall for ever.
  enemy->DelayHandleDeadUI(kDownSeconds);
  enemy->After(kDownSeconds, [enemy] { enemy->downCd = 0; });
}

void TrapFallManager::DeclareFields(Fields& fields) { fields.Add("col", col); }

void TrapFallManager::DisableFall() const {
  // The trigger flag goes off before the convex one, so this call does not turn a mesh concave
  // while it is still a trigger.
  if (col) col->SetTrigger(false);
  SetConvex(false);
}

void TrapFallManager::SetConvex(bool convex) const {
  // The cast yields null for a missing collider or one of another shape, and both are left alone.
  if (auto* mesh = dynamic_cast<engine::MeshCollider*>(col.Get())) mesh->SetConvex(convex);
}

}  // namespace game
