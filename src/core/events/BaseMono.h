#pragma once

#include <map>

#include "core/events/EventDispatcher.h"

namespace game {

/// A component that remembers its subscriptions, one for each event, so that it can drop them all at once.
class BaseMono : public Component {
 public:
  void AddEvt(int evtType, const EventAction& handler);
  void AddEvtOnce(int evtType, const EventAction& handler);
  void RemoveEvt(int evtType, const EventAction& handler);
  void RemoveAll();

 protected:
  void OnDestroy() override;

 private:
  std::map<int, EventAction> evts;
};

}  // namespace game
