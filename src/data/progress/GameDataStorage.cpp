#include <algorithm>
#include <cmath>

#include "core/Basics.h"
#include "core/DebugTool.h"
#include "core/events/EventID.h"
#include "data/levels/LevelConfig.h"
#include "data/progress/ArchiveManager.h"
#include "data/progress/ArchiveText.h"
#include "data/progress/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/WallClock.h"
#include "engine/host/Preferences.h"
#include "resources/pools/ResHelper.h"

namespace game {
namespace {

constexpr std::string_view kUserId = "999999";

constexpr const char* kFirstLoginTimeKey = "firstLoginTime";
constexpr const char* kFreeSpinsKey = "remainFreeSpinCount";
constexpr const char* kCoinPoolKey = "freeSpinCoinPool";
constexpr const char* kBuffsKey = "buffs";
constexpr const char* kValuesKey = "intData";
constexpr const char* kWeaponsKey = "unlockWeapoin";  // Saves in the field carry this spelling.
constexpr const char* kPostponedWeaponsKey = "notUnlockWeaponLevel";
constexpr const char* kSkinsKey = "unlockSkin";
constexpr const char* kMotionsKey = "unlockMotion";

constexpr std::string_view kFirstLaunchSetting = "isFirstLaunch";
constexpr std::string_view kAudioSetting = "toggleAudio";
constexpr std::string_view kMusicSetting = "toggleMusic";
constexpr std::string_view kSoundSetting = "toggleSound";
constexpr std::string_view kShakeSetting = "toggleShake";

/// No honest count comes near this, and sums of counts within it cannot overflow.
constexpr int kLargestCount = 1'000'000'000;

template <class T>
void Store(const char* key, const T& value) {
  ArchiveManager::Singleton().Set(key, ArchiveText::Serialize(value));
}

/// A saved list, map or record, or as much of it as is undamaged.
template <class T>
T Restore(const char* key) {
  T value;
  try {
    ArchiveText::Deserialize(ArchiveManager::Singleton().Get(key), value);
  } catch (const std::exception& error) {
    ArchiveManager::SetAsideDamaged(kUserId, fmt::format("{}: {}", key, error.what()));
  }
  return value;
}

/// A saved number: `defaultValue` if there is none, and 0 if it cannot be read.
template <class T>
T RestoreNumber(const char* key, T defaultValue) {
  return ParseNumber<T>(ArchiveManager::Singleton().Get(key, std::to_string(defaultValue))).value_or(0);
}

bool IsOn(std::string_view setting) { return engine::Prefs().GetInt(setting, 1) == 1; }

void Switch(std::string_view setting, bool isOn) { engine::Prefs().SetInt(setting, isOn ? 1 : 0); }

void SwitchSound(std::string_view setting, bool isOn) {
  Switch(setting, isOn);
  Service<engine::Audio>().SetListenerVolume(isOn ? 1 : 0);
  if (!isOn) ResHelper::StopBGM();
}

int ConfigCount(int id, int defaultValue) {
  constexpr auto kLimit = static_cast<float>(kLargestCount);
  return static_cast<int>(std::fmin(std::fmax(GameData::GetConfig(id, defaultValue), -kLimit), kLimit));
}

}  // namespace

void GameData::Init() {
  isFirstLaunch = IsOn(kFirstLaunchSetting);
  Switch(kFirstLaunchSetting, false);
  // A saved document replaces this with its own.
  Store(kFirstLoginTimeKey, engine::DateTime::Now().FileTime());
  SetToggleAudio(ToggleAudio());
  SetToggleShake(ToggleShake());
  Load();
  CheckUnlockWeapon();
}

void GameData::Save() {
  // The save's time stands for the last look at the calendar.
  UpdateFreeSpinData();
  Store(kFreeSpinsKey, mRemainFreeSpinCount);
  Store(kCoinPoolKey, freeSpinCoinPool);
  Store(kBuffsKey, buffs);
  SetValue(EventID::DataCurWeaponUnlockIndex, DataCurWeaponUnlockIndex);
  SetValue(EventID::DataCurGreenCoin, greenCoin);
  Store(kValuesKey, intData);
  Store(kWeaponsKey, unlockWeapon);
  Store(kPostponedWeaponsKey, notUnlockWeaponLevel);
  Store(kSkinsKey, unlockSkin);
  Store(kMotionsKey, unlockMotion);
  ArchiveManager::Singleton().Save(kUserId);
}

void GameData::Load() {
  ArchiveManager::Singleton().Load(kUserId);
  buffs = Restore<BuffList>(kBuffsKey);
  buffs.CheckBuffIsEnd();
  intData = Restore<IntMap>(kValuesKey);
  unlockWeapon = Restore<IntMap>(kWeaponsKey);
  notUnlockWeaponLevel = Restore<IntMap>(kPostponedWeaponsKey);
  unlockSkin = Restore<IntMap>(kSkinsKey);
  unlockMotion = Restore<IntMap>(kMotionsKey);
  DropImpossibleValues();
  LoadFreeSpins();

  // Quitting in a gold level must not let its coins be collected twice.
  const int lootedLevel = GetValue(EventID::DataGreenCoinLevel, 0);
  if (lootedLevel > 1 && lootedLevel == GetValue(EventID::DataCurLevel, 1)) SetLevel(lootedLevel + 1);

  SetGreenCoin(GetValue(EventID::DataCurGreenCoin, 0));
  LoadSelections();
  ResetEnergy();
  LoadConfigValue();
}

void GameData::DropImpossibleValues() {
  const auto check = [this](int key, auto isPossible) {
    const int* value = intData.Find(key);
    if (!value || isPossible(*value)) return;
    ArchiveManager::SetAsideDamaged(kUserId, fmt::format("value {} cannot be {}", key, *value));
    intData.Remove(key);
  };
  const auto isRowOf = [](const auto& table) { return [&table](int id) { return table.GetBean(id) != nullptr; }; };

  const GameDataManager& tables = GameDataManager::Instance();
  check(EventID::DataCurLevel, [](int level) { return level >= 1 && level <= LevelConfig::kMaxLevel; });
  check(EventID::DataCurWeaponId, isRowOf(tables.t_weaponContainer));
  check(EventID::DataCurSkinId, isRowOf(tables.t_skinContainer));
  check(EventID::DataCurMotionId, isRowOf(tables.t_motionContainer));
}

void GameData::LoadFreeSpins() {
  freeSpinCoinPool = std::clamp(RestoreNumber(kCoinPoolKey, maxSpinCoinCount), -kLargestCount, kLargestCount);
  SetRemainFreeSpinCount(RestoreNumber(kFreeSpinsKey, maxFreeSpinCount));
  const auto now = static_cast<std::int64_t>(engine::DateTime::Now().UnixSeconds());
  freeSpinCheckTime =
      engine::DateTime::FromUnixSeconds(static_cast<double>(RestoreNumber(ArchiveManager::kSaveTimeKey, now)))
          .FileTime();
  UpdateFreeSpinData();
}

void GameData::LoadSelections() {
  const DebugTool& tuning = *DebugTool::Singleton;
  const auto keepOr = [this](int key, int defaultValue) { SetValue(key, GetValue(key, defaultValue)); };
  keepOr(EventID::DataCurWeaponId, tuning.StartingWeapon());
  keepOr(EventID::DataCurSkinId, tuning.skinId);
  keepOr(EventID::DataCurMotionId, tuning.motionId);
  keepOr(EventID::DataCurWeaponUnlockLevel, 1);
  keepOr(EventID::DataCurWeaponUnlockIndex, 0);
  keepOr(EventID::DataCurScore, tuning.Diamond);
  DataCurWeaponUnlockIndex = std::clamp(GetValue(EventID::DataCurWeaponUnlockIndex), -kLargestCount, kLargestCount);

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
