/*
 * Stores the handlers that the trigger callbacks call; each Init replaces all three, an omitted
 * one with an empty handler.
 */
#include "gameplay/traps/TriggerAgent.h"

#include "engine/scene/ComponentClass.h"

namespace game {
namespace {

const engine::ComponentClass<TriggerAgent> kClass("TriggerAgent");

}  // namespace

void TriggerAgent::Init(const Action& enterACT, const Action& stayACT, const Action& exitACT) {
  onEnter = enterACT;
  OnStay = stayACT;
  OnExit = exitACT;
}

}  // namespace game
