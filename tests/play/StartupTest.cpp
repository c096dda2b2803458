/*
 * Starts the game with various tunings, saves and data tables, and checks either the state it
 * comes up in or the one line it stops with. StoredSave() reads the save from disk and
 * ExpectStop() expects Start() to throw a FatalError that contains the given text. Tuning, added
 * files and the save outlive a failed start, so later steps in a test build on earlier ones.
 */
#include <gmock/gmock.h>

#include "data/progress/GameData.h"
#include "engine/base/Fault.h"
#include "engine/host/Files.h"
#include "engine/host/Preferences.h"
#include "play/GameTest.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view kSaveKey = "999999_allcfg_raw";

class Startup : public GameTest {
 protected:
  // Opens the preferences file on its own, so it shows what has reached the disk and not what the
  // running game holds in memory.
  std::string StoredSave() const {
    engine::Preferences stored;
    stored.Open(home / "preferences.json");
    return stored.GetText(kSaveKey);
  }

  void ExpectStop(const std::string& line) {
    EXPECT_THAT([this] { Start(); }, ThrowsMessage<engine::FatalError>(HasSubstr(line)));
  }
};

TEST_F(Startup, ANewPlayerGetsTheTuningAndKeepsIt) {
  Tune(R"({"Diamond": 77, "weaponId": 3})");
  Start();
  EXPECT_THAT(State().windows, testing::UnorderedElementsAre("MainWindow", "OverWindow", "CommonWindow"));
  // Losing the focus is what gets the save written here, without ending the game.
  driver->SetFocus(false);
  EXPECT_THAT(StoredSave(), HasSubstr("1003,77|"));

  // With the tuning emptied, the 77 coins and weapon 3 can only come from the save.
  Tune("{}");
  Restart();
  EXPECT_EQ(State().coins, 77);
  EXPECT_TRUE(GameData::Singleton().IsUnlockWeapon(3));
}

TEST_F(Startup, AnUnreadableSaveStillGivesAGame) {
  // The outer JSON is well formed, but the save text inside it breaks off in the middle of a list.
  // The file must survive byte for byte under the .damaged name.
  const std::string damaged = R"({"999999_allcfg_raw": "{\"list\":[{"})";
  home.Write("preferences.json", damaged);
  Start();
  EXPECT_EQ(State().level, 1);
  Quit();
  EXPECT_EQ(home.Read("preferences.json.damaged"), damaged);
}

TEST_F(Startup, StopsWithOneLineAndSparesTheSaveWhenItCannotPlay) {
  WriteSave({.level = 30, .coins = 500});
  const std::string save = StoredSave();
  const std::string tables = engine::files::Read(options.contentFolder + "/Data/data").value();

  AddFile("Data/data", "");
  ExpectStop("Data/data lacks weapon 1");
  constexpr std::string_view kZoneTableId = "\x43\x8B\x96\x73";
  // Cuts the tables off where the zone table's id last occurs, which drops that table and whatever
  // follows it. The save at level 30 sets the level that the message names.
  AddFile("Data/data", tables.substr(0, tables.rfind(kZoneTableId)));
  ExpectStop("lacks zones for level 30");
  constexpr std::string_view kSkillTableId = "\x76\x7A\xB5\x34";
  // Swaps four bytes for four others, so the rest of the file keeps its place and only the id no
  // longer matches.
  AddFile("Data/data", std::string(tables).replace(tables.rfind(kSkillTableId), 4, "none"));
  ExpectStop("lacks skill 12");
  // The tables still lack the skill at this point, so the unknown setting has to be reported ahead
  // of them.
  Tune(R"({"Diamonds": 1})");
  ExpectStop("Diamonds");
  EXPECT_EQ(StoredSave(), save);
}

TEST_F(Startup, TuningThatCannotWorkIsRefusedByTheNameOfTheSetting) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"skinId": 0})", "tuning.skinId: the tables have no skin 0"},
      {R"({"skinId": -1})", "tuning.skinId: the tables have no skin -1"},
      {R"({"skinId": 999})", "tuning.skinId: the tables have no skin 999"},
      {R"({"weaponId": 999})", "tuning.weaponId: the tables have no weapon 999"},
      {R"({"turnMax": "nan"})", "tuning.turnMax: expected a finite number"},
      {R"({"turnMin": "-inf"})", "tuning.turnMin: expected a finite number"},
      {R"({"turnAccelerate": "Infinity"})", "tuning.turnAccelerate: expected a finite number"},
  };
  for (const auto& [tuning, named] : cases) {
    Tune(tuning);
    ExpectStop(named);
  }

  // Below the first weapon means the first, and a rate that is no number at all counts as 0.
  Tune(R"({"weaponId": 0, "turnMax": "fast"})");
  Start();
  EXPECT_EQ(State().player.weapon, 1);
}

TEST_F(Startup, HoldingTheSettingsButtonOpensTheDebugPanel) {
  Tune(R"({"IsDebug": true})");
  Start();
  driver->Wait(1);
  // Kept in a local because settings points into its list of controls.
  const GameState before = State();
  const GameState::Control* settings = before.FindControl("settingBtn");
  ASSERT_NE(settings, nullptr);
  driver->Down(settings->point);
  driver->Wait(1.2F);
  driver->Up();
  // The settings window has to be closed before the fields of the debug panel can be reached.
  TapWhenShown("SettingWindow/closeBtn");
  driver->Wait(1);

  std::vector<engine::Vec2> fields;
  for (const GameState::Control& control : State().controls) {
    if (control.path.ends_with("valueInTxt")) fields.push_back(control.point);
  }
  ASSERT_EQ(fields.size(), 6U);
  // Rows 0 and 4 are left as they are, and the level stays 1. The 250 arrives unchanged, while 500
  // green coins end as 99 and a pool of "lots" ends as 0.
  for (const auto& [row, text] : {std::pair{1, "250"}, {2, "500"}, {3, "1"}, {5, "lots"}}) {
    driver->Tap(fields.at(row));
    driver->Type(text);
  }
  driver->Tap("okBtn");

  EXPECT_EQ(State().level, 1);
  EXPECT_EQ(State().coins, 250);
  EXPECT_EQ(State().greenCoins, 99);
  EXPECT_TRUE(GameData::Singleton().IsUnlockWeapon(5));
  EXPECT_EQ(GameData::Singleton().freeSpinCoinPool, 0);
}

}  // namespace
}  // namespace game
