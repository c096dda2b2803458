/*
 * Answers the shop's questions from two sources: the data tables say what exists and what it
 * costs, and `GameData` says what the player owns, has equipped and can pay. The shelf's `kind`
 * picks both the table, in `WithTable`, and the row of `kStocks`, which keeps the public methods
 * free of a branch for each kind of goods.
 */
#include "screens/shop/Shelf.h"

#include <array>

#include "core/events/EventID.h"
#include "data/progress/GameData.h"
#include "data/tables/GameDataManager.h"

namespace game {
namespace {

/// Where the progress keeps a kind of goods, and which of them cost coins.
struct Stock {
  int equippedKey;
  bool (GameData::*isUnlocked)(int) const;
  void (GameData::*unlock)(int);
  std::array<int, 2> forCoins;
};

// Indexed by `Shelf::Kind`, so the rows must keep that enum's order. The weapons' empty list holds
// two zeros, which match no item, as ids start at 1.
constexpr std::array<Stock, 3> kStocks{{
    {EventID::DataCurWeaponId, &GameData::IsUnlockWeapon, &GameData::SetUnlockWeapon, {}},
    {EventID::DataCurSkinId, &GameData::IsUnlockSkin, &GameData::SetUnlockSkin, {3, 5}},
    {EventID::DataCurMotionId, &GameData::IsUnlockMotion, &GameData::SetUnlockMotion, {2, 3}},
}};

// `visit` must give the same type for all three tables, since `auto` is deduced from both returns.
template <class Visit>
auto WithTable(Shelf::Kind kind, const Visit& visit) {
  const GameDataManager& tables = GameDataManager::Instance();
  if (kind == Shelf::Weapons) return visit(tables.t_weaponContainer);
  return kind == Shelf::Skins ? visit(tables.t_skinContainer) : visit(tables.t_motionContainer);
}

// Preferred to the template below for a weapon, whose price therefore stays 0.
Shelf::Item ItemOf(const t_weaponBean& weapon) { return {weapon.m_icon}; }
Shelf::Item ItemOf(const auto& row) { return {row.m_icon, row.m_coin}; }

}  // namespace

int Shelf::Count() const {
  return WithTable(kind, [](const auto& table) { return static_cast<int>(table.list.size()); });
}

std::optional<Shelf::Item> Shelf::Find(int id) const {
  return WithTable(kind, [id](const auto& table) {
    const auto* row = table.GetBean(id);
    return row ? std::optional(ItemOf(*row)) : std::nullopt;
  });
}

bool Shelf::IsForCoins(int id) const { return std::ranges::count(kStocks[kind].forCoins, id) > 0; }

bool Shelf::IsUnlocked(int id) const { return (GameData::Singleton().*kStocks[kind].isUnlocked)(id); }

void Shelf::Unlock(int id) const { (GameData::Singleton().*kStocks[kind].unlock)(id); }

bool Shelf::Buy(int id) const {
  const std::optional<Item> item = Find(id);
  // Turning down an owned item keeps it from being paid for twice. Exactly 100 coins are enough
  // for a price of 100.
  if (!item || IsUnlocked(id) || GameData::Singleton().Gold() < item->price) return false;
  Unlock(id);
  GameData::Singleton().SubGold(item->price);
  return true;
}

int Shelf::Equipped() const { return GameData::Singleton().GetValue(kStocks[kind].equippedKey); }

void Shelf::Equip(int id) const { GameData::Singleton().SetValue(kStocks[kind].equippedKey, id); }

}  // namespace game
