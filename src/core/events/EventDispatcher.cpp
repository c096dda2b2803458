/*
 * Keeps two tables of handler chains by event id, one for lasting listeners and one for those that
 * fire once; a dispatch runs the lasting chain first, then the other.
 */
#include "core/events/EventDispatcher.h"

namespace game {

void EventDispatcher::AddListener(int evtType, const EventAction& handler) { Add(mEventHandlers, evtType, handler); }

void EventDispatcher::AddListenerOnce(int evtType, const EventAction& handler) {
  Add(mEventOnceHandlers, evtType, handler);
}

void EventDispatcher::RemoveListener(int evtType, const EventAction& handler) {
  for (Table* table : {&mEventHandlers, &mEventOnceHandlers}) {
    if (const auto chain = table->find(evtType); chain != table->end()) chain->second.Remove(handler);
  }
}

void EventDispatcher::RenewListener(int evtType, const EventAction& handler) {
  RemoveListener(evtType, handler);
  AddListener(evtType, handler);
}

void EventDispatcher::DispatchEvent(int evtId, const Payload& parameter) {
  if (const auto chain = mEventHandlers.find(evtId); chain != mEventHandlers.end()) {
    chain->second.Emit(evtId, parameter);
  }
  // The chain is taken out of the table before it runs, so a handler that subscribes once more for
  // this id during the call lands in a new chain and waits for the next dispatch.
  if (const auto once = mEventOnceHandlers.extract(evtId)) once.mapped().Emit(evtId, parameter);
}

void EventDispatcher::Clear() {
  mEventHandlers.clear();
  mEventOnceHandlers.clear();
}

void EventDispatcher::Add(Table& table, int evtType, const EventAction& handler) {
  Chain& chain = table[evtType];
  if (chain.Contains(handler)) {
    LogError("多次添加事件:{}", evtType);
    return;
  }
  chain.Add(handler);
}

}  // namespace game
