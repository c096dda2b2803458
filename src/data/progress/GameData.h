#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "data/progress/BuffList.h"
#include "data/progress/OrderedMap.h"

namespace game {

struct t_anythingBean;
struct t_weaponBean;

/// The player's progress and the state of the current run. Changes stay in memory until `Save`.
class GameData final : public SingletonTemplate<GameData> {
 public:
  static constexpr int kMaxGreenCoin = 99;

  /// Applies the settings and loads the save. The tables and `DebugTool` must be there. Whatever is damaged in the
  /// save, or names something that cannot exist, falls back to a new player's value.
  void Init();
  void Save();

  // Progress values, under the `EventID::Data...` keys.

  int GetValue(int key, int defaultValue = 0) const { return intData.Get(key, defaultValue); }
  /// Stores the value and raises the event whose id is the key.
  void SetValue(int key, int value);
  void AddValue(int key, int value);
  void SubValue(int key, int value);
  /// Stores the value if it beats the stored one, and says whether it did.
  bool MaxValue(int key, int value);
  void SetLevel(int level);
  void SetCurWeaponUnlockLevel(int level);

  /// Texts under the same keys. They are not saved, and raise nothing.
  void SetValue(int key, std::string text) { stringdata.Set(key, std::move(text)); }
  const std::string* GetStringValue(int key) const { return stringdata.Find(key); }

  // Entries of the save document, in the forms of `ArchiveText`. The templates are in GameDataCodecs.h.

  /// The entry reaches storage with the next `Save`.
  template <class T>
  static void Set(const std::string& key, const T& value);

  /// A record, list or map: empty without the entry, and of a damaged one as much as can be read.
  template <class T>
  static T Get(const std::string& key);

  template <class T>
  static OrderedMap<int, T> GetMap(const std::string& key) {
    return Get<OrderedMap<int, T>>(key);
  }
  static IntMap GetIntMap(const std::string& key);
  static OrderedMap<int, std::int64_t> GetLongMap(const std::string& key);
  static OrderedMap<int, std::string> GetStringMap(const std::string& key);
  static std::vector<int> GetIntArray(const std::string& key);
  static std::vector<std::string> GetStringArray(const std::string& key);

  /// These give the default without the entry. A number that cannot be read is 0.
  static std::string GetString(const std::string& key, std::string_view defaultValue = "");
  static bool GetBool(const std::string& key, bool defaultValue);
  static int GetInt(const std::string& key, int defaultValue);
  static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
  static float GetFloat(const std::string& key, float defaultValue);

  // Currencies. Every change is sent to the windows that show it.

  int Gold() const;
  void SetGold(int value);
  /// Counts towards the run's earnings as well.
  void AddGold(int value);
  /// May leave a debt: callers check the balance.
  void SubGold(int value);

  int GreenCoin() const { return greenCoin; }
  /// Clamps to 0..99.
  void SetGreenCoin(int count);

  int RemainFreeSpinCount() const { return mRemainFreeSpinCount; }
  void SetRemainFreeSpinCount(int count);
  /// Refills the free spins if the calendar day has changed since this was last checked.
  void UpdateFreeSpinData();

  // The current run.

  void AddCombo(int combo);
  void ResetCombo();
  void ResetOneGameMaxCombo() { oneGameMaxCombo = 0; }
  void UpdateMaxCombo(int combo);
  void ResetOneGameData();

  /// Passes the energy on to the player, whose gauge an infinite-energy buff keeps full.
  void SetEnergy(float value, bool isAnim);
  void AddEnergy(float addEnergy) { SetEnergy(energy + addEnergy, true); }
  void ResetEnergy() { SetEnergy(0, false); }

  // What the player owns. Nothing is ever locked again.

  bool IsUnlockWeapon(int id) const { return unlockWeapon.Get(id, 0) == kUnlocked; }
  bool IsUnlockSkin(int id) const { return unlockSkin.Get(id, 0) == kUnlocked; }
  bool IsUnlockMotion(int id) const { return unlockMotion.Get(id, 0) == kUnlocked; }
  void SetUnlockWeapon(int id);
  void SetUnlockSkin(int id) { unlockSkin.Set(id, kUnlocked); }
  void SetUnlockMotion(int id) { unlockMotion.Set(id, kUnlocked); }
  void UnlockAllWeapon();

