#include <sys/resource.h>
#include <nlohmann/json.hpp>

#include <csignal>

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
  for (int save = 0; save < kSavesAtMost; ++save) script += "clock 60\nfocus 0\nfocus 1\n";

  WriteSave({.level = 7, .coins = 4321, .tickets = 3});
  int caughtWriting = 0;
  for (int round = 0; round < Sized(8, 200); ++round) {
    const engine::LocalTime now{2030 + round, 6, 1};
    engine::Process game({engine::ProgramPath("skyshove-driver"), "--home", home.Path(), "--now",
                          fmt::format("{}-06-01T00:00:00", now.year)});
    const auto finishedSaves = [&] { return std::ranges::count(game.Output(), '\n') / kLinesPerSave; };
    game.Send(script);
    ASSERT_TRUE(engine::Eventually([&] { return finishedSaves() > round % 5; })) << game.Errors();
    game.Signal(SIGKILL);
    ASSERT_EQ(game.Wait(), -SIGKILL);

    const std::string output = game.Output();
    const Json start = Json::parse(output.substr(0, output.find('\n')));
    ASSERT_EQ(std::tuple(start.at("level"), start.at("coins"), start.at("tickets")), std::tuple(7, 4321, 3)) << round;
    ASSERT_GE(StoredSaveTime(), engine::DateTime::FromLocal(now).UnixSeconds() + 60.0 * finishedSaves()) << round;
    for (const std::string& file : engine::files::ListFiles(home.Path())) caughtWriting += file.ends_with(".new");
  }
  EXPECT_EQ(log.Count("damaged") + log.Count("backup"), 0);
  fmt::print("{} kills left a half-made file\n", caughtWriting);
}

TEST_F(AbuseOfSaving, AFullDiskCostsOnlyWhatCameAfterTheLastSave) {
  WriteSave({.level = 7, .coins = 100});
  for (const rlim_t room : {0, 200}) {
    const FullDisk disk(room);
    Start();
    GameData::Singleton().AddGold(50);
    driver->SetFocus(false);
    driver->Wait(1);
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
    const FullDisk disk(0);
    driver->SetFocus(false);
  }
  Restart();
  EXPECT_EQ(State().coins, 150);
}

}  // namespace
}  // namespace game
