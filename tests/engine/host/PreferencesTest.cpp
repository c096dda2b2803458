/*
 * Holds the preference store to one promise: a finished save can be read back whatever happens to
 * the files around it. Tests save through the application's store, then damage, block, link or
 * interrupt, and open a second store on the same path to see what a next run would find. The save
 * before the last becomes the backup, so after levels 4 and 5 it holds 4. Files that cannot be
 * used are moved aside under a new name, and the log is counted to show how often that was
 * reported.
 */
#include "engine/host/Preferences.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/host/Files.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class PreferencesTest : public EngineTest {
 protected:
  /// What the next run would find.
  Preferences Reopened() const {
    // A store of its own reads only what is on the disk, so changes that the application has not
    // flushed stay invisible.
    Preferences store;
    store.Open(home / "preferences.json");
    return store;
  }

  static void SaveLevel(int level) {
    Prefs().SetInt("level", level);
    ASSERT_TRUE(Prefs().Flush());
  }
};

TEST_F(PreferencesTest, KeepsIntegersAndTextsApartAcrossRuns) {
  Prefs().SetInt("coins", -2147483647);
  Prefs().SetText("name", "\"金币\"\n");
  // Nothing is flushed by hand, so the restart has to save.
  Restart();
  EXPECT_EQ(Prefs().GetInt("coins"), -2147483647);
  EXPECT_EQ(Prefs().GetText("name"), "\"金币\"\n");
  // An entry of the other kind counts as absent: the default comes back and nothing is converted.
  EXPECT_EQ(Prefs().GetInt("name", 7), 7);
  EXPECT_EQ(Prefs().GetText("coins", "none"), "none");
  EXPECT_FALSE(Prefs().Has("other"));

  Prefs().Clear();
  Restart();
  EXPECT_FALSE(Prefs().Has("coins"));
}

TEST_F(PreferencesTest, IsFlushedWhenTheFocusIsLost) {
  Prefs().SetInt("tickets", 3);
  EXPECT_FALSE(Reopened().Has("tickets"));
  app->SetFocus(false);
  EXPECT_EQ(Reopened().GetInt("tickets"), 3);
}

TEST_F(PreferencesTest, SetsEachDamagedFileAsideAndUsesTheBackup) {
  SaveLevel(4);
  SaveLevel(5);
  // In turn: cut short, empty, not an object, not a whole number, and too large. The last is 2^32
  // + 5, which would pass for level 5 if it were cut to 32 bits.
  const std::vector<std::string> damage{R"({"level": 5)", "", "[5]", R"({"level": 5.5})", R"({"level": 4294967301})"};
  for (const std::string& text : damage) {
    home.Write("preferences.json", text);
    EXPECT_EQ(Reopened().GetInt("level"), 4) << text;
  }
  for (std::size_t i = 0; i < damage.size(); ++i) {
    // The first name aside has no number and the second ends in 2, so five damaged files end at
    // `.damaged5`.
    const std::string aside = home / "preferences.json.damaged" + (i == 0 ? "" : std::to_string(i + 1));
    EXPECT_EQ(files::Read(aside), damage[i]);
  }
  EXPECT_EQ(log.Count("is damaged"), std::ssize(damage));
}

TEST_F(PreferencesTest, AnythingInTheWayIsSetAsideOnceAndSavingGoesOn) {
  using Make = void (*)(const std::string& path);
  // The folder is not empty, so it cannot be removed as an empty one could.
  const Make folder = [](const std::string& path) { ASSERT_TRUE(files::MakeFolder(path + "/inside")); };
  // Opening a pipe to read waits for a writer, so a store that opened it unlooked would hang here.
  const Make fifo = [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
  const Make huge = [](const std::string& path) {
    ASSERT_TRUE(files::Write(path, "{"));
    std::filesystem::resize_file(path, 8ULL << 30);  // Sparse: it takes no room on the disk.
  };
  const std::pair<Make, std::string_view> cases[] = {
      {folder, "preferences.json"},         {fifo, "preferences.json"},         {huge, "preferences.json"},
      {folder, "preferences.json.damaged"}, {fifo, "preferences.json.damaged"},
  };
  for (const auto& [make, name] : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", make == folder ? "folder" : make == fifo ? "pipe" : "huge file", name));
    SaveLevel(4);
    SaveLevel(5);
    ASSERT_TRUE(files::Remove(home / "preferences.json"));
    make(home / std::string(name));
    // Where only the name for damaged files is taken, a broken main file is still needed to make
    // the store look for that name. It must then choose the next one, `.damaged2`.
    if (!files::Exists(home / "preferences.json")) home.Write("preferences.json", "{");

    Preferences store = Reopened();
    EXPECT_EQ(store.GetInt("level"), 4);
    store.SetInt("level", 6);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Reopened().GetInt("level"), 6);
    const bool isInTheFilesPlace = name == "preferences.json";
    EXPECT_TRUE(files::Exists(home / (isInTheFilesPlace ? "preferences.json.damaged" : "preferences.json.damaged2")));
    // Both names are freed so that the next case starts its numbering afresh.
    for (const char* aside : {"preferences.json.damaged", "preferences.json.damaged2"}) files::Remove(home / aside);
  }
  EXPECT_EQ(log.Count("is refused unread"), 1);
  EXPECT_EQ(log.Count("cannot be set aside"), 0);
}

