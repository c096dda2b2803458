#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class BuffType {
  bati = 1,       ///< Super armour: nothing hurts the player.
  speedup = 2,    ///< The player runs faster.
  zoomIn = 3,     ///< The weapon is twice the size.
  infEnergy = 4,  ///< The ultimate's gauge never empties.
};

/// A timed advantage: an entry of the catalogue, or one that is running.
struct BuffItem {
  float value = 0;  ///< Size of the effect; only `speedup` has one.
  BuffType type = BuffType::speedup;
  float time = 10;           ///< Seconds it lasts.
  std::int64_t endTime = 0;  ///< As a file time. Buffs run on the wall clock, also while the game is closed.
  int weight = 10;           ///< Weight in the random offer.
};

/// The buffs that are running, at most one of each type. They are saved with the progress.
class BuffList {
 public:
  /// Starts the catalogue's buff of this type, unless it is running, and raises `OnAddBuff` with the type.
  void AddBuff(BuffType type);
  /// Ends the buff of this type, if it is running, and raises `OnRemoveBuff` with the type.
  void RemoveBuff(BuffType type);
  /// Drops the buffs whose time is up, telling nobody.
  void CheckBuffIsEnd();
  /// Raises `OnAddBuff` for every running buff.
  void DispathAllBuff() const;

  bool ContainBuff(BuffType type) const { return GetBuffItem(type) != nullptr; }
  /// The running buff of this type, or null. Valid until the list changes.
  const BuffItem* GetBuffItem(BuffType type) const;
  /// Draws by weight among the catalogue's buffs that are not running; null if all are.
  const BuffItem* GetRandomBuff() const;

  std::string ToJson() const;
  /// Adds the saved buffs. Throws at the first that is damaged.
  void LoadJson(std::string_view json);

  std::vector<BuffItem> items;
};

}  // namespace game
