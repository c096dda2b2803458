/*
 * Exposes the settings of an enemy kind under their member names; `Enemy::ReadConfig` takes speed,
 * chase range, death burst and behaviour at the weapon from them.
 */
#include "gameplay/enemies/EnemyConfig.h"

#include "engine/scene/Fields.h"

namespace game {
namespace {

const engine::ComponentClass<EnemyConfig> kClass("EnemyConfig");

}  // namespace

void EnemyConfig::DeclareFields(Fields& fields) {
  fields.Add("isAIMoveBack", isAIMoveBack);
  fields.Add("slowDownSpeed", slowDownSpeed);
  fields.Add("highSpeeMonster", highSpeeMonster);
  fields.Add("dieEftName", dieEftName);
  fields.Add("hitSound", hitSound);
  fields.Add("lostTargetDistance", lostTargetDistance);
}

}  // namespace game
