/*
 * Passes subscriptions on to the shared dispatcher and keeps each handler by event id, since the
 * dispatcher needs the same handler back to remove it.
 */
#include "core/events/BaseMono.h"

namespace game {

void BaseMono::AddEvt(int evtType, const EventAction& handler) {
  evts[evtType] = handler;
  EventDispatcher::Singleton().AddListener(evtType, handler);
}

void BaseMono::AddEvtOnce(int evtType, const EventAction& handler) {
  evts[evtType] = handler;
  EventDispatcher::Singleton().AddListenerOnce(evtType, handler);
}

void BaseMono::RemoveEvt(int evtType, const EventAction& handler) {
  EventDispatcher::Singleton().RemoveListener(evtType, handler);
  evts.erase(evtType);
}

void BaseMono::RemoveAll() {
  // A once handler that has already fired is still in the map; removing it again finds nothing.
  for (const auto& [evtType, handler] : evts) EventDispatcher::Singleton().RemoveListener(evtType, handler);
}

void BaseMono::OnDestroy() {
  LogError("base OnDestroy");
  RemoveAll();
}

}  // namespace game
