/*
 * Puts the game's saving under kills, damaged files and a full disk, and checks that the next
 * start still has the progress last saved. The kill test runs the game as a child process and
 * reads its output, while the other two start and quit it inside the test process. All of them
 * look at the same home directory, so what one start leaves there is what the next one finds.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>

#include "abuse/Soak.h"
#include "data/progress/ArchiveManager.h"
#include "data/progress/GameData.h"
#include "engine/base/Fault.h"
#include "engine/host/Files.h"
#include "engine/host/Preferences.h"
#include "play/GameTest.h"
#include "support/Process.h"

namespace game {
namespace {

using Json = nlohmann::json;

/// While this lives, no file of the process can grow beyond so many bytes.
class FullDisk {
 public:
  // The old limits are read first, because the destructor puts them back. Only the soft limit is
  // lowered: a lowered hard limit could not be raised again without privileges. SIGXFSZ would by
  // default end the process at the first write beyond the limit; ignored, it lets that write fail
  // with an error the game can handle.
  explicit FullDisk(rlim_t room) {
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{room, roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &roomy); }

 private:
  rlimit roomy{};
};

class AbuseOfSaving : public GameTest {
 protected:
  /// The wall clock of the save that the next start would find.
  double StoredSaveTime() const {
    // Reads the file afresh from disk. The save is JSON held as text inside the preferences, so it
    // is parsed separately. Without a time entry the result is 0, which is too early for the
    // comparison in the kill test.
    engine::Preferences stored;
    stored.Open(home / "preferences.json");
    const Json save = Json::parse(stored.GetText("999999_allcfg_raw"));
    for (const Json& entry : save.at("list")) {
      if (entry.at("key") == ArchiveManager::kSaveTimeKey) return std::stod(entry.at("value").get<std::string>());
    }
    return 0;
  }
};

TEST_F(AbuseOfSaving, AKilledGameComesBackWithItsLastFinishedSave) {
  // Each save is stamped a minute after the last, and every round starts on a later day.
  constexpr int kSavesAtMost = 1000;
  constexpr int kLinesPerSave = 3;
  std::string script;
  // A thousand saves are sent in one go, far more than the test waits for, so that the kill meets
  // a game still at work.
  for (int save = 0; save < kSavesAtMost; ++save) script += "clock 60\nfocus 0\nfocus 1\n";

  WriteSave({.level = 7, .coins = 4321, .tickets = 3});
  int caughtWriting = 0;
  for (int round = 0; round < Sized(8, 200); ++round) {
    const engine::LocalTime now{2030 + round, 6, 1};
    engine::Process game({engine::ProgramPath("skyshove-driver"), "--home", home.Path(), "--now",
                          fmt::format("{}-06-01T00:00:00", now.year)});
    // Rounds down: seven lines of output count as two finished saves, and the third is still under
    // way.
    const auto finishedSaves = [&] { return std::ranges::count(game.Output(), '\n') / kLinesPerSave; };
    game.Send(script);
    // Waits for one to five saves depending on the round, so the kills fall at different points of
    // the run.
    ASSERT_TRUE(engine::Eventually([&] { return finishedSaves() > round % 5; })) << game.Errors();
    game.Signal(SIGKILL);
    // Expects the end to have come from the signal, which rules out a game that had already left
    // by itself.
    ASSERT_EQ(game.Wait(), -SIGKILL);

    const std::string output = game.Output();
    const Json start = Json::parse(output.substr(0, output.find('\n')));
    ASSERT_EQ(std::tuple(start.at("level"), start.at("coins"), start.at("tickets")), std::tuple(7, 4321, 3)) << round;
    // With two saves finished, the stored time must be at least 120 seconds past the round's
    // midnight. It may be later, since a further save can reach the disk before its output is
    // counted.
    ASSERT_GE(StoredSaveTime(), engine::DateTime::FromLocal(now).UnixSeconds() + 60.0 * finishedSaves()) << round;
    // Counted for the report only, as it is chance whether a kill falls into the middle of a
    // write.
    for (const std::string& file : engine::files::ListFiles(home.Path())) caughtWriting += file.ends_with(".new");
  }
  EXPECT_EQ(log.Count("damaged") + log.Count("backup"), 0);
  fmt::print("{} kills left a half-made file\n", caughtWriting);
}

TEST_F(AbuseOfSaving, ASaveDamagedInsideCostsNoProgress) {
  constexpr const char* kSaveKey = "999999_allcfg_raw";
  using Damage = std::function<void(Json & preferences)>;
  const auto set = [=](Json value) { return [=](Json& preferences) { preferences[kSaveKey] = value; }; };
  const auto change = [=](auto how) {
    return [=](Json& preferences) { preferences[kSaveKey] = how(preferences[kSaveKey].get<std::string>()); };
  };
  const auto cut = [=](double share) {
    return change([=](const std::string& save) { return save.substr(0, std::llround(share * save.size())); });
  };
  // The text in from must occur in the save: otherwise find gives npos and replace throws
  // std::out_of_range. The closure keeps views, not copies, so both arguments have to outlive it,
  // as literals do.
  const auto replace = [=](std::string_view from, std::string_view to) {
    return change([=](std::string save) { return save.replace(save.find(from), from.size(), to); });
  };
  const std::pair<const char*, Damage> damages[] = {
      {"cut to a tenth", cut(0.1)},
      {"cut in half", cut(0.5)},
      {"cut short by a byte", change([](const std::string& save) { return save.substr(0, save.size() - 1); })},
      {"empty", set("")},
      {"a number", set(7)},
      {"a list", set("[1,2]")},
      {"a text", set(R"("list")")},
      {"null", set("null")},
      {"its list misspelt", replace(R"("list")", R"("lits")")},
      {"a quote lost", replace(R"("key")", R"(key")")},
      {"a bracket turned", replace(R"(:[)", R"(:{)")},
      {"under a misspelt key",
       [=](Json& preferences) {
         preferences["999999_allcfg_rew"] = preferences[kSaveKey];
         preferences.erase(kSaveKey);
       }},
      {"a level of 0", replace("1000,7|", "1000,0|")},
      {"a level beyond the last", replace("1000,7|", "1000,2147483647|")},
      {"a level that is no number", replace("1000,7|", "1000,w|")},
      {"coins that are no number", replace("1003,4321|", "1003,$321|")},
      {"the values' name misspelt", replace(R"("intData")", R"("intDota")")},
      {"the values' entry misspelt", replace(R"("key":"intData")", R"("kay":"intData")")},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    // Clears what the previous case left, or a backup of that case could rescue this one.
    for (const std::string& file : engine::files::ListFiles(home.Path())) engine::files::Remove(home / file);
    WriteSave({.level = 7, .coins = 4321});
    Start();
    Quit();

    Json preferences = Json::parse(home.Read("preferences.json"));
    const std::string whole = preferences.dump();
    damage(preferences);
    const std::string damaged = preferences.dump();
    // A damage that changed nothing would let the case pass without testing anything.
    ASSERT_NE(damaged, whole);
    home.Write("preferences.json", damaged);
    // The first start has to notice the damage and recover; the second has to find a sound save
    // and report nothing. The log is emptied before each, so the counts do not mix.
    for (const bool isFirst : {true, false}) {
      log.lines.clear();
      Start();
      EXPECT_EQ(State().level, 7);
      EXPECT_EQ(State().coins, 4321);
      EXPECT_EQ(log.Count("The save is damaged") > 0, isFirst);
      Quit();
    }
    const std::vector<std::string> files = engine::files::ListFiles(home.Path());
    // The damaged bytes must survive unchanged in some file, next to a backup with the good
    // values.
    EXPECT_TRUE(std::ranges::any_of(files, [&](const std::string& file) { return home.Read(file) == damaged; }));
    engine::Preferences backup;
    backup.Open(home / "preferences.json.backup");
    EXPECT_THAT(backup.GetText(kSaveKey),
                testing::AllOf(testing::HasSubstr("1000,7|"), testing::HasSubstr("1003,4321|")));
  }
}

TEST_F(AbuseOfSaving, AFullDiskCostsOnlyWhatCameAfterTheLastSave) {
  WriteSave({.level = 7, .coins = 100});
  // With no room at all a write fails at its first byte; with 200 bytes it can begin and break off
  // partway.
  for (const rlim_t room : {0, 200}) {
    const FullDisk disk(room);
    Start();
    GameData::Singleton().AddGold(50);
    driver->SetFocus(false);
    driver->Wait(1);
    // Quitting has to report that it could not save. Kill then ends the game, and the 50 coins of
    // this round are gone.
    EXPECT_THROW(driver->Quit(), engine::FatalError);
    Kill();
  }
  EXPECT_GT(log.Count("cannot write"), 0);
  Start();
  EXPECT_EQ(State().level, 7);
  EXPECT_EQ(State().coins, 100);

  // What could not be written is not forgotten while the game runs.
  GameData::Singleton().AddGold(50);
  {
    // The limit covers only the save made on losing focus. It is lifted before Restart, so the
    // coins still held in memory can be written then: 100 + 50 = 150.
    const FullDisk disk(0);
    driver->SetFocus(false);
  }
  Restart();
  EXPECT_EQ(State().coins, 150);
}

}  // namespace
}  // namespace game
