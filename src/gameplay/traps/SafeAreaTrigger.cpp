/*
 * While the player touches this node, keeps a target node level with the player along x and hands
 * that target to the player. The collision callbacks switch the following on and off, and the
 * frame update does the moving. On leaving, the player gets a null target.
 */
#include "gameplay/traps/SafeAreaTrigger.h"

#include "core/extensions/TransformExtensionOrigin.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "gameplay/player/Player.h"

namespace game {
namespace {

const engine::ComponentClass<SafeAreaTrigger> kClass("SafeAreaTrigger");

}  // namespace

void SafeAreaTrigger::DeclareFields(Fields& fields) { fields.Add("safeAreaTarget", safeAreaTarget); }

void SafeAreaTrigger::OnStart() {
  if (!safeAreaTarget) safeAreaTarget = node().Find("safeAreaTarget");
}

void SafeAreaTrigger::OnFrame() {
  if (!isFollow || !safeAreaTarget) return;
  // The player singleton is read without a check, which relies on isFollow being set only by a
  // contact with a Player.
  TransformExtensionOrigin::setX(*safeAreaTarget, Player::Singleton->node().Position().x);
}

void SafeAreaTrigger::OnCollisionEnter(Collider& other) {
  LogError("safe area triggeer");
  auto* player = other.node().Get<Player>();
  if (!player) return;
  isFollow = true;
  player->SetSafeAreaTarget(safeAreaTarget.Get(), true);
}

void SafeAreaTrigger::OnCollisionExit(Collider& other) {
  auto* player = other.node().Get<Player>();
  if (!player) return;
  isFollow = false;
  player->SetSafeAreaTarget(nullptr, false);
}

}  // namespace game
