/*
 * Moves the player's progress between the fields of GameData and the archive, and keeps the
 * device's settings in the preferences. Init applies the settings, loads the save and then works
 * out which weapons are still locked. Load first fills the maps, then drops or restores impossible
 * values, and only after that derives free spins, level, coins and selections from them. Save goes
 * the other way, copying loose fields into the maps before it hands everything to the archive for
 * the current user.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Basics.h"
#include "core/DebugTool.h"
#include "core/events/EventID.h"
#include "data/levels/LevelConfig.h"
#include "data/progress/GameDataCodecs.h"
#include "data/tables/GameDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/WallClock.h"
#include "engine/host/Preferences.h"
#include "resources/pools/ResHelper.h"

namespace game {
namespace {

// These keys name entries in the save, so a changed spelling would no longer find what existing
// saves hold.
constexpr const char* kFirstLoginTimeKey = "firstLoginTime";
constexpr const char* kFreeSpinsKey = "remainFreeSpinCount";
constexpr const char* kCoinPoolKey = "freeSpinCoinPool";
constexpr const char* kBuffsKey = "buffs";
constexpr const char* kValuesKey = "intData";
constexpr const char* kWeaponsKey = "unlockWeapoin";  // Saves in the field carry this spelling.
constexpr const char* kPostponedWeaponsKey = "notUnlockWeaponLevel";
constexpr const char* kSkinsKey = "unlockSkin";
constexpr const char* kMotionsKey = "unlockMotion";

// These settings live in the preferences, apart from the save, and loading a user's progress does
// not touch them.
constexpr std::string_view kFirstLaunchSetting = "isFirstLaunch";
constexpr std::string_view kAudioSetting = "toggleAudio";
constexpr std::string_view kMusicSetting = "toggleMusic";
constexpr std::string_view kSoundSetting = "toggleSound";
constexpr std::string_view kShakeSetting = "toggleShake";

/// No honest count comes near this, and sums of counts within it cannot overflow.
constexpr int kLargestCount = 1'000'000'000;

// A setting that was never stored counts as on. That is how the first launch is recognised: the
// flag is missing, reads as on, and Init then stores it as off.
bool IsOn(std::string_view setting) { return engine::Prefs().GetInt(setting, 1) == 1; }

void Switch(std::string_view setting, bool isOn) { engine::Prefs().SetInt(setting, isOn ? 1 : 0); }

void SwitchSound(std::string_view setting, bool isOn) {
  Switch(setting, isOn);
  Service<engine::Audio>().SetListenerVolume(isOn ? 1 : 0);
  if (!isOn) ResHelper::StopBGM();
}

// Levels count from 1, and the highest one is itself allowed.
bool IsLevel(int level) { return level >= 1 && level <= LevelConfig::kMaxLevel; }

bool IsCount(int count) { return count >= 0; }

/// As much of an int map's text as can be read.
IntMap LoadIntMap(std::string_view text) {
  // Stays outside the try, so the entries read before an error are kept.
  IntMap map;
  try {
    ArchiveText::Deserialize(text, map);
  } catch (const std::exception&) {
    // The rest is there.
  }
  return map;
}

int ConfigCount(int id, int defaultValue) {
  // The limits are applied while the number is still a float, because converting one beyond the
  // range of int is undefined. A table value of 5e9 becomes 1000000000, and NaN becomes the lower
  // limit, since fmax prefers the operand that is a number.
  constexpr auto kLimit = static_cast<float>(kLargestCount);
  return static_cast<int>(std::fmin(std::fmax(GameData::GetConfig(id, defaultValue), -kLimit), kLimit));
}

}  // namespace

void GameData::Init() {
  isFirstLaunch = IsOn(kFirstLaunchSetting);
  Switch(kFirstLaunchSetting, false);
  // A saved document replaces this with its own.
  Set(kFirstLoginTimeKey, engine::DateTime::Now().FileTime());
  // Storing the setting's own value again looks idle, but the setter also passes it on to the
  // audio listener.
  SetToggleAudio(ToggleAudio());
  SetToggleShake(ToggleShake());
  Load();
  CheckUnlockWeapon();
}

void GameData::Save() {
  // The save's time stands for the last look at the calendar.
  UpdateFreeSpinData();
  Set(kFreeSpinsKey, mRemainFreeSpinCount);
  Set(kCoinPoolKey, freeSpinCoinPool);
  Set(kBuffsKey, buffs);
  // Load takes this index and the green coins back through GetValue, so both must go in before
  // intData is written below.
  SetValue(EventID::DataCurWeaponUnlockIndex, DataCurWeaponUnlockIndex);
  SetValue(EventID::DataCurGreenCoin, greenCoin);
  Set(kValuesKey, intData);
  Set(kWeaponsKey, unlockWeapon);
  Set(kPostponedWeaponsKey, notUnlockWeaponLevel);
  Set(kSkinsKey, unlockSkin);
  Set(kMotionsKey, unlockMotion);
  ArchiveManager::Singleton().Save(userId);
}

void GameData::Load() {
  ArchiveManager::Singleton().Load(userId);
  buffs = Get<BuffList>(kBuffsKey);
  buffs.CheckBuffIsEnd();
  intData = GetIntMap(kValuesKey);
  unlockWeapon = GetIntMap(kWeaponsKey);
  notUnlockWeaponLevel = GetIntMap(kPostponedWeaponsKey);
  unlockSkin = GetIntMap(kSkinsKey);
  unlockMotion = GetIntMap(kMotionsKey);
  // Has to follow the reading of intData and come before the steps below, which take their values
  // from it.
  DropImpossibleValues();
  LoadFreeSpins();

  // Quitting in a gold level must not let its coins be collected twice.
  const int lootedLevel = GetValue(EventID::DataGreenCoinLevel, 0);
  // With 7 stored as both the looted and the current level, play resumes at 8. If the player has
  // already moved on to 8, the two differ and nothing changes.
  if (lootedLevel > 1 && lootedLevel == GetValue(EventID::DataCurLevel, 1)) SetLevel(lootedLevel + 1);

  SetGreenCoin(GetValue(EventID::DataCurGreenCoin, 0));
  LoadSelections();
  ResetEnergy();
  LoadConfigValue();
}

void GameData::DropImpossibleValues() {
  // Tests one stored value; an impossible one is reported and then handed to fallBack, which
  // decides what takes its place.
  const auto check = [this](int key, auto isPossible, auto fallBack) {
    const int* value = intData.Find(key);
    // A missing value is not damage and passes without a report.
    if (!value || isPossible(*value)) return;
    ArchiveManager::SetAsideDamaged(fmt::format("value {} cannot be {}", key, *value));
    fallBack(key);
  };
  const auto drop = [this](int key) { intData.Remove(key); };
  // Without a value, coins would start at a new player's gift.
  const auto takeNone = [this](int key) { intData.Set(key, 0); };
  // An id is possible if its table has a row for it. The tables must therefore be loaded before
  // the save, or each stored selection would count as impossible and be dropped.
  const auto isRowOf = [](const auto& table) { return [&table](int id) { return table.GetBean(id) != nullptr; }; };
  const GameDataManager& tables = GameDataManager::Instance();

  check(EventID::DataCurLevel, IsLevel, drop);
  check(EventID::DataCurScore, IsCount, takeNone);
  check(EventID::DataCurWeaponId, isRowOf(tables.t_weaponContainer), drop);
  check(EventID::DataCurSkinId, isRowOf(tables.t_skinContainer), drop);
  check(EventID::DataCurMotionId, isRowOf(tables.t_motionContainer), drop);

  // The level and the coins are what the player would miss most, and every save has them once they count, so when
  // damage has taken them the save before gives them back.
  std::optional<IntMap> before;
  for (const auto& [key, isPossible] :
       {std::pair{EventID::DataCurLevel, &IsLevel}, {EventID::DataCurScore, &IsCount}}) {
    // Only a missing key is restored. A stored level of 0 was dropped above, so the earlier save
    // may supply it, but a score of -5 was set to 0 above and stays 0.
    if (intData.Find(key)) continue;
    // The earlier save is read at most once, and not at all while both values are present.
    if (!before) before = LoadIntMap(ArchiveManager::PreviousEntry(userId, kValuesKey));
    const int* previous = before->Find(key);
    // The earlier value must pass the same test; if it fails or is absent, the key stays missing
    // and later reads use their defaults.
    if (!previous || !isPossible(*previous)) continue;
    ArchiveManager::SetAsideDamaged(fmt::format("value {} is lost, and the save before gives {}", key, *previous));
    intData.Set(key, *previous);
  }
}

void GameData::LoadFreeSpins() {
  freeSpinCoinPool = std::clamp(GetInt(kCoinPoolKey, maxSpinCoinCount), -kLargestCount, kLargestCount);
  SetRemainFreeSpinCount(GetInt(kFreeSpinsKey, maxFreeSpinCount));
  // Without a save time the login time is left as it is. With one, it is set before
  // UpdateFreeSpinData runs.
  if (!GetString(ArchiveManager::kSaveTimeKey).empty()) {
    // The stamp is rounded, so one of exactly midnight may belong to the day before.
    const double savedAt = static_cast<double>(GetLong(ArchiveManager::kSaveTimeKey, 0)) - 0.5;
    SetValue(EventID::DataLoginTime, std::to_string(engine::DateTime::FromUnixSeconds(savedAt).FileTime()));
  }
  UpdateFreeSpinData();
}

void GameData::LoadSelections() {
  const DebugTool& tuning = *DebugTool::Singleton;
  // Writes back what is stored, or the default if there is nothing, so that later reads find a
  // value whatever default they pass.
  const auto keepOr = [this](int key, int defaultValue) { SetValue(key, GetValue(key, defaultValue)); };
  keepOr(EventID::DataCurWeaponId, tuning.StartingWeapon());
  keepOr(EventID::DataCurSkinId, tuning.skinId);
  keepOr(EventID::DataCurMotionId, tuning.motionId);
  keepOr(EventID::DataCurWeaponUnlockLevel, 1);
  keepOr(EventID::DataCurWeaponUnlockIndex, 0);
  keepOr(EventID::DataCurScore, tuning.Diamond);
  // Bounded because the index comes from the save and may be any int.
  DataCurWeaponUnlockIndex = std::clamp(GetValue(EventID::DataCurWeaponUnlockIndex), -kLargestCount, kLargestCount);

  // The starting items are unlocked on every load, so even a save that lacks them leaves the
  // player with something to use.
  SetUnlockWeapon(tuning.StartingWeapon());
  SetUnlockSkin(tuning.skinId);
  SetUnlockMotion(tuning.motionId);
}

void GameData::LoadConfigValue() {
  constexpr int kDefaultUnlockInterval = 5;
  maxXifuCount = ConfigCount(ConfigID::MaxXifuCount, 0);
  weaponUnlockInterval = ConfigCount(ConfigID::WeaponUnlockInterval, kDefaultUnlockInterval);
  levelMaxGreenCoin = ConfigCount(ConfigID::LevelMaxGreenCoin, 0);
  LogError("max :{}", maxXifuCount);
}

bool GameData::ToggleAudio() { return IsOn(kAudioSetting); }
bool GameData::ToggleMusic() { return IsOn(kMusicSetting); }
bool GameData::ToggleSound() { return IsOn(kSoundSetting); }
bool GameData::ToggleShake() { return IsOn(kShakeSetting); }
void GameData::SetToggleAudio(bool isOn) { SwitchSound(kAudioSetting, isOn); }
void GameData::SetToggleMusic(bool isOn) { SwitchSound(kMusicSetting, isOn); }
void GameData::SetToggleSound(bool isOn) { SwitchSound(kSoundSetting, isOn); }
void GameData::SetToggleShake(bool isOn) { Switch(kShakeSetting, isOn); }

}  // namespace game
