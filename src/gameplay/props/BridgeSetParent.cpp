/*
 * Reparents what lands on the bridge so that it is carried along, and undoes this when contact
 * ends. Entering records the home parent in dict, and leaving acts only on bodies that have such a
 * record.
 */
#include "gameplay/props/BridgeSetParent.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentClass.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/player/Player.h"
#include "resources/pools/ResHelper.h"

namespace game {
namespace {

const engine::ComponentClass<BridgeSetParent> kClass("BridgeSetParent");

}  // namespace

void BridgeSetParent::OnCollisionEnter(Collider& other) {
  Node& body = other.node();
  if (auto* enemy = body.Get<Enemy>(); enemy && !enemy->IsDead()) {
    Remember(body, enemy->originParent);
    // The record is already made at this point, so leaving still drops the entry and clears the
    // enemy's bridge flag, though its parent was never changed here.
    if (enemy->isInXifu) return;
    body.SetParent(&node());
    enemy->SetIsOnBridge(true);
  } else if (const auto* player = body.Get<Player>()) {
    Remember(body, player->originParent);
    body.SetParent(&node());
  }
}

void BridgeSetParent::OnCollisionExit(Collider& other) {
  Node& body = other.node();
  const auto rider = Find(body);
  if (rider == dict.end()) return;
  const Ref<Node> home = rider->home;
  // Erased before the early return below, or a rider who crossed to another bridge would stay
  // recorded here. The home is copied out first because erasing ends the entry it is read from.
  dict.erase(rider);

  // One who has stepped across to another bridge is that bridge's rider now.
  const Node* carrier = body.Parent();
  if (carrier && carrier != &node() && carrier->Has<BridgeSetParent>()) return;

  auto* enemy = body.Get<Enemy>();
  if (enemy) enemy->SetIsOnBridge(false);
  if (!home) {
    ResHelper::DestroyNodeNoRef(&body);
  } else if (!enemy || !enemy->isInXifu) {  // The blower gives its catch back by itself.
    body.SetParent(home.Get());
    body.SetLocalScale(kOne);
  }
}

std::vector<BridgeSetParent::Rider>::iterator BridgeSetParent::Find(Node& body) {
  return std::find_if(dict.begin(), dict.end(), [&body](const Rider& rider) { return rider.body == body; });
}

void BridgeSetParent::Remember(Node& body, const Ref<Node>& home) {
  // Repeated contact by the same body keeps the first record, so one exit is enough to clear it.
  if (Find(body) == dict.end()) dict.push_back({body, home});
}

}  // namespace game
