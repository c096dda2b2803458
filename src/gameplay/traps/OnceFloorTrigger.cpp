/*
 * Takes a tile through one fall. The player's touch starts the shake and two timers: Drop hands
 * the body over to physics after delayFall, and Vanish deactivates the node 5 seconds after the
 * touch. A GameContinue event runs Reset, which restores the recorded pose and lets the tile be
 * triggered again.
 */
#include "gameplay/traps/OnceFloorTrigger.h"

#include "core/events/EventDispatcher.h"
#include "core/extensions/NodeExtension.h"
#include "engine/scene/Fields.h"
#include "gameplay/player/Player.h"

namespace game {
namespace {

const engine::ComponentClass<OnceFloorTrigger> kClass("OnceFloorTrigger");

constexpr float kDropSpeed = 10;
constexpr float kSecondsUntilGone = 5;

}  // namespace

void OnceFloorTrigger::DeclareFields(Fields& fields) {
  fields.Add("delayFall", delayFall);
  fields.Add("time", time);
  fields.Add("dis", dis);
  fields.Add("count", count);
  fields.Add("trapFall", trapFall);
}

void OnceFloorTrigger::OnStart() {
  if (trapFall) trapFall->node().SetActive(false);
  // The resting pose is recorded before anything moves the tile, since both the shake and Reset
  // work from it.
  originPos = node().LocalPosition();
  originRotation = node().LocalRotation();
  // A mesh collider is added only when the tile has no collider at all; with one of another kind,
  // col stays null and the convex switches are skipped.
  col = node().Has<Collider>() ? node().Get<engine::MeshCollider>() : &node().Add<engine::MeshCollider>();
  if (col) col->SetConvex(true);
  body = NodeExtension::GetOrAddComponent<engine::Body>(node());
  body->SetKinematic(true);
  EventDispatcher::Singleton().AddListener(EventID::GameContinue, {this, &OnceFloorTrigger::OnGameContinue});
}

void OnceFloorTrigger::OnCollisionEnter(Collider& other) {
  if (!isReadyDown && other.node().Has<Player>()) StartFall();
}

void OnceFloorTrigger::StartFall() {
  isReadyDown = true;
  node().SetLocalPosition(originPos);
  // By default two shakes of 0.3 seconds end at 0.6, before the drop at 0.8. A longer shake would
  // still be setting the height while the tile falls.
  Tween().MoveLocalY(*this, node(), originPos.y + dis, time).SetEase(Ease::Shake).SetLoops(count);
  After(delayFall, [this] { Drop(); });
  After(kSecondsUntilGone, [this] { Vanish(); });
}

void OnceFloorTrigger::Drop() {
  if (trapFall) trapFall->node().SetActive(true);
  // The body has to stop being kinematic before the push, so that physics acts on the velocity
  // added.
  SetFalling(true);
  body->AddVelocity(-kUp * kDropSpeed);
}

void OnceFloorTrigger::Vanish() {
  SetFalling(false);
  node().SetActive(false);
}

void OnceFloorTrigger::Reset() {
  // The shake is cancelled before the pose is restored, or it would move the tile off its place
  // again.
  Tween().CancelOn(node());
  SetFalling(false);
  node().SetLocalPosition(originPos);
  node().SetLocalRotation(originRotation);
  isReadyDown = false;
  if (trapFall) trapFall->node().SetActive(false);
  node().SetActive(true);
}

void OnceFloorTrigger::SetFalling(bool falling) const {
  body->SetKinematic(!falling);
  if (col) col->SetConvex(falling);
}

}  // namespace game
