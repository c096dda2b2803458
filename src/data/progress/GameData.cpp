/*
 * Holds the progress values and the run's counters, and tells the rest of the game when they
 * change. Integer values go through `SetValue`, where the key is also the id of the event raised.
 * Gold lives in that map, while green coins and free spins have fields of their own and setters
 * that notify the windows.
 */
#include "data/progress/GameData.h"

#include <algorithm>

#include "core/SaturatingAdd.h"
#include "core/TextParsing.h"
#include "core/Tools.h"
#include "core/events/EventDispatcher.h"
#include "core/events/EventID.h"
#include "data/tables/GameDataManager.h"
#include "gameplay/player/Player.h"
#include "minigames/slot/SlotWindow.h"
#include "screens/hud/MainWindow.h"
#include "ui/UIManager.h"
#include "ui/WinResConfig.h"

namespace game {
namespace {

void TellHud(int message, int value) {
  UIManager::Singleton().SendWindowMessage(WinResConfig::MainWindow.comName, message, value);
}

void TellSlotMachine(int message, const Payload& payload = {}) {
  UIManager::Singleton().SendWindowMessage(WinResConfig::SlotWindow.comName, message, payload);
}

}  // namespace

void GameData::SetValue(int key, int value) {
  // Stored before the event goes out, so that listeners read the new value. The event is raised
  // even if the value is the same.
  intData.Set(key, value);
  EventDispatcher::Singleton().DispatchEvent(key);
}

void GameData::AddValue(int key, int value) { SetValue(key, SaturatingAdd(GetValue(key), value)); }

// Negated in 64 bits, because the lowest int has no positive counterpart in an int.
void GameData::SubValue(int key, int value) { SetValue(key, SaturatingAdd(GetValue(key), -std::int64_t{value})); }

bool GameData::MaxValue(int key, int value) {
  // A missing key counts as 0, so a first value of 0 or less is not stored.
  if (value <= GetValue(key)) return false;
  SetValue(key, value);
  return true;
}

void GameData::SetLevel(int level) { SetValue(EventID::DataCurLevel, level); }

void GameData::SetCurWeaponUnlockLevel(int level) { SetValue(EventID::DataCurWeaponUnlockLevel, level); }

int GameData::Gold() const { return GetValue(EventID::DataCurScore); }

void GameData::SetGold(int value) {
  SetValue(EventID::DataCurScore, value);
  TellHud(MainWindow::kSetCoins, Gold());
  EventDispatcher::Singleton().DispatchEvent(EventID::ChangeGold);
}

void GameData::AddGold(int value) {
  // Raised before `SetGold`, whose listeners then find the run's total up to date. Spending does
  // not lower it.
  oneGameGold = SaturatingAdd(oneGameGold, value);
  SetGold(SaturatingAdd(Gold(), value));
}

void GameData::SubGold(int value) { SetGold(SaturatingAdd(Gold(), -std::int64_t{value})); }

void GameData::SetGreenCoin(int count) {
  // A count of 120 becomes 99 and -3 becomes 0, and the windows are sent the clamped number.
  greenCoin = std::clamp(count, 0, kMaxGreenCoin);
  TellHud(MainWindow::kRefreshGreenCoins, greenCoin);
  TellSlotMachine(SlotWindow::kRefreshBalance, greenCoin);
  EventDispatcher::Singleton().DispatchEvent(EventID::DataCurGreenCoin);
}

void GameData::SetRemainFreeSpinCount(int count) {
  mRemainFreeSpinCount = count;
  TellSlotMachine(SlotWindow::kRefreshFreeSpins);
}

void GameData::UpdateFreeSpinData() {
  const std::int64_t now = engine::DateTime::Now().FileTime();
  // Must be read before the stamp below replaces it. A missing or unreadable time counts as now,
  // which is the same day and refills nothing.
  const std::int64_t lastCheck = ParseNumber<std::int64_t>(stringdata.Get(EventID::DataLoginTime, "")).value_or(now);
  SetValue(EventID::DataLoginTime, std::to_string(now));
  // The refill sets the count and does not add to it: 2 spins left become 5, not 7.
  if (Tools::IsCrossDay(engine::DateTime::FromFileTime(lastCheck))) SetRemainFreeSpinCount(maxFreeSpinCount);
}

void GameData::AddCombo(int combo) {
  comboCount += combo;
  oneGameMaxCombo = std::max(oneGameMaxCombo, comboCount);
  TellHud(MainWindow::kShowCombo, comboCount);
}

void GameData::ResetCombo() {
  // `comboCount` is public, so the highest is taken again here before the count is lost.
  oneGameMaxCombo = std::max(oneGameMaxCombo, comboCount);
  comboCount = 0;
}

void GameData::UpdateMaxCombo(int combo) { MaxValue(EventID::DataMaxCombo, combo); }

void GameData::ResetOneGameData() {
  ResetOneGameMaxCombo();
  SetValue(EventID::DataOneGameKillMonster, 0);
  oneGameGold = 0;
}

void GameData::SetEnergy(float value, bool isAnim) {
  Player* player = Player::Singleton.Get();
  // Under the buff the energy is raised to full but not capped there, so even `ResetEnergy` leaves
  // it full. Without a player the value is merely stored.
  energy = player && player->isInfEnergy ? std::max(value, Player::kFullEnergy) : value;
  if (player) player->SetEnergy(energy, isAnim);
}

const t_anythingBean* GameData::GetConfigBean(int id) {
  return GameDataManager::Instance().t_anythingContainer.GetBean(id);
}

float GameData::GetConfig(int id, int defaultValue) {
  const t_anythingBean* row = GetConfigBean(id);
  return row ? row->m_value : static_cast<float>(defaultValue);
}

std::string_view GameData::GetConfigText(int id) {
  const t_anythingBean* row = GetConfigBean(id);
  // An unknown id and a row with no text both give an empty view.
  return row ? row->m_text : std::string_view();
}

}  // namespace game
