#pragma once

#include <string>
#include <string_view>

#include "data/tables/TableContainer.h"
#include "data/tables/TableRows.h"

namespace game {

/// Rows of the constants table.
namespace ConfigID {
constexpr int MaxXifuCount = 2;          ///< Enemies that may cling to the player at once.
constexpr int HitbackUndeadTime = 3;     ///< Seconds of invulnerability after a hit.
constexpr int WeaponUnlockInterval = 4;  ///< Levels by which a declined weapon is postponed.
constexpr int GoldZonesA = 5;            ///< Zones of gold levels; its value is 1 for players short of green coins.
constexpr int LevelMaxGreenCoin = 6;     ///< With fewer green coins than this, a player is short of them.
constexpr int SlotSpinCost = 7;          ///< Green coins that a spin costs.
constexpr int GoldZonesB = 8;            ///< The other list of gold zones.
constexpr int SlotGreenCoinCeiling = 9;  ///< The slot machine keeps a balance below this.
}  // namespace ConfigID

/// The game's design tables, packed from `content/tables/` into one file by the build.
class GameDataManager {
 public:
  static GameDataManager& Instance();

  /// Loads every section of the table file. Damage is logged and costs the rest of the table it is in.
  void loadAll(std::string_view data);

  /// A row of the language table in the language `curLaung`, or empty.
  std::string_view getLanguage(int id) const;

  template <class Visitor>
  void ForEachTable(Visitor visit) {
    [&](auto&... table) { (visit(table), ...); }(
        t_adornContainer, t_adContainer, t_motionContainer, t_eftContainer, t_propContainer, t_slotIconContainer,
        t_slotGroupContainer, t_slotRewardContainer, t_anythingContainer, t_envColorContainer, t_languageContainer,
        t_skinContainer, t_weaponContainer, t_skillContainer, t_monsterContainer, t_levelContainer, t_zoneContainer);
  }

  TableContainer<t_adornBean> t_adornContainer;
  TableContainer<t_adBean> t_adContainer;
  TableContainer<t_motionBean> t_motionContainer;
  TableContainer<t_eftBean> t_eftContainer;
  TableContainer<t_propBean> t_propContainer;
  TableContainer<t_slotIconBean> t_slotIconContainer;
  TableContainer<t_slotGroupBean> t_slotGroupContainer;
  TableContainer<t_slotRewardBean> t_slotRewardContainer;
  TableContainer<t_anythingBean> t_anythingContainer;
  TableContainer<t_envColorBean> t_envColorContainer;
  TableContainer<t_languageBean> t_languageContainer;
  TableContainer<t_skinBean> t_skinContainer;
  TableContainer<t_weaponBean> t_weaponContainer;
  TableContainer<t_skillBean> t_skillContainer;
  TableContainer<t_monsterBean> t_monsterContainer;
  TableContainer<t_levelBean> t_levelContainer;
  TableContainer<t_zoneBean> t_zoneContainer;

  std::string curLaung = "cn";  ///< The language: "cn" or "en".
};

}  // namespace game
