/*
 * Looks up a thrust's settings by id in a list filled from the scene, returning a copy that
 * callers may alter freely.
 */
#include "gameplay/weapons/SkillDataComp.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace game {

namespace {
const engine::ComponentClass<SkillDataComp> kClass("SkillDataComp");
}

void SkillData::DeclareFields(Fields& fields) {
  fields.Require("id", id);
  fields.Add("name", name);
  fields.Add("dis", dis);
  fields.Add("speed", speed);
  fields.Add("time", time);
  fields.Add("moveDis", moveDis);
  fields.Add("bullet", bullet);
}

void SkillDataComp::DeclareFields(Fields& fields) { fields.Add("datas", datas); }

SkillData SkillDataComp::GetData(int id) const {
  const auto found = std::ranges::find(datas, id, &SkillData::id);
  // The fallback keeps the default id of 0, not the id asked for.
  return found == datas.end() ? SkillData{} : *found;
}

}  // namespace game