TEST_F(PreferencesTest, AFolderWhereADraftOrTheBackupBelongsIsMovedAsideOnce) {
  for (const char* name : {"preferences.json.new", "preferences.json.backup", "preferences.json.backup.new"}) {
    SCOPED_TRACE(name);
    SaveLevel(4);
    ASSERT_TRUE(files::Remove(home / name));
    ASSERT_TRUE(files::MakeFolder(home / name + "/inside"));
    // Two saves follow the obstruction, so that the file holds 6 and the backup 5, and the second
    // shows that the way stays clear: each folder is reported once.
    SaveLevel(5);
    SaveLevel(6);
    EXPECT_EQ(Reopened().GetInt("level"), 6);
    EXPECT_EQ(Prefs().Backup().GetInt("level"), 5);
    EXPECT_TRUE(files::IsFolder(home / name + ".damaged/inside"));
    ASSERT_TRUE(files::Remove(home / name + ".damaged"));
  }
  EXPECT_EQ(log.Count("a folder stood at"), 3);
  EXPECT_EQ(log.Count("cannot write"), 0);
}

TEST_F(PreferencesTest, ALinkInTheDataFolderIsReplacedAndNeverWrittenThrough) {
  const std::string elsewhere = home.Write("elsewhere/precious", "precious");
  for (const char* name : {"preferences.json.new", "preferences.json.backup.new", "skyshove.log"}) {
    // The links take the names that the saves and the log write to, so writing through one of them
    // would change the precious file.
    files::Remove(home / name);
    std::filesystem::create_symlink(elsewhere, home / name);
  }
  Restart();
  SaveLevel(4);
  SaveLevel(5);
  EXPECT_EQ(home.Read("elsewhere/precious"), "precious");
  EXPECT_EQ(Reopened().GetInt("level"), 5);
  EXPECT_FALSE(std::filesystem::is_symlink(home / "skyshove.log"));
}

TEST_F(PreferencesTest, AFailedWriteLeavesTheOldFileWholeAndIsTriedAgain) {
  SaveLevel(4);
  Prefs().SetText("long", std::string(100'000, 'x'));

  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // The limit lies below the 100,000 characters to be saved, so the write fails partway. Only the
  // soft limit is lowered; with the hard one kept, it can be raised again.
  const rlimit full{50'000, roomy.rlim_max};
  // Passing the limit raises this signal, which would end the process by default. Ignored, it
  // leaves the write to fail with an error.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool flushed = Prefs().Flush();
  // Restored before any check, since the limit applies to every file this process writes.
  setrlimit(RLIMIT_FSIZE, &roomy);

  EXPECT_FALSE(flushed);
  EXPECT_EQ(log.Count("cannot write " + home / "preferences.json"), 1);
  EXPECT_EQ(Reopened().GetInt("level"), 4);
  EXPECT_EQ(log.Count("damaged"), 0);
  EXPECT_TRUE(Prefs().Flush());
  EXPECT_TRUE(Reopened().Has("long"));
}

/// Saves ever higher levels, writing each to `report` once it is safe.
[[noreturn]] void SaveForever(Preferences store, int report) {
  // The padding makes each save longer, which gives a kill more chance to land in the middle of
  // one.
  store.SetText("padding", std::string(20'000, 'x'));
  for (int level = store.GetInt("level") + 1;; ++level) {
    store.SetInt("level", level);
    // The level is reported only after its flush has succeeded, so whatever the parent reads is a
    // promise already kept. _exit leaves without running the exit handlers inherited from the test
    // process.
    if (!store.Flush() || write(report, &level, sizeof level) < 0) _exit(1);
  }
}

TEST_F(PreferencesTest, AKillWhileSavingLosesNoFinishedSave) {
  constexpr unsigned kKills = 200;
  for (unsigned round = 0; round < kKills; ++round) {
    std::array<int, 2> reports{};
    ASSERT_EQ(pipe(reports.data()), 0);
    const pid_t saver = fork();
    ASSERT_NE(saver, -1);
    if (saver == 0) SaveForever(Reopened(), reports[1]);
    // The parent's copy of the writing end must be closed, or reading would not come to an end
    // once the child is dead.
    close(reports[1]);

    int saved = 0;
    const auto readReport = [&] { return read(reports[0], &saved, sizeof saved) > 0; };
    EXPECT_TRUE(readReport());
    // The delay grows by 17 microseconds a round, from 0 to 3383, so that the kills fall at
    // different points of a save.
    usleep(round * 17);
    kill(saver, SIGKILL);
    // Once the child is gone nothing more can be written, and the pipe can be emptied down to the
    // last level reported.
    waitpid(saver, nullptr, 0);
    while (readReport()) continue;
    close(reports[0]);

    // The stored level may be higher than the reported one, as the kill can fall between a flush
    // and its report.
    ASSERT_GE(Reopened().GetInt("level"), saved);
  }
  EXPECT_EQ(log.Count("damaged"), 0);
}

}  // namespace
}  // namespace engine
