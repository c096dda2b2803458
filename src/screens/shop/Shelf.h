#pragma once

#include <optional>
#include <string_view>

namespace game {

/// One kind of goods in the shop, and what the player has of it. Ids run from 1 to `Count`.
class Shelf {
 public:
  /// In the order of the shop's tabs.
  enum Kind { Weapons, Skins, Motions };

  struct Item {
    std::string_view icon;
    int price = 0;  ///< In coins.
  };

  explicit Shelf(Kind kind) : kind(kind) {}

  int Count() const;
  /// Nothing when the table lacks the row.
  std::optional<Item> Find(int id) const;
  /// Whether it is unlocked for coins, rather than for a video.
  bool IsForCoins(int id) const;

  bool IsUnlocked(int id) const;
  void Unlock(int id) const;
  /// Pays and unlocks, if the player has the coins. Says whether it did.
  bool Buy(int id) const;

  int Equipped() const;
  void Equip(int id) const;

  Kind kind;
};

}  // namespace game
