/*
 * Plays the visual effect listed for a skill, at once or after its delay. HandleSkill finds the
 * entry and records position and rotation, then calls the file's Play function directly or through
 * a timer that StopEftTimer can call off.
 */
#include "gameplay/weapons/AttackEffect.h"

#include <algorithm>

#include "core/extensions/NodeExtension.h"
#include "engine/scene/Fields.h"
#include "gameplay/player/Player.h"
#include "resources/pools/EffectLifetime.h"
#include "resources/pools/ResHelper.h"

namespace game {

namespace {

const engine::ComponentClass<AttackEffect> kClass("AttackEffect");

void Play(const EffectInfo& info, const Vec3& position, const Quat& rotation) {
  Node* carrier = info.isLocal ? info.effectPos.Get() : nullptr;
  // A carried effect takes its carrier's position at the moment it plays. With a delay of 0.5, it
  // appears where effectPos is half a second after the call, while a free one appears where the
  // anchor was at the call.
  const Vec3 where = carrier ? carrier->Position() : position;
  Node* effect = ResHelper::PlayEft(info.name, where, carrier, /*isLocal=*/false, info.liveTime);
  if (!effect) return;
  NodeExtension::GetOrAddComponent<SkillEftHideOnDisappear>(*effect);
  effect->SetRotation(rotation);
}

}  // namespace

void EffectInfo::DeclareFields(Fields& fields) {
  fields.Require("skillId", skillId);
  fields.Add("name", name);
  fields.Add("delay", delay);
  fields.Add("liveTime", liveTime);
  fields.Add("effectPos", effectPos);
  fields.Add("isLocal", isLocal);
}

void AttackEffect::DeclareFields(Fields& fields) { fields.Add("list", list); }

void AttackEffect::HandleSkill(int skillId) {
  const auto found = std::ranges::find(list, skillId, &EffectInfo::skillId);
  if (found == list.end() || found->name.empty()) return;
  const EffectInfo& info = *found;
  const Vec3 position = info.effectPos ? info.effectPos->Position() : node().Position();
  // The facing is fixed here for both kinds, so turning during the delay does not change it.
  const Quat rotation = Player::Singleton->node().Rotation();
  if (info.delay <= 0) {
    Play(info, position, rotation);
  } else {
    // The closure keeps a reference into the list, so the list must not be changed while an effect
    // is waiting.
    skillEftTimer = Tween().Delay(*this, info.delay, [&info, position, rotation] { Play(info, position, rotation); });
  }
}

void AttackEffect::OnClipEvent(std::string_view name, int /*value*/) {
  if (name == "attackEft") LogError("attackEftattackEftattackEftattackEftattackEft");
}

}  // namespace game
