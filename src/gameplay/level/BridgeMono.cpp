/*
 * Puts a bridge's doors, coins and pickups back to their starting state when the bridge is
 * enabled, and lets single pieces react to KillAllMonster. A piece compares the event's int with
 * its own `levelIndex`, which LevelPassTrigger::SetLevel writes, so the pieces of other sub-levels
 * stay as they are.
 */
#include "gameplay/level/BridgeMono.h"

#include "core/events/EventDispatcher.h"
#include "engine/scene/Fields.h"
#include "gameplay/pickups/PlayerAddProp.h"

namespace game {

namespace {

const engine::ComponentClass<BridgeMono> kClass("BridgeMono");
const engine::ComponentClass<StartDoorMono> kStartDoorClass("StartDoorMono");
const engine::ComponentClass<EndDoorMono> kEndDoorClass("EndDoorMono");
const engine::ComponentClass<LevelGoldMono> kLevelGoldClass("LevelGoldMono");

}  // namespace

void BridgePiece::DeclareFields(Fields& fields) { fields.Add("levelIndex", levelIndex); }

void BridgePiece::SetActiveOnKillAll(bool active) {
  activeOnKillAll = active;
  EventDispatcher::Singleton().AddListener(EventLevelID::KillAllMonster, {this, &BridgePiece::OnKillAllMonster});
}

void BridgePiece::OnKillAllMonster(int /*evtId*/, const Payload& para) {
  if (std::any_cast<int>(para) == levelIndex) node().SetActive(activeOnKillAll);
}

void BridgeMono::DeclareFields(Fields& fields) {
  fields.Add("doorStart", doorStart);
  fields.Add("doorEnd", doorEnd);
  fields.Add("levelGoldMono", levelGoldMono);
}

// Takes in switched-off props as well, since Reset has to turn those back on.
void BridgeMono::OnWake() {
  for (PlayerAddProp* prop : node().GetAllInChildren<PlayerAddProp>(Inactive::Include)) propList.emplace_back(prop);
}

// Shows the exit door again, so a KillAllMonster handled before this runs would have its effect
// undone.
void BridgeMono::Reset() const {
  if (levelGoldMono) levelGoldMono->node().SetActive(false);
  for (const Ref<PlayerAddProp>& prop : propList) prop->node().SetActive(true);
  if (doorStart) doorStart->node().SetActive(false);
  if (doorEnd) doorEnd->node().SetActive(true);
}

}  // namespace game
