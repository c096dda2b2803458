/*
 * Decides which weapons the player owns and which one comes next. CheckUnlockWeapon rebuilds the
 * list of locked weapons from the table, the level and the saved unlocks, and SetUnlockWeapon
 * keeps that list and the postponed levels in step as weapons are gained. The queries for the next
 * weapon read the list, so they depend on that rebuild having run after loading.
 */
#include <algorithm>

#include "core/DebugTool.h"
#include "core/events/EventID.h"
#include "data/levels/LevelConfig.h"
#include "data/progress/GameData.h"
#include "data/tables/GameDataManager.h"

namespace game {
namespace {

const TableContainer<t_weaponBean>& Weapons() { return GameDataManager::Instance().t_weaponContainer; }

}  // namespace

void GameData::SetUnlockWeapon(int id) {
  unlockWeapon.Set(id, kUnlocked);
  // The list holds pointers, and the projection compares the id of the row each one points to. A
  // weapon that is not listed is fine, so unlocking twice does no harm.
  const auto listed = std::ranges::find(notUnlockWeaponList, id, &t_weaponBean::m_t_id);
  if (listed != notUnlockWeaponList.end()) notUnlockWeaponList.erase(listed);
  notUnlockWeaponLevel.Remove(id);
}

void GameData::UnlockAllWeapon() {
  for (const t_weaponBean& weapon : Weapons().list) SetUnlockWeapon(weapon.m_t_id);
}

void GameData::CheckUnlockWeapon() {
  const DebugTool& tuning = *DebugTool::Singleton;
  const int level = GetValue(EventID::DataCurLevel, 0);
  // The new list points into the weapon table's own rows, so it must be rebuilt whenever that
  // table is loaded again.
  notUnlockWeaponList.clear();
  for (const t_weaponBean& weapon : Weapons().list) {
    if (!IsUnlockWeapon(weapon.m_t_id)) notUnlockWeaponList.push_back(&weapon);
    const bool isGivenAway = tuning.IsDebug && tuning.IsUnlockAllWeapon;
    // The level must be passed, not just reached: a weapon with unlock level 6 is earned once the
    // current level is 7.
    const bool isEarned = !tuning.UseOldUnlockWeapon && weapon.m_unlockLevel < level;
    // Runs after the weapon was listed, because SetUnlockWeapon is what takes it off the list
    // again.
    if (isGivenAway || isEarned) SetUnlockWeapon(weapon.m_t_id);
  }
}

int GameData::GetUnlockWeaponLevel(int id) {
  const t_weaponBean* weapon = Weapons().GetBean(id);
  return weapon ? weapon->m_unlockLevel : -1;
}

const t_weaponBean* GameData::GetNextUnlcokWeapon() const {
  const int levelJustPassed = GetValue(EventID::DataCurLevel, 0) - 1;
  const t_weaponBean* next = nullptr;
  for (const t_weaponBean* weapon : notUnlockWeaponList) {
    // At current level 7 the level just passed is 6, so weapons from unlock level 6 upwards are
    // considered and the lowest wins. On a tie the one listed first stays.
    if (weapon->m_unlockLevel < levelJustPassed) continue;
    if (!next || weapon->m_unlockLevel < next->m_unlockLevel) next = weapon;
  }
  return next;
}

const t_weaponBean* GameData::GetNextUnlcokWeaponOld() {
  if (notUnlockWeaponList.empty()) return nullptr;
  // A negative index turns into a huge unsigned one, fails the size test and ends at the front of
  // the list.
  const auto index = static_cast<std::size_t>(DataCurWeaponUnlockIndex);
  if (index < notUnlockWeaponList.size() &&
      notUnlockWeaponList[index]->m_unlockLevel < GetValue(EventID::DataCurLevel, 0)) {
    return notUnlockWeaponList[index];
  }
  // Starting over changes the saved index too, and the front weapon is returned whatever its
  // unlock level.
  DataCurWeaponUnlockIndex = 0;
  return notUnlockWeaponList.front();
}

int GameData::GetPreUnlockWeaponLevel(int curWeaponId) const {
  // With an interval of 5, a postponed weapon of unlock level 10 gives 5. One that is not
  // postponed takes the unlock level of the row whose id is one lower, or 0 without such a row.
  if (notUnlockWeaponLevel.Find(curWeaponId)) return GetUnlockWeaponLevel(curWeaponId) - weaponUnlockInterval;
  const t_weaponBean* previous = Weapons().GetBean(curWeaponId - 1);
  return previous ? previous->m_unlockLevel : 0;
}

void GameData::SetUnlockWeaponLevel(int id, int level) {
  if (id > 0 && level > 0) notUnlockWeaponLevel.Set(id, level);
}

int GameData::GetUnlockWeaponMaxLevel() const {
  // With nothing postponed, this is the level of the table's last row, which is the highest only
  // if the rows are sorted by level.
  if (notUnlockWeaponLevel.empty()) return Weapons().list.empty() ? 0 : Weapons().list.back().m_unlockLevel;
  int latest = 0;
  for (const auto& [id, level] : notUnlockWeaponLevel) latest = std::max(latest, level);
  return std::min(latest, LevelConfig::kMaxLevel);
}

}  // namespace game
