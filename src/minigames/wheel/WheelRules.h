#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Basics.h"
#include "minigames/wheel/RewardEnum.h"

namespace game {

/// What the fortune wheel costs and pays. Coins live in the progress store, tickets and the week's lucky spins in the
/// preferences.
class WheelRules {
 public:
  /// The skins and motions that can be won. An outfit is a skin's id, or `kMotionOffset` plus a motion's.
  static constexpr std::array kOutfits{2, 3, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  static constexpr int kMotionOffset = 10;

  void DeclareFields(Fields& fields);

  static int Coin();
  /// Unlike coins that are picked up, these are no part of the run's earnings.
  static void AddCoins(int count);
  int Tickets() const { return totalMoney; }

  /// Gives five lucky spins if a week has passed since they were last given. Once in a run.
  void CheckWeek();
  /// Catches up with the stored tickets, and with outfits that were unlocked elsewhere.
  void Refresh();

  bool PaysWithTickets() const { return totalMoney >= turnMoney; }
  bool CanAffordSpin() const { return PaysWithTickets() || Coin() >= turnCost; }
  /// In tickets when there are enough of those, else in coins.
  void PayForSpin();
  /// The odds table of a paid spin. Uses up a lucky spin while there are any.
  int TakePaidTable();
  /// Draws the outfit at stake and the sector, and returns the angle, several turns clockwise, that lands on it.
  float DrawSpin(int table);

  /// What `Gem4` would pay now; none when the list has run out.
  std::optional<int> OutfitAtStake() const;
  void Grant(RewardEnum category, int amount);

  /// One more than the stored tickets, so it needs no `Refresh` first.
  void AddFreeSpin();
  void AddTicket() { AddTickets(1); }
  /// Forgets the tickets until the next `Refresh`.
  void ClearTickets() { totalMoney = 0; }
  static void SavePlayerProgress(std::string_view key, int value);

  int turnCost = 0;        ///< A spin's price in coins.
  int turnMoney = 0;       ///< And in tickets.
  int WheelRandomInt = 0;  ///< Unless 0, takes the place of every sector roll.

 private:
  void AddTickets(int count);
  void SetLuckySpins(int count);
  void UnlockSkin();

  int totalMoney = 0;                                              ///< Tickets.
  int WheelIndex = 0;                                              ///< Lucky spins left this week.
  int weaponRandom = 0;                                            ///< The position in `skinNumList` that is at stake.
  std::vector<int> skinNumList{kOutfits.begin(), kOutfits.end()};  ///< Outfits still to win.
};

}  // namespace game
