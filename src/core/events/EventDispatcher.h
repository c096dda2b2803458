#pragma once

#include <map>

#include "core/Basics.h"
#include "core/Singleton.h"
#include "core/events/EventID.h"

namespace game {

/// `{this, &Door::OnOpen}`, where the method takes `(int evtId, const Payload& para)` or nothing.
using EventAction = Handler<int, const Payload&>;

/// The game's event bus. Handlers run in the order they subscribed, on the dispatcher's stack. One that is added or
/// removed during a dispatch counts from the next; a subscription also ends with the object that made it.
class EventDispatcher final : public SingletonTemplate<EventDispatcher> {
 public:
  /// Subscribing the same method of the same object twice is logged, and changes nothing.
  void AddListener(int evtType, const EventAction& handler);
  void AddListenerOnce(int evtType, const EventAction& handler);
  void RemoveListener(int evtType, const EventAction& handler);

  /// Removes, then adds: the handler is held once, at the end of its chain.
  void RenewListener(int evtType, const EventAction& handler);

  void DispatchEvent(int evtId, const Payload& parameter = {});
  void Clear();

 private:
  using Chain = Signal<int, const Payload&>;
  using Table = std::map<int, Chain>;

  static void Add(Table& table, int evtType, const EventAction& handler);

  Table mEventHandlers;
  Table mEventOnceHandlers;
};

}  // namespace game