  // When weapons are offered.

  /// Lists the locked weapons, and grants those that the tuning gives away.
  void CheckUnlockWeapon();
  /// The table's unlock level, or -1 for an unknown weapon.
  static int GetUnlockWeaponLevel(int id);
  /// The locked weapon that comes up next, or null once every offer has gone by.
  const t_weaponBean* GetNextUnlcokWeapon() const;
  /// The locked weapon at `DataCurWeaponUnlockIndex` if its level has been passed, else the first; null without any.
  const t_weaponBean* GetNextUnlcokWeaponOld();
  /// The level from which progress towards this weapon counts.
  int GetPreUnlockWeaponLevel(int curWeaponId) const;
  /// Records that a declined weapon was postponed to `level`.
  void SetUnlockWeaponLevel(int id, int level);
  /// The latest level to which a weapon was postponed or, if none was, the last weapon's unlock level.
  int GetUnlockWeaponMaxLevel() const;

  // The constants table, by `ConfigID`.

  static float GetConfig(int id, int defaultValue);
  static const t_anythingBean* GetConfigBean(int id);
  static std::string_view GetConfigText(int id);

  // Settings. They go straight to the preferences, and are all on at first.

  static bool ToggleAudio();
  static bool ToggleMusic();
  static bool ToggleSound();
  static bool ToggleShake();
  /// Each of these three switches all sound.
  static void SetToggleAudio(bool isOn);
  static void SetToggleMusic(bool isOn);
  static void SetToggleSound(bool isOn);
  static void SetToggleShake(bool isOn);

  static constexpr int maxFreeSpinCount = 5;   ///< Free series of the slot machine a day.
  static constexpr int maxSpinCoinCount = 10;  ///< A new player's `freeSpinCoinPool`.
  static constexpr int comboCd = 3;            ///< Seconds until a combo lapses.

  BuffList buffs;
  int freeSpinCoinPool = maxSpinCoinCount;  ///< Green coins that free spins may still pay out.
  int DataCurWeaponUnlockIndex = 0;
  bool isFirstLaunch = false;

  float energy = 0;  ///< As last set here; the player keeps its own.
  int comboCount = 0;
  int oneGameMaxCombo = 0;
  int oneGameGold = 0;          ///< Coins earned in this run.
  int lastLevelCoinsCount = 0;  ///< Coins when the level started.
  int chestCount = 0;           ///< Draws made in the chest room.
  int currentTryWeapon = -1;    ///< The weapon on trial offer.

  bool isSpinWindowOpen = false;  ///< The wheel is open.
  bool isShopOpen = false;
  bool isWeaponUIOpen = false;  ///< The trial popup is open.
  bool isWeaponTrying = false;  ///< A trial weapon is in hand.
  bool isAdShow = false;        ///< Sounds are muted while this is set.

  int maxXifuCount = 10;          ///< Enemies that may cling to the player at once.
  int weaponUnlockInterval = 10;  ///< Levels by which a declined weapon is postponed.
  int levelMaxGreenCoin = 80;     ///< With fewer green coins, gold levels are the generous kind.

 private:
  static constexpr std::string_view userId = "999999";
  static constexpr int kUnlocked = 1;

  void Load();
  void LoadFreeSpins();
  void DropImpossibleValues();
  void LoadSelections();
  void LoadConfigValue();

  IntMap intData;
  OrderedMap<int, std::string> stringdata;
  IntMap unlockWeapon;
  IntMap unlockSkin;
  IntMap unlockMotion;
  IntMap notUnlockWeaponLevel;                           ///< Postponed weapons, and to which level.
  std::vector<const t_weaponBean*> notUnlockWeaponList;  ///< Locked weapons, in table order.

  int greenCoin = 0;
  int mRemainFreeSpinCount = maxFreeSpinCount;
};

}  // namespace game
