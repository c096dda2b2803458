/*
 * Kills whatever enters its trigger: an enemy gets both its death state and its death display, the
 * player only the display, and anything else passes unharmed.
 */
#include "gameplay/enemies/HandleDeadUITrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentClass.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/player/Player.h"

namespace game {
namespace {

const engine::ComponentClass<HandleDeadUITrigger> kClass("HandleDeadUITrigger");

}  // namespace

void HandleDeadUITrigger::OnTriggerEnter(Collider& other) {
  if (Enemy* enemy = other.node().Get<Enemy>()) {
    enemy->HandleDeadState();
    enemy->HandleDeadUI();
  } else if (Player* player = other.node().Get<Player>()) {
    player->HandleDeadUI();
  }
}

}  // namespace game
