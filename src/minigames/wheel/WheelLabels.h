#pragma once

#include <string>

#include "core/Basics.h"

namespace engine {
class CanvasText;
}

namespace game {

class WheelRules;

/// "99999", then "100.0K", and from a million "1.000M".
std::string FormatCoins(int coins);
/// The coin label `share` of the way through a count-up. It has no decimals, whatever its unit.
std::string FormatCountingCoins(int from, int to, float share);

/// The wheel's two balances and the price on its spin button.
class WheelLabels {
 public:
  explicit WheelLabels(const WheelRules& rules) : rules(rules) {}

  void DeclareFields(Fields& fields);

  /// The price in whichever currency would pay the next spin.
  void ShowPrice() const;
  void ShowPrice(bool inTickets) const;
  void RefreshCoinText() const;
  void RefreshTicketText() const;
  /// Counts both balances up, or down, from the previous ones in half a second.
  Routine UpdateRewardAmount();

  int previousGold = 0;
  int previousMoney = 0;

 private:
  const WheelRules& rules;
  Ref<engine::CanvasText> totalGoldText;
  Ref<engine::CanvasText> totalMoneyText;
  Ref<engine::CanvasText> coinsDeltaText;  ///< The price.
  Ref<Node> turnCostImage;
  Ref<Node> turnTickesImage;
};

}  // namespace game
