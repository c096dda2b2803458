#pragma once

#include "core/Basics.h"

namespace game {

/// Pictures of coins and of a ticket that fly to the wheel's counters.
class WheelFlights final : public Object {
 public:
  void DeclareFields(Fields& fields);

  /// A burst of coins, which vanish together when the first one arrives.
  void ShowCoins();
  Routine ShowTicket(Callback onArrival);

 private:
  void BurstCoin(int index);

  Ref<Node> GoldIcons;  ///< Its children are the coins.
  Ref<Node> GoldIconPositon;
  Ref<Node> TicketIcon;
  Ref<Node> TicketIconPositon;
};

}  // namespace game
