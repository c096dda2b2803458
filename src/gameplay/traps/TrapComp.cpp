/*
 * Runs a repeating clock that switches the trap's boxes on for one window in each cycle. The frame
 * update advances the time, starts the next cycle through Play, and otherwise compares the strike
 * window with what is showing. Stop halts the clock and sets it back to zero.
 */
#include "gameplay/traps/TrapComp.h"

#include "core/extensions/AnimationExtension.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

const engine::ComponentClass<TrapComp> kClass("TrapComp");

}  // namespace

void TrapComp::DeclareFields(Fields& fields) {
  fields.Add("trapBox", trapBox);
  fields.Add("trapBoxs", trapBoxs);
  fields.Add("anim", anim);
  fields.Add("interval", interval);
  fields.Add("trapTriggerTime", trapTriggerTime);
  fields.Add("trapDuration", trapDuration);
  fields.Add("isWork", isWork);
}

void TrapComp::Play() {
  isWork = true;
  curTime = 0;
  PlayAnim();
}

void TrapComp::Stop() {
  isWork = false;
  curTime = 0;
}

void TrapComp::SetTrapActive(bool active) {
  isShowingTrap = active;
  SetObjActive(trapBox, trapBoxs, active);
}

float TrapComp::TimeToStrike() const {
  if (isShowingTrap) return 0;
  // Once this cycle's strike is past, the wait runs into the next cycle. With a trigger time of 3,
  // a duration of 1 and an interval of 10, a clock at 5 gives 3 - 5 + 10 = 8.
  return trapTriggerTime - curTime + (curTime > trapTriggerTime ? Cycle() : 0);
}

void TrapComp::PlayAnim(std::string_view name, const Handler<>& endAction) {
  PlayTrapClip(anim, name);
  // Without a clip player, endAction is dropped, not called at once.
  if (anim && endAction) After(GetAnimlength(name), endAction);
}

void TrapComp::StopAnim() const {
  if (anim) anim->Stop();
}

float TrapComp::GetAnimlength(std::string_view name) const {
  return AnimationExtension::GetAnimlength(anim.Get(), name);
}

void TrapComp::OnStart() {
  if (!anim) anim = node().Get<engine::ClipPlayer>();
  PlayAnim();
}

void TrapComp::OnFrame() {
  if (!isWork) return;
  curTime += Time().Delta();
  if (curTime >= Cycle()) {
    Play();
    // With the default values the window closes at 10 + 1 = 11, which is also the cycle's length,
    // so the boxes may still be on here.
    if (isShowingTrap) HideTrap();
    return;
  }
  const bool strikes = curTime >= trapTriggerTime && curTime <= trapTriggerTime + trapDuration;
  // Switches only when the state changes, so the boxes are not set again on every frame.
  if (strikes != isShowingTrap) SetTrapActive(strikes);
}

}  // namespace game
