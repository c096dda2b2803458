/*
 * Loads the progress store from hand-written save texts and checks the values it reports, the text
 * it writes back and the damage it logs. The first fixture restarts the engine, replaces the
 * preferences, loads the tables and then initialises the GameData singleton, in that order. Damage
 * tests go through files on disk, where the backup and the copies set aside live, while the other
 * tests keep the preferences in memory. The second fixture fills the table singleton by hand and
 * checks which levels LevelConfig makes from it.
 */
#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>

#include "core/DebugTool.h"
#include "core/events/EventDispatcher.h"
#include "core/events/EventID.h"
#include "data/levels/LevelConfig.h"
#include "data/progress/GameDataCodecs.h"
#include "data/tables/GameDataManager.h"
#include "engine/base/WallClock.h"
#include "engine/content/Assets.h"
#include "engine/host/Files.h"
#include "engine/host/Preferences.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::Prefs;
using testing::ElementsAre;
using testing::HasSubstr;

// The whole save is one string under this preferences key, so preferences without the key hold no
// save at all. One damage case misspells it by a letter to show that this counts as an unreadable
// save.
constexpr std::string_view kSaveKey = "999999_allcfg_raw";
constexpr double kHour = 3600;

// Whole Unix seconds, rounded to the nearest, the form in which saveTime is stored. Because of the
// rounding, the last half second of a day already gives the next midnight.
std::int64_t Now() { return std::llround(engine::DateTime::Now().UnixSeconds()); }

/// A save document, from entries whose values are written as they stand in the JSON.
std::string Document(std::initializer_list<std::pair<std::string_view, std::string>> entries) {
  // A comma goes before each entry but the first. Nothing is escaped here, so a caller whose value
  // is itself JSON has to write its quotes with a backslash, as the buffs entries do.
  std::string list;
  for (const auto& [key, value] : entries) {
    list += fmt::format(R"({}{{"key":"{}","value":"{}"}})", list.empty() ? "" : ",", key, value);
  }
  return R"({"list":[)" + list + "]}";
}

class Progress : public engine::EngineTest {
 protected:
  /// Starts the application afresh, as far as the progress store, with this save and the code's own tuning.
  GameData& Load(std::string_view document = "") {
    Restart();
    Prefs() = {};  // In memory only: hundreds of saves would wait on the disk.
    // An empty document leaves the key unset, which is how a new game looks to the store.
    if (!document.empty()) Prefs().SetText(kSaveKey, document);
    return Init();
  }

  /// The same, from a preferences file on disk, with the save before it in the backup.
  GameData& LoadFromDisk(const std::string& preferences, std::string_view previous) {
    // Both files have to be in place before Open reads them, and the preferences left by an
    // earlier case are dropped first, so that the disk alone decides what is loaded.
    Restart();
    home.Write("preferences.json", preferences);
    home.Write("preferences.json.backup", nlohmann::json{{kSaveKey, previous}}.dump());
    Prefs() = {};
    Prefs().Open(home / "preferences.json");
    return Init();
  }

  // Puts the debug switch and the built-in tables in place before the store initialises itself. If
  // the data file cannot be read, value() throws and the test ends here.
  GameData& Init() {
    Node::Create("DebugTool").Add<DebugTool>().UseOldUnlockWeapon = offersWeapons;
    GameDataManager::Instance().loadAll(engine::BuiltIn().ReadFile("Data/data").value());
    GameData::Singleton().Init();
    return GameData::Singleton();
  }

  // Numbers are stored as "id,value|" pairs. The tests below show 1000 to be the current level,
  // 1003 the gold, 1017 the green coins and 1018 a looted gold level.
  GameData& LoadValues(std::string values) { return Load(Document({{"intData", std::move(values)}})); }

  // Runs the real Save and returns the raw text from the preferences, so that tests compare the
  // stored form and not the values in memory.
  static std::string Saved() {
    GameData::Singleton().Save();
    return Prefs().GetText(kSaveKey);
  }

