/*
 * Turns a trap on and off for visitors whose tag matches, subject to a cooldown and an optional
 * limit on openings. A contact is checked in OnTriggerEnter and ends in Open or Close, which set
 * the state and then have ShowTrap or HideTrap play clips, notify listeners and switch boxes. The
 * frame update runs the cooldown down.
 */
#include "gameplay/traps/TrapTrigger.h"

#include "core/extensions/AnimationExtension.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "gameplay/pickups/DataComponent.h"

namespace game {
namespace {

const engine::ComponentClass<TrapTrigger> kClass("TrapTrigger");

}  // namespace

void TrapTrigger::DeclareFields(Fields& fields) {
  fields.Add("trigger", trigger);
  fields.Add("triggerId", triggerId);
  fields.Add("triggerList", triggerList);
  fields.Add("triggerMaxCount", triggerMaxCount);
  fields.Add("interval", interval);
  fields.Add("autoCloseTime", autoCloseTime);
  fields.Add("isWork", isWork);
  fields.Add("isOn", isOn);
  fields.Add("trapBox", trapBox);
  fields.Add("trapBoxs", trapBoxs);
  fields.Add("trapCloseBox", trapCloseBox);
  fields.Add("trapCloseBoxs", trapCloseBoxs);
  fields.Add("onceTrapBox", onceTrapBox);
  fields.Add("onceTrapBoxs", onceTrapBoxs);
  fields.Add("ctrAnim", ctrAnim);
  fields.Add("openAnim", openAnim);
  fields.Add("closeAnim", closeAnim);
  fields.Add("openAnimName", openAnimName);
  fields.Add("closeAnimName", closeAnimName);
}

// Checks neither the cooldown, the limit nor isWork; those bind visitors only, in OnTriggerEnter.
// Code that calls this directly still restarts the cooldown and uses up an opening.
void TrapTrigger::Open() {
  isOn = true;
  curTime = interval;
  ShowTrap();
  if (remainCount > 0) --remainCount;
  if (autoCloseTime <= 0) return;
  // A new opening replaces the earlier timer, so the wait counts from the latest one.
  Tween().Cancel(timer);
  timer = Tween().Delay(*this, autoCloseTime, [this] { SwitchTrap(!isOn); });
}

void TrapTrigger::Close() {
  isOn = false;
  HideTrap();
}

void TrapTrigger::Play(bool isPlay) {
  isWork = isPlay;
  if (trigger) trigger->SetEnabled(isPlay);
}

void TrapTrigger::ShowTrap() {
  PlayAnim(ctrAnim, openAnimName);
  PlayAnim(openAnim, "on");
  openAction.Emit();
  SetTrapActive(true);
}

void TrapTrigger::HideTrap() {
  // An empty name would make PlayTrapClip fall back to the default clip, so closing skips it.
  // Opening has no such test and does use the default.
  if (!closeAnimName.empty()) PlayAnim(ctrAnim, closeAnimName);
  PlayAnim(closeAnim, "off");
  closeAction.Emit();
  SetTrapActive(false);
}

void TrapTrigger::SetTrapActive(bool active) const {
  SetObjActive(trapBox, trapBoxs, active);
  SetObjActive(trapCloseBox, trapCloseBoxs, !active);
}

void TrapTrigger::SetActiveOnceBoxs(bool active) const {
  // A single box that is already inactive is passed as null and skipped, so this call cannot wake
  // it. The list is switched either way.
  SetObjActive(onceTrapBox && onceTrapBox->IsActiveSelf() ? onceTrapBox : nullptr, onceTrapBoxs, active);
}

void TrapTrigger::PlayAnim(const Ref<engine::ClipPlayer>& player, std::string_view name, const Handler<>& endAction) {
  PlayTrapClip(player, name);
  if (player && endAction) After(GetAnimlength(name), endAction);
}

void TrapTrigger::StopAnim() const {
  if (ctrAnim) ctrAnim->Stop();
}

float TrapTrigger::GetAnimlength(std::string_view name) const {
  return AnimationExtension::GetAnimlength(ctrAnim.Get(), name);
}

void TrapTrigger::OnStart() {
  if (!ctrAnim) ctrAnim = node().Get<engine::ClipPlayer>();
  SwitchTrap(isOn);
  Play(isWork);
  // Set after SwitchTrap, because a trap that starts on goes through Open, and that opening must
  // not count against the limit.
  remainCount = triggerMaxCount;
}

void TrapTrigger::OnFrame() {
  // The cooldown stands still while the switch is not working, and stops just below zero.
  if (isWork && curTime >= 0) curTime -= Time().Delta();
}

void TrapTrigger::OnTriggerEnter(Collider& other) {
  // A spent switch ignores closing contacts too: with a limit of 1, the first visitor opens the
  // trap and the second changes nothing.
  const bool isSpent = triggerMaxCount > 0 && remainCount <= 0;
  if (!isWork || isSpent || !Accepts(other.node())) return;
  if (isOn) {
    Close();
  } else if (curTime <= 0) {
    Open();
    SetActiveOnceBoxs(false);
  }
}

bool TrapTrigger::Accepts(const Node& visitor) const {
  const auto* tags = visitor.Get<DataComponent>();
  if (!tags) return false;
  const int id = tags->GetIntData(DataComponent::kTrapTrigger);
  return id == triggerId || std::find(triggerList.begin(), triggerList.end(), id) != triggerList.end();
}

}  // namespace game
