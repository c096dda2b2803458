/*
 * Switches a hit volume on and off by means of a single timer, which first waits out the skill's
 * delay and then the volume's life. `EnableCollider` is where both phases meet, and hiding goes
 * through it too.
 */
#include "gameplay/enemies/EnemyBullet.h"

#include "core/extensions/TransformExtensionOrigin.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Fields.h"
#include "gameplay/weapons/SkillInfo.h"
#include "resources/pools/ResHelper.h"

namespace game {
namespace {

const engine::ComponentClass<EnemyBullet> kClass("EnemyBullet");

}  // namespace

void EnemyBullet::DeclareFields(Fields& fields) {
  fields.Add("attackType", attackType);
  fields.Add("col", col);
  fields.Add("isAttackWeapon", isAttackWeapon);
}

void EnemyBullet::Init(const SkillInfo& info, int triggerId) {
  liveTime = info.liveTime;
  skillId = triggerId;
  Tween().Disarm(timer);
  if (info.delay > 0) {
    timer = After(info.delay, [this] { EnableCollider(true); });
  } else {
    EnableCollider(true);
  }
}

void EnemyBullet::InitInfo(const SkillInfo& info, int triggerId) {
  liveTime = info.liveTime;
  skillId = triggerId;
  // A collider named in the fields wins, then one found on the node; a mesh collider is added only
  // if both are lacking.
  if (!col) col = node().Get<Collider>();
  if (!col) col = node().Add<engine::MeshCollider>();
}

void EnemyBullet::EnableCollider(bool able) {
  if (col) col->SetEnabled(able);
  node().SetActive(able);
  // Drops whichever wait is pending. With a delay of 0.5 and a life of 2 the volume hides at 2.5;
  // with a life of 0 no timer hides it.
  Tween().Disarm(timer);
  if (able && liveTime > 0) timer = After(liveTime, [this] { Hide(); });
}

void EnemyBullet::Hide() { EnableCollider(false); }

void EnemyBullet::SetParent(Node* parent) const { TransformExtensionOrigin::ResetParent(node(), parent); }

void EnemyBullet::StartMove(const Vec3& pos) {
  node().SetPosition(pos);
  Show();
  isStart = true;
}

void EnemyBullet::TryDestroySelf() {
  Hide();
  if (!isAttackWeapon) ResHelper::DestroyNodeNoRef(&node());
}

}  // namespace game