  // Init hands this to UseOldUnlockWeapon, so a test that wants it false has to set it before
  // loading.
  bool offersWeapons = true;
};

// Comparing the whole text fixes the order of the entries, and of the ids within intData, as well
// as the values. A new game writes no pair for id 1000, so a reader of the level has to supply a
// default.
TEST_F(Progress, TheFirstSaveIsExactlyTheDocumentedText) {
  Load();
  // The first login is a file time, in units of 100 nanoseconds since 1601. That is why the
  // 11,644,473,600 seconds between 1601 and 1970 are added before multiplying by ten million,
  // whereas saveTime stays in Unix seconds.
  EXPECT_EQ(Saved(), Document({{"firstLoginTime", std::to_string((Now() + 11'644'473'600) * 10'000'000)},
                               {"remainFreeSpinCount", "5"},
                               {"freeSpinCoinPool", "10"},
                               {"buffs", R"({\"items\":[]})"},
                               {"intData", "1013,2|1012,2|1014,1|1015,1|1016,0|1003,900000|1017,0|"},
                               {"unlockWeapoin", "2,1|"},
                               {"notUnlockWeaponLevel", ""},
                               {"unlockSkin", "2,1|"},
                               {"unlockMotion", "1,1|"},
                               {"saveTime", std::to_string(Now())}}));
}

// The entries stand in another order than a new game writes them, and one has a key the game does
// not know, so a store that sorted or dropped entries would be noticed. The buff ends a minute
// from now and is therefore still running when the save is loaded.
std::string VeteransSave() {
  const std::int64_t inAMinute = engine::DateTime::Now().AddSeconds(60).FileTime();
  return Document(
      {{"saveTime", std::to_string(Now())},
       {"fromAnotherVersion", "kept"},
       {"unlockMotion", "1,1|7,1|8,0|"},
       {"unlockSkin", "2,1|3,1|"},
       {"notUnlockWeaponLevel", "4,20|"},
       {"unlockWeapoin", "2,1|3,1|"},
       {"intData", "1000,12|1003,40|1017,33|1013,3|1012,3|1014,7|1015,6|1016,1|"},
       {"buffs",
        fmt::format(R"({{\"items\":[{{\"value\":1.4,\"type\":2,\"time\":90.0,\"endTime\":{},\"weight\":20}}]}})",
                    inAMinute)},
       {"freeSpinCoinPool", "17"},
       {"remainFreeSpinCount", "2"},
       {"firstLoginTime", "133000000000000000"}});
}

// The save writes the current time into saveTime, so the texts can only be equal while the clock
// stays within the same second. The same day also keeps the two free spins from being refilled to
// five. Motion 8 is listed with the value 0 and counts as locked, just like one that is not
// listed.
TEST_F(Progress, LoadsAnotherProgramsSaveAndWritesItBackUnchanged) {
  const std::string document = VeteransSave();
  const GameData& progress = Load(document);

  EXPECT_EQ(progress.GetValue(EventID::DataCurLevel), 12);
  EXPECT_EQ(progress.Gold(), 40);
  EXPECT_EQ(progress.GreenCoin(), 33);
  EXPECT_EQ(progress.RemainFreeSpinCount(), 2);
  EXPECT_TRUE(progress.IsUnlockMotion(7));
  EXPECT_FALSE(progress.IsUnlockMotion(8));
  EXPECT_EQ(progress.GetUnlockWeaponMaxLevel(), 20);
  EXPECT_TRUE(progress.buffs.ContainBuff(BuffType::speedup));
  EXPECT_EQ(Saved(), document);
  EXPECT_EQ(log.Count("damaged"), 0);
}

TEST_F(Progress, DamageIsSetAsideAndCostsOnlyWhatItTouches) {
  // Level 5 and 70 coins differ from the 9 and 90 of the damaged saves, so each expected number
  // tells which of the two saves it came from.
  const std::string previous = Document({{"intData", "1000,5|1003,70|"}});
  const std::string level9 = R"({"key":"intData","value":"1000,9|1003,90|"})";
  // Takes any JSON value, not only text, so that a case can store a number where the save string
  // belongs.
  const auto stored = [](const nlohmann::json& document) { return nlohmann::json{{kSaveKey, document}}.dump(); };
  const auto unreadable = [&](const nlohmann::json& document) { return std::tuple{stored(document), 5, 70, true}; };
  const auto readable = [&](const std::string& document, int level, int coins) {
    return std::tuple{stored(document), level, coins, false};
  };
  // Each case gives the preferences file, the expected level and gold, and whether the whole save
  // is unreadable. Values fall back one by one: gold of 99999999999 does not fit 32 bits and gives
  // the earlier 70 while level 9 beside it stays, but gold of -1 becomes 0. A level of 0 or
  // 2147483647 gives way to the earlier 5, and the gold of 90 next to it is kept.
  const std::tuple<std::string, int, int, bool> cases[] = {
      // A document that cannot be read at all gives way to the save before.
      unreadable("{\"list\":[" + level9),
      unreadable(""),
      unreadable(7),
      unreadable("[]"),
      unreadable(R"({"list":7})"),
      unreadable(R"({"lits":[)" + level9 + "]}"),
      unreadable(R"({"list":[)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(],"a":1,"b":2})"),
      {nlohmann::json{{"999999_allcfg_rew", "{\"list\":[" + level9 + "]}"}}.dump(), 5, 70, true},
      // Of a readable one, each damaged entry or value costs only itself.
      readable(R"({"list":[null,{"key":"buffs","value":3},)" + level9 + "]}", 9, 90),
      readable(Document({{"buffs", "{"}, {"intData", "1000,9|1003,90|"}}), 9, 90),
      readable(Document({{"buffs", R"({\"items\":[{\"type\":77}]})"}, {"intData", "1000,9|1003,90|"}}), 9, 90),
      readable(Document({{"buffs", R"({\"items\":[{\"endTime\":1e300}]})"}, {"intData", "1000,9|1003,90|"}}), 9, 90),
      readable(Document({{"unlockSkin", "x"}, {"intData", "1000,9|1003,90|"}}), 9, 90),
      readable(Document({{"intData", "1003,99999999999|1017|1000,9|"}}), 9, 70),
      readable(Document({{"intData", "1000,9|1003,-1|"}}), 9, 0),
      readable(Document({{"intData", "1000,9|1003,90|1013,6|1012,-1|1014,11|"}}), 9, 90),
      // A level that cannot be is taken from the save before.
      readable(Document({{"intData", "1000,0|1003,90|"}}), 5, 90),
      readable(Document({{"intData", "1000,2147483647|1018,2147483647|1003,90|"}}), 5, 90),
  };
  for (const auto& [preferences, level, coins, isUnreadable] : cases) {
    SCOPED_TRACE(preferences.substr(0, 100));
    // The log is counted per case, so the lines of the case before must go first.
    log.lines.clear();
    GameData& progress = LoadFromDisk(preferences, previous);
    // No case expects the default of 1, so a level that was simply lost cannot pass.
    EXPECT_EQ(progress.GetValue(EventID::DataCurLevel, 1), level);
    EXPECT_EQ(progress.Gold(), coins);
    // The copy set aside is the complete preferences file, byte for byte, not just the save entry.
    EXPECT_EQ(home.Read("preferences.json.damaged"), preferences);
    // An unreadable save is reported once as a whole. A readable one may be reported once for each
    // damaged part, for example a null entry and a buffs entry holding a number in the same list,
    // so the count is left open.
    if (isUnreadable) {
      EXPECT_EQ(log.Count("The save is damaged"), 1);
    } else {
      EXPECT_GT(log.Count("The save is damaged"), 0);
    }

    // The save that follows keeps both the damaged copy and the backup.
    EXPECT_THAT(Saved(), HasSubstr("1013,2|1012,2|1014,1|"));
    EXPECT_EQ(home.Read("preferences.json.damaged"), preferences);
    // A second Preferences object reads the backup from disk, so the check does not depend on what
    // Prefs() holds in memory.
    engine::Preferences backup;
    backup.Open(home / "preferences.json.backup");
    EXPECT_EQ(backup.GetText(kSaveKey), previous);
    // The folder is shared by all the cases. Without this, the copy left by one case would still
    // be there when the next one looks for its own.
    engine::files::Remove(home / "preferences.json.damaged");
  }
}

// With nothing left to fall back on, the level is the default of 1. The main file is set aside
// under the usual name and the backup under the same name with a 2, so neither text is lost.
TEST_F(Progress, ASaveWhoseBackupIsDamagedTooStartsAfreshAndKeepsBoth) {
  const std::string damaged = nlohmann::json{{kSaveKey, R"({"list":[)"}}.dump();
  const GameData& progress = LoadFromDisk(damaged, "{");
  EXPECT_EQ(progress.GetValue(EventID::DataCurLevel, 1), 1);
  EXPECT_EQ(log.Count("the game starts afresh"), 1);
  EXPECT_EQ(home.Read("preferences.json.damaged"), damaged);
  EXPECT_THAT(home.Read("preferences.json.damaged2"), HasSubstr(R"("{")"));
}

// Each position is tried twice: once with its byte replaced and once with the text cut just before
// it. The noise consists of characters that mean something in the formats, such as signs,
// separators and quotes, taken in rotation: position 9 gets the third one, a bar. The first cut is
// empty and so loads as a new game. Whatever happens, the level must be at least 1 and saving must
// work.
TEST_F(Progress, ASaveCutOffOrWithAnyOneByteChangedLoadsAndSavesAgain) {
  const std::string whole = VeteransSave();
  constexpr std::string_view kNoise = "-9|,\"x}";
  for (std::size_t at = 0; at < whole.size(); ++at) {
    std::string changed = whole;
    changed[at] = kNoise[at % kNoise.size()];
    for (const std::string& document : {changed, whole.substr(0, at)}) {
      EXPECT_GE(Load(document).GetValue(EventID::DataCurLevel, 1), 1);
      EXPECT_THAT(Saved(), HasSubstr("intData"));
    }
  }
}

TEST_F(Progress, FreeSpinsRefillWheneverTheDayHasChanged) {
  const auto savedAt = [](std::int64_t time) {
    return Document({{"remainFreeSpinCount", "1"}, {"saveTime", std::to_string(time)}});
  };
  // These three loads place midnight nine hours before the test's clock. A save stamped exactly
  // midnight still counts as yesterday's and brings five spins, while one second later belongs to
  // today and keeps the single spin.
  EXPECT_EQ(Load(savedAt(Now() - 10 * 3600)).RemainFreeSpinCount(), 5);
  // A save in yesterday's last half second is stamped midnight.
  EXPECT_EQ(Load(savedAt(Now() - 9 * 3600)).RemainFreeSpinCount(), 5);
  EXPECT_EQ(Load(savedAt(Now() - 9 * 3600 + 1)).RemainFreeSpinCount(), 1);

  // The save is from one in the morning and the clock stands at nine. Fourteen hours on it is
  // 23:00 of the same day, so the update changes nothing; two more hours cross midnight.
  GameData& progress = Load(savedAt(Now() - 8 * 3600));
  progress.freeSpinCoinPool = 42;
  Service<engine::WallClock>().Shift(14 * kHour);
  progress.UpdateFreeSpinData();
  EXPECT_EQ(progress.RemainFreeSpinCount(), 1);

  Service<engine::WallClock>().Shift(2 * kHour);
  // No update is called between the shift and this line, so it is the save itself that refills the
  // spins. The coin pool is left alone.
  EXPECT_THAT(Saved(), HasSubstr(R"("remainFreeSpinCount","value":"5")"));
  EXPECT_EQ(progress.freeSpinCoinPool, 42);
  // A second update on the new day must not refill again, or spins already used would come back.
  progress.SetRemainFreeSpinCount(4);
  progress.UpdateFreeSpinData();
  EXPECT_EQ(progress.RemainFreeSpinCount(), 4);
}

// When the looted level equals the current one, loading moves on by one: 15 with 15 gives 16, but
// 15 with 10 stays 15. Level 1 is the exception and stays 1 even when it is marked as looted.
TEST_F(Progress, ALootedGoldLevelIsNotPlayedAgain) {
  EXPECT_EQ(LoadValues("1000,15|1018,15|").GetValue(EventID::DataCurLevel), 16);
  EXPECT_EQ(LoadValues("1000,15|1018,10|").GetValue(EventID::DataCurLevel), 15);
  EXPECT_EQ(LoadValues("1000,1|1018,1|").GetValue(EventID::DataCurLevel), 1);
}

// Green coins stay between 0 and 99, both when loaded and when set. Gold stops at the largest
// 32-bit number instead of wrapping: 2147483640 has room for 7 of the 10 coins added, yet
// oneGameGold still counts all 10.
TEST_F(Progress, CurrenciesStayWithinTheirBounds) {
  GameData& progress = LoadValues("1003,2147483640|1017,150|");
  EXPECT_EQ(progress.GreenCoin(), 99);
  progress.SetGreenCoin(-3);
  EXPECT_EQ(progress.GreenCoin(), 0);
  progress.AddGold(10);
  EXPECT_EQ(progress.Gold(), 2147483647);
  EXPECT_EQ(progress.oneGameGold, 10);
}

TEST_F(Progress, WeaponsAreOfferedInTurnAndPostponed) {
  GameData& progress = LoadValues("1000,5|");
  EXPECT_EQ(progress.GetNextUnlcokWeapon()->m_t_id, 3);
  EXPECT_EQ(progress.GetPreUnlockWeaponLevel(4), 6);

  // Postponing puts a weapon one interval after the highest level so far. The second call reads
  // the maximum that the first has just raised, so the two weapons end up an interval apart, the
  // later at 25.
  progress.SetUnlockWeaponLevel(3, progress.GetUnlockWeaponMaxLevel() + progress.weaponUnlockInterval);
  progress.SetUnlockWeaponLevel(4, progress.GetUnlockWeaponMaxLevel() + progress.weaponUnlockInterval);
  EXPECT_EQ(progress.GetUnlockWeaponMaxLevel(), 25);
  EXPECT_EQ(progress.GetPreUnlockWeaponLevel(4), 5);

  // Unlocking weapon 3 also removes its postponed level, which is why only the pair for weapon 4
  // is saved below.
  progress.SetUnlockWeapon(3);
  progress.SetLevel(11);
  EXPECT_EQ(progress.GetNextUnlcokWeapon()->m_t_id, 4);
  EXPECT_THAT(Saved(), HasSubstr(R"("notUnlockWeaponLevel","value":"4,25|")"));
  progress.SetLevel(17);
  // When there is no weapon to offer the result is null, so callers have to test it before use.
  EXPECT_EQ(progress.GetNextUnlcokWeapon(), nullptr);
}

// With the switch off no weapon has to be accepted: a save that holds nothing but level 10 already
// has weapon 3, though not yet weapon 4.
TEST_F(Progress, WithoutOffersWeaponsUnlockOnceTheirLevelIsPassed) {
  offersWeapons = false;
  const GameData& progress = LoadValues("1000,10|");
  EXPECT_TRUE(progress.IsUnlockWeapon(3));
  EXPECT_FALSE(progress.IsUnlockWeapon(4));
}

TEST_F(Progress, BuffsRunOnTheWallClockAcrossRestarts) {
  const auto addCatalogue = [] {
    Build(
        R"({"components": {"BuffConfig": {"items": [{"type": "bati", "time": 30, "weight": 10}, {"type": "zoomIn", "time": 90, "weight": 0}]}}})");
  };
  BuffList& buffs = Load().buffs;
  addCatalogue();
  std::vector<BuffType> announced;
  const Object listener;
  // The payload has to hold exactly a BuffType, since any_cast throws on any other type.
  EventDispatcher::Singleton().AddListener(EventID::OnAddBuff, {&listener, [&](int, const Payload& type) {
                                                                  announced.push_back(std::any_cast<BuffType>(type));
                                                                }});

  // Adding a running buff again announces nothing, so bati is heard once. The random choice passes
  // over running buffs, which leaves zoomIn even with its weight of 0; once both run, there is
  // nothing to choose and the result is null.
  buffs.AddBuff(BuffType::bati);
  buffs.AddBuff(BuffType::bati);
  buffs.AddBuff(buffs.GetRandomBuff()->type);
  EXPECT_THAT(announced, ElementsAre(BuffType::bati, BuffType::zoomIn));
  EXPECT_EQ(buffs.GetRandomBuff(), nullptr);

  const std::string document = Saved();
  // A minute passes between saving and loading. The 30 seconds of bati are over by then, while
  // zoomIn has 30 of its 90 left and is the only one to return.
  options.now->minute += 1;
  EXPECT_THAT(Load(document).buffs.items, ElementsAre(testing::Field(&BuffItem::type, BuffType::zoomIn)));
}

TEST_F(Progress, EntriesOfEveryFormComeBackAfterARestart) {
  Load();
  OrderedMap<int, std::int64_t> times;
  // Two to the power of 40 needs more than 32 bits, so a map that narrowed its values would fail
  // here.
  times.Set(7, 1LL << 40);
  GameData::Set("times", times);
  GameData::Set("names", std::vector<std::string>{"a", "b"});
  // A quarter is exact in binary, so the value can be compared for equality after its trip through
  // text.
  GameData::Set("share", 0.25F);
  GameData::Set("seen", true);
  Load(Saved());
  EXPECT_EQ(GameData::GetLongMap("times").Get(7, 0), 1LL << 40);
  EXPECT_THAT(GameData::GetStringArray("names"), ElementsAre("a", "b"));
  EXPECT_EQ(GameData::GetFloat("share", 1), 0.25F);
  EXPECT_TRUE(GameData::GetBool("seen", false) && GameData::GetBool("absent", true));
  EXPECT_EQ(GameData::GetInt("absent", 3), 3);
  // The default stands in for an absent entry only. One that is present but is not a number reads
  // as 0.
  EXPECT_EQ(GameData::GetInt("names", 3), 0);
}

// In "1,2||3,4|1,5,9" the empty piece is skipped, the third field is ignored, and the later 1
// replaces the value 2 but keeps the first place, giving "1,5|3,4|". A missing final bar is
// accepted and then written. The boolean starts as true, so the "0" shows that unknown text really
// sets it to false.
TEST(ArchiveForms, ReadLooselyAndWriteStrictly) {
  const auto rewritten = [](auto value, std::string_view text) {
    ArchiveText::Deserialize(text, value);
    return ArchiveText::Serialize(value);
  };
  EXPECT_EQ(rewritten(IntMap(), "1,2||3,4|1,5,9"), "1,5|3,4|");
  EXPECT_EQ(rewritten(std::vector<int>(), "3|-5"), "3|-5|");
  EXPECT_EQ(rewritten(OrderedMap<int, std::string>(), "1,a,b|"), "1,a|");
  EXPECT_EQ(rewritten(OrderedMap<int, BuffList>(), R"(7&{"items":[],"x":1}|)"), R"(7&{"items":[]}|)");
  EXPECT_EQ(rewritten(true, "yes"), "0");
}

// Both singletons are bound by the member initialisers at the end of the class, which run before
// the constructor's body uses them.
class Levels : public engine::EngineTest {
 protected:
  /// Twenty hand-made levels, the tenth a gold one, and zones named "<hardness><letter>".
  Levels() {
    for (int id = 1; id <= 20; ++id) {
      // The "0" in the second place means that there is only one part, so the third text is never
      // counted. The icon repeats the id and thereby shows later which row a generated level took
      // it from.
      tables.t_levelContainer.Add({.m_t_id = id,
                                   .m_type = id == 10 ? 2 : 1,
                                   .m_small1 = "hand",
                                   .m_small2 = "0",
                                   .m_small3 = "ignored",
                                   .m_tipIcon = std::to_string(id)});
    }
    for (const char* name : {"1a", "1b", "1c", "2a", "2b", "2c", "3a"}) {
      // The id is the number of zones added so far, and the digit that starts the name becomes the
      // hardness, so "2b" gets id 4 and hardness 2.
      tables.t_zoneContainer.Add({static_cast<int>(tables.t_zoneContainer.list.size()), 100, name, name[0] - '0'});
    }
    levels.InitConfig();
  }

  // Reads the hardness back from the first character of each zone name. It suits generated levels
  // only, since a hand-made one has other texts there, and value() throws if there is no such
  // level.
  std::string Hardness(int level) {
    const LevelBean bean = levels.getLevel(level).value();
    return {bean.small1[0], bean.small2[0], bean.small3[0]};
  }

  GameDataManager& tables = GameDataManager::Instance();
  LevelConfig& levels = LevelConfig::Singleton();
};

TEST_F(Levels, AreHandMadeFirstAndThenFollowThePatterns) {
  EXPECT_FALSE(levels.getLevel(-1));
  EXPECT_FALSE(levels.getLevel(5)->IsGold());
  EXPECT_EQ(LevelConfig::GetSmallLevelCount(levels.getLevel(5)), 1);
  for (const auto& [level, hardness] :
       {std::pair{21, "111"}, {22, "121"}, {23, "111"}, {24, "123"}, {26, "121"}, {31, "111"}}) {
    EXPECT_EQ(Hardness(level), hardness) << level;
  }
}

TEST_F(Levels, UseNoZoneTwiceAndEveryZoneAboutEquallyOften) {
  const LevelBean easy = levels.getLevel(21).value();
  // Level 21 needs three zones of hardness 1 and exactly three exist, so a repeated zone would
  // leave one of them out.
  EXPECT_THAT((std::array{easy.small1, easy.small2, easy.small3}), testing::UnorderedElementsAre("1a", "1b", "1c"));

  std::map<std::string, int> draws;
  // Three zones share 600 draws, about 200 each. For fair independent draws the standard deviation
  // is the root of 600 · 1/3 · 2/3, about 11.5, so the margin of 30 is some 2.6 deviations.
  for (int i = 0; i < 600; ++i) ++draws[levels.getLevel(24)->small2];
  for (const char* zone : {"2a", "2b", "2c"}) EXPECT_NEAR(draws[zone], 200, 30) << zone;
}

TEST_F(Levels, GoldLevelsGoByGreenCoinsOrBecomeOrdinaryWithoutAList) {
  EXPECT_EQ(Hardness(25), "111");
  EXPECT_EQ(log.Count("no zones for the gold level 25"), 1);

  // These lists are added after InitConfig and still count, so this table is read when a level is
  // asked for. A single green coin, 79 against 80, decides between the two lists, and the icon
  // "10" comes from the hand-made gold level.
  tables.t_anythingContainer.Add({5, 0, "plain"});
  tables.t_anythingContainer.Add({8, 1, "rich0,rich1,rich2"});
  GameData::Singleton().SetGreenCoin(79);
  const std::optional<LevelBean> gold = levels.getLevel(35);
  EXPECT_TRUE(gold->IsGold());
  EXPECT_EQ(gold->small1, "rich1");
  EXPECT_EQ(gold->tipIcon, "10");
  GameData::Singleton().SetGreenCoin(80);
  EXPECT_EQ(levels.getLevel(35)->small1, "plain");
}

}  // namespace
}  // namespace game
