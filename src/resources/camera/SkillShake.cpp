/*
 * Looks a skill up in the list that content fills and, after that row's delay, has `CameraCtr`
 * shake by it.
 */
#include "resources/camera/SkillShake.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "resources/camera/CameraCtr.h"

namespace game {

namespace {
const engine::ComponentClass<SkillShake> kClass("SkillShake");
}

void ShakeInfo::DeclareFields(Fields& fields) {
  fields.Require("skillId", skillId);
  fields.Add("shakeDelay", shakeDelay);
  fields.Add("shakeTime", shakeTime);
  fields.Add("frequency", frequency);
  fields.Add("shakeRange", shakeRange);
}

void SkillShake::DeclareFields(Fields& fields) { fields.Add("list", list); }

const ShakeInfo* SkillShake::GetItem(int skillId) const {
  // The first row wins if a skill is listed twice.
  const auto found = std::ranges::find(list, skillId, &ShakeInfo::skillId);
  return found == list.end() ? nullptr : &*found;
}

void SkillShake::ShakeSkill(int skillId) {
  const ShakeInfo* info = GetItem(skillId);
  // The delay keeps a pointer into `list`, so the list must not change until it has run. A skill
  // without a row leaves an earlier delay alone.
  if (info) timer = Tween().Delay(*this, info->shakeDelay, [info] { CameraCtr::Singleton->ShakeSkill(*info); });
}

}  // namespace game
