/*
 * Shows coins, tickets and the price of a spin as WheelRules has them. UpdateRewardAmount runs
 * both totals from the stored previous amounts to the present ones in half a second, and then
 * stores the present ones as the next start. The Refresh methods jump straight to the total and
 * leave the stored amounts alone.
 */
#include "minigames/wheel/WheelLabels.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/ui/canvas/CanvasText.h"
#include "minigames/wheel/WheelRules.h"

namespace game {
namespace {

constexpr float kCountUpTime = 0.5F;

struct CoinUnit {
  double size;
  int decimals;
  std::string_view suffix;
};

CoinUnit UnitFor(int coins) {
  if (coins < 100'000) return {1, 0, ""};
  if (coins < 1'000'000) return {1'000, 1, "K"};
  return {1'000'000, 3, "M"};
}

/// Halves go up, which the formatter would not promise.
double InUnits(int coins, double size, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(coins * scale / size) / scale;
}

int CountBetween(double from, double to, float share) { return static_cast<int>(std::floor(Lerp(from, to, share))); }

}  // namespace

// For example, 99,999 stays "99999", 150,250 becomes "150.3K" and 1,234,567 becomes "1.235M".
std::string FormatCoins(int coins) {
  const CoinUnit unit = UnitFor(coins);
  return fmt::format("{:.{}f}{}", InUnits(coins, unit.size, unit.decimals), unit.decimals, unit.suffix);
}

// The target's unit serves both ends, so the suffix stays the same throughout the count. Halfway
// from 90,000 to 150,000 lies between 90 and 150 thousands and gives "120K", with fractions
// dropped.
std::string FormatCountingCoins(int from, int to, float share) {
  const CoinUnit unit = UnitFor(to);
  const int count = CountBetween(InUnits(from, unit.size, 1), InUnits(to, unit.size, unit.decimals), share);
  return fmt::format("{}{}", count, unit.suffix);
}

void WheelLabels::DeclareFields(Fields& fields) {
  fields.Require("totalGoldText", totalGoldText);
  fields.Require("totalMoneyText", totalMoneyText);
  fields.Require("coinsDeltaText", coinsDeltaText);
  fields.Require("turnCostImage", turnCostImage);
  fields.Require("turnTickesImage", turnTickesImage);
}

void WheelLabels::ShowPrice() const { ShowPrice(rules.PaysWithTickets()); }

void WheelLabels::ShowPrice(bool inTickets) const {
  coinsDeltaText->SetText(std::to_string(inTickets ? rules.turnMoney : rules.turnCost));
  turnTickesImage->SetActive(inTickets);
  turnCostImage->SetActive(!inTickets);
}

void WheelLabels::RefreshCoinText() const { totalGoldText->SetText(FormatCoins(WheelRules::Coin())); }

void WheelLabels::RefreshTicketText() const { totalMoneyText->SetText(std::to_string(rules.Tickets())); }

Routine WheelLabels::UpdateRewardAmount() {
  float elapsed = 0;
  while (elapsed < kCountUpTime) {
    const float share = elapsed / kCountUpTime;
    // The totals are read again on each pass, so a payment or prize that comes during the count
    // moves its target.
    totalGoldText->SetText(FormatCountingCoins(previousGold, WheelRules::Coin(), share));
    totalMoneyText->SetText(std::to_string(CountBetween(previousMoney, rules.Tickets(), share)));
    elapsed += Time().Delta();
    co_await Wait::EndOfFrame();
  }
  previousGold = WheelRules::Coin();
  previousMoney = rules.Tickets();
  // The share stays below 1 in the loop and fractions are dropped there, so only this last refresh
  // shows the exact amounts.
  RefreshCoinText();
  RefreshTicketText();
}

}  // namespace game
