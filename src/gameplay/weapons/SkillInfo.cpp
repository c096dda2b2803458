/*
 * Names the fields of both structs so that the scene can fill them, and derives the template path
 * of a volume.
 */
#include "gameplay/weapons/SkillInfo.h"

#include "engine/scene/Fields.h"
#include "gameplay/weapons/Bullet.h"

namespace game {

void BulletInfo::DeclareFields(Fields& fields) {
  fields.Add("name", name);
  fields.Add("startPos", startPos);
  fields.Add("isLocal", isLocal);
  fields.Add("delay", delay);
  // Has to follow `name`, from which it is made: "a" gives "Bullet/a".
  model = "Bullet/" + name;
}

void SkillInfo::DeclareFields(Fields& fields) {
  fields.Require("skillId", skillId);
  fields.Add("bullet", bullet);
  fields.Add("bInfo", bInfo);
  fields.Add("bulletList", bulletList);
  fields.Add("delay", delay);
  fields.Add("liveTime", liveTime);
  fields.Add("bulletCount", bulletCount);
}

}  // namespace game
