/*
 * Runs the life of a hit volume, from arming through an optional delay to its end. Init leads to
 * HandleLive, which switches the volume on and may schedule Hide; Finish also restores the parent
 * of a volume that is not a clone. StartMove and OnEnter form a separate path, linked by isStart.
 */
#include "gameplay/weapons/Bullet.h"

#include "core/extensions/TransformExtensionOrigin.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Fields.h"
#include "gameplay/weapons/SkillInfo.h"
#include "resources/pools/ResHelper.h"

namespace game {

namespace {
const engine::ComponentClass<Bullet> kClass("Bullet");
}

void Bullet::DeclareFields(Fields& fields) {
  fields.Add("attackType", attackType);
  fields.Add("hitbackSpeed", hitbackSpeed);
  fields.Add("hitbackTime", hitbackTime);
  fields.Add("moveType", moveType);
  fields.Add("bulletMoveDis", bulletMoveDis);
  fields.Add("goOutTime", goOutTime);
  fields.Add("goBackTime", goBackTime);
  fields.Add("col", col);
}

void Bullet::Init(const SkillInfo& info, bool clone, int triggerId) {
  // Clears what an earlier arming left pending, so that an old Hide cannot cut the new life short.
  StopTimer();
  isDispose = false;
  isClone = clone;
  skillId = triggerId;
  // Recorded once only, so arming again while a motion has the volume elsewhere does not replace
  // its true parent.
  if (!isClone && !originParent) originParent = node().Parent();

  if (info.delay <= 0) {
    HandleLive(info.liveTime);
    return;
  }
  if (col) col->SetEnabled(false);
  // The life counts from the end of the delay: with a delay of 0.2 and a life of 0.5, the volume
  // comes on at 0.2 and ends at 0.7.
  After(info.delay, [this, liveTime = info.liveTime] { HandleLive(liveTime); });
}

void Bullet::HandleLive(float liveTime) {
  EnableCollider(true);
  // With a life of zero or less nothing is scheduled, and the volume stays on until Hide or Finish
  // is called.
  if (liveTime > 0) After(liveTime, [this] { Hide(); });
}

void Bullet::InitInfo(int triggerId) {
  skillId = triggerId;
  if (!col) col = node().Get<Collider>();
  if (!col) col = node().Add<engine::MeshCollider>();
}

void Bullet::EnableCollider(bool able) const {
  if (col) col->SetEnabled(able);
  node().SetActive(able);
}

void Bullet::Hide() {
  if (isDispose) return;
  EnableCollider(false);
  StopTimer();
  if (!isClone) return;
  // Marks the clone before giving it up, so that a second Hide returns early and the node is not
  // handed back twice. Init clears the mark on reuse.
  isDispose = true;
  ResHelper::DestroyNodeNoRef(&node());
}

void Bullet::Finish() {
  Hide();
  if (!isClone && node().Parent() != originParent.Get()) ResetOriginParent();
}

void Bullet::StopTimer() const { Tween().CancelOn(node()); }

void Bullet::SetParent(Node* parent) const { TransformExtensionOrigin::ResetParent(node(), parent); }

void Bullet::StartMove(const Vec3& pos) {
  isStart = true;
  node().SetPosition(pos);
  Show();
}

void Bullet::OnEnter(const Collider& collider) {
  if (!isStart) return;
  LogError("enter : {}", collider.node().Name());
  if (collider.node().Name() != "Circle") return;
  isStart = false;
  node().Destroy();
}

}  // namespace game
