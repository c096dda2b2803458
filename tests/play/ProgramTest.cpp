// The programs as a user or a script meets them: command line, exit status, signals, and a real window.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>

#include "core/TextParsing.h"
#include "driver/Arena.h"
#include "engine/host/Options.h"
#include "support/Claims.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace game {
namespace {

using engine::Eventually;
using engine::Process;
using engine::ProgramPath;
using testing::HasSubstr;
using testing::StartsWith;
using Words = std::vector<std::string>;

// Gives each test a temporary home of its own. Command passes it as --home, so the log and the
// save that HasLogged and HasSaved read come from processes that the same test has started.
class ProgramTest : public testing::Test {
 protected:
  // Relative to the home. LinkedCopy puts the program in copy/bin, so this is the share folder
  // beside it, where a copied program looks for its content.
  static constexpr std::string_view kCopiedContent = "copy/share/skyshove";

  // A program that starts with a slash is taken as the path of a copy; any other name is looked up
  // with ProgramPath.
  Words Command(const std::string& program, const Words& arguments = {}) const {
    Words words{program.starts_with('/') ? program : ProgramPath(program), "--home", home.Path()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
  }

  // Waits before it reads the errors, so that they are complete when the lines are counted. The
  // count must be exactly one: a message without a final newline fails, and so does one that runs
  // on to a second line.
  static void ExpectRefusal(const Words& command, const std::string& named, const Words& environment = {}) {
    Process process(command, environment);
    EXPECT_EQ(process.Wait(), 1) << named;
    const std::string errors = process.Errors();
    EXPECT_THAT(errors, HasSubstr(named));
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  }

  /// Copies the program to a folder of the home, beside links to each file of the installed content.
  std::string LinkedCopy(const std::string& program) const {
    namespace fs = std::filesystem;
    const std::string copy = home / ("copy/bin/" + program);
    fs::create_directories(fs::path(copy).parent_path());
    fs::copy(ProgramPath(program), copy);
    const fs::path installed = engine::InstalledContentFolder();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(installed)) {
      // The path below the installed folder is kept: an entry Data/data there becomes
      // copy/share/skyshove/Data/data in the home.
      const fs::path place = fs::path(home / kCopiedContent) / entry.path().lexically_relative(installed);
      // The iterator yields a folder before what is in it, so a subfolder exists by the time links
      // are made inside it.
      if (entry.is_directory()) fs::create_directories(place);
      if (entry.is_regular_file()) fs::create_symlink(entry.path(), place);
    }
    return copy;
  }

  /// A file of the copy's content, by its path in the home, free to be written.
  std::string Unlinked(const std::string& file) const {
    // The link has to go before the test writes, because writing through it would change the
    // installed file itself. The path returned is relative to the home, as home.Write takes it.
    const std::string path = fmt::format("{}/{}", kCopiedContent, file);
    std::filesystem::remove(home / path);
    return path;
  }

  // Reads the file anew at each call, so it can be polled while the game runs. It searches the
  // whole log, including lines left by an earlier run in the same home.
  bool HasLogged(std::string_view text) const { return home.Read("skyshove.log").find(text) != std::string::npos; }
  bool HasSaved() const { return home.Read("preferences.json").find("_allcfg_raw") != std::string::npos; }

  // Being a member of the base class, it is destroyed after the processes that WindowTest holds.
  engine::TempFolder home;
};

TEST_F(ProgramTest, AnswersHelpAndVersionWithoutADisplay) {
  for (const auto& [flag, answer] : {std::pair{"--help", "--settings"}, {"--version", "Skyshove 1."}}) {
    Process game(Command("skyshove", {flag}));
    // The same command without a flag is refused for want of a display in the next test, so
    // success here means that the answer is given before one is looked for.
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Output(), HasSubstr(answer));
  }
}

TEST_F(ProgramTest, RefusesBadInputInOneLineThatNamesIt) {
  // Each case pairs arguments with the word that the refusal must contain. The game refuses --seed
  // although the driver takes it. The last case has no arguments at all and fails on the display
  // alone.
  const std::vector<std::pair<Words, std::string>> cases{
      {{"--fullscreen"}, "--fullscreen"},
      {{"--seed", "1"}, "--seed"},
      {{"--size", "540"}, "--size"},
      {{"--size", "0x960"}, "0x960"},
      {{"--settings", home / "absent.json"}, "absent.json"},
      {{"--settings", home.Write("cut.json", R"({"appId": )")}, "cut.json"},
      {{"--settings", home.Write("key.json", R"({"appid": "x"})")}, "appid"},
      {{"--settings", home.Write("type.json", R"({"tuning": 3})")}, "tuning"},
      {{}, "display"},
  };
  for (const auto& [arguments, named] : cases) ExpectRefusal(Command("skyshove", arguments), named);

  // The cases above wrote cut.json as a plain file, so it cannot serve as a home folder.
  ExpectRefusal({ProgramPath("skyshove"), "--home", home / "cut.json"}, "cut.json");
  // The format is right but February has no 30th, so checking the digits alone would not be
  // enough.
  ExpectRefusal(Command("skyshove-driver", {"--now", "2026-02-30T09:00:00"}), "--now");
  ExpectRefusal(Command("skyshove-driver", {"--settings", home.Write("tuning.json", R"({"tuning": {"isGod": 1}})")}),
                "isGod");
  // SDL's dummy driver stands in for a display, which takes the start past the "display" refusal
  // above and on to the next thing it needs.
  ExpectRefusal(Command("skyshove"), "OpenGL ES", {"SDL_VIDEODRIVER=dummy"});
}

TEST_F(ProgramTest, ACopyRunsFromAnywhereButNotWithoutItsContent) {
  namespace fs = std::filesystem;
  // The space in the folder's name checks that the path survives whole.
  const std::string copy = home / "else where/bin/skyshove-driver";
  const std::string content = home / "else where/share/skyshove";
  fs::create_directories(fs::path(copy).parent_path());
  fs::copy(ProgramPath("skyshove-driver"), copy);
  // The refusal moves on as the copy is completed: first the content folder is absent and is named
  // by its path, then it exists but is empty and the scene is what is missed.
  ExpectRefusal(Command(copy), content);
  fs::create_directories(content);
  ExpectRefusal(Command(copy), "scene");

  fs::copy(engine::InstalledContentFolder(), content, fs::copy_options::recursive);
  Process driver(Command(copy));
  driver.Send("wait 0.1\n");
  EXPECT_EQ(driver.Wait(), 0);
  EXPECT_THAT(driver.Output(), HasSubstr(R"("faults":0)"));
}

TEST_F(ProgramTest, ATableFileTooLargeToBeContentStopsTheGameInOneLineThatNamesIt) {
  const std::string copy = LinkedCopy("skyshove-driver");
  // Sparse: it takes no room on the disk, and all of it in memory were it read.
  std::filesystem::resize_file(home.Write(Unlinked("Data/data"), ""), std::uintmax_t{8} << 30);
  // 8 << 30 is 8589934592. The shift is done in uintmax_t because the result does not fit a 32-bit
  // int.
  ExpectRefusal(Command(copy), "Data/data: 8589934592 bytes is more than content may hold");
}

TEST_F(ProgramTest, TheDriverAnswersEveryLineAndSavesAtTheEnd) {
  // An empty line is among the mistakes, since it too must get an answer, or the later answers
  // would no longer match their commands.
  const Words mistakes{"dance", "", "wait", "wait -1", "wait nan", "tap noSuchBtn", "down 1", "shot /no/such.png"};
  Process driver(Command("skyshove-driver", {"--seed", "7", "--size", "270x480"}));
  for (const std::string& line : mistakes) driver.Send(line + "\n");
  // The division binds tighter than the plus, so the full path is built first. This last line is
  // sent without a newline and must be answered all the same.
  driver.Send("wait 1\ntap settingBtn\nshot " + home / "a shot.png");
  ASSERT_EQ(driver.Wait(), 0);
  EXPECT_EQ(driver.Errors(), "");

  // Kept in a variable because the answers are string views, which must not outlive the text they
  // point into.
  const std::string output = driver.Output();
  const std::vector<std::string_view> answers = Split(output, '\n');
  ASSERT_EQ(std::count(output.begin(), output.end(), '\n'), std::ssize(mistakes) + 3);
  for (std::size_t i = 0; i < mistakes.size(); ++i) {
    EXPECT_TRUE(nlohmann::json::parse(answers[i]).contains("error")) << mistakes[i];
  }
  // Eight mistakes take answers 0 to 7 and the three good commands 8 to 10, so this is the answer
  // to the shot, given after the tap has opened the settings.
  const auto state = nlohmann::json::parse(answers[mistakes.size() + 2]);
  EXPECT_EQ(state.at("level"), 1);
  EXPECT_EQ(state.at("battle"), "Ready");
  EXPECT_EQ(state.at("player").at("weapon"), 1);
  EXPECT_THAT(state.at("windows").get<Words>(), testing::Contains("SettingWindow"));
  EXPECT_THAT(home.Read("a shot.png"), StartsWith("\x89PNG"));
  EXPECT_TRUE(HasSaved());
}

/// The game in a window of a virtual display, on a machine without a sound card.
class WindowTest : public ProgramTest {
 protected:
  // Xvfb writes the number of its display and a newline once it is ready. Waiting for the newline
  // keeps a number such as 12 from being read as 1. If this fails, the test body is not run.
  void SetUp() override {
    ASSERT_TRUE(Eventually([this] { return server.Output().ends_with('\n'); })) << server.Errors();
    display = "DISPLAY=:" + std::to_string(std::stoi(server.Output()));
  }

  // A second call replaces the process of the first, so the reference returned is good only until
  // then. Without a sound driver the game logs "no sound device", which the tests take as the sign
  // that it is up.
  Process& StartGame(const std::string& program = "skyshove") {
    return game.emplace(Command(program, {"--size", "270x480"}), Words{display, "ALSOFT_DRIVERS=none"});
  }

  /// Once it shows.
  std::string FindWindow() const {
    // With --sync the search waits for a match. Going through a number drops the newline, and any
    // further ids, from the answer.
    return std::to_string(std::stol(Do({"search", "--sync", "--onlyvisible", "--name", "Skyshove"})));
  }

  std::string Do(Words words) const {
    words.insert(words.begin(), "xdotool");
    Process tool(words, {display});
    EXPECT_EQ(tool.Wait(), 0) << tool.Errors();
    return tool.Output();
  }

  // Starts as the fixture is built and chooses a free display by itself, so tests can run side by
  // side. With -noreset it keeps its state when the last client leaves, as each xdotool call does.
  // Declared before the game, it is destroyed after it.
  Process server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-noreset"}};
  std::string display;
  std::optional<Process> game;
};

TEST_F(WindowTest, QuitsCleanlyOnEitherSignal) {
  for (const int signal : {SIGINT, SIGTERM}) {
    // Otherwise the second round would find the first round's warning and send its signal before
    // the window is open.
    std::filesystem::remove(home / "skyshove.log");
    StartGame();
    // The warning comes after the window has opened.
    ASSERT_TRUE(Eventually([this] { return HasLogged("no sound device"); })) << game->Errors();
    game->Signal(signal);
    EXPECT_EQ(game->Wait(), 0);
    EXPECT_EQ(game->Errors(), "");
    EXPECT_TRUE(HasLogged("app exit!"));
    EXPECT_TRUE(HasSaved());
  }
}

TEST_F(WindowTest, AnIconThatClaimsToBeHugeIsLeftOutWithAFaultThatNamesIt) {
  const std::string copy = LinkedCopy("skyshove");
  // At four bytes a pixel, an image of 16384 x 16384 would fill 1 GiB. The link is removed first,
  // so the installed icon stays as it is.
  home.Write(Unlinked("icon.png"), engine::PngClaiming(16384, 16384));
  StartGame(copy);
  ASSERT_TRUE(Eventually([this] { return HasLogged("no sound device"); })) << game->Errors();
  EXPECT_TRUE(HasLogged("icon.png: 16384 x 16384 is larger than an icon may be"));
  game->Signal(SIGTERM);
  EXPECT_EQ(game->Wait(), 0);
}

TEST_F(WindowTest, TakesClicksAfterAResizeAndSavesWhenTheFocusGoes) {
  // A run without a window tells where the button lies at 640x480. Its home is a subfolder, so its
  // own save cannot be mistaken for the game's further down.
  Process driver({ProgramPath("skyshove-driver"), "--home", home / "driver", "--size", "640x480"});
  driver.Send("wait 1\n");
  ASSERT_EQ(driver.Wait(), 0);
  const auto controls = nlohmann::json::parse(driver.Output()).at("controls");
  const auto button = std::find_if(controls.begin(), controls.end(), [](const nlohmann::json& control) {
    return control.at("path").get<std::string>().ends_with("settingBtn");
  });
  ASSERT_NE(button, controls.end());

  StartGame();
  ASSERT_TRUE(Eventually([this] { return HasLogged("no sound device"); })) << game->Errors();
  const std::string window = FindWindow();
  // The game opened at 270x480, so the driver's coordinates fit only if it lays itself out anew
  // for the new size.
  Do({"windowfocus", "--sync", window, "windowsize", "--sync", window, "640", "480"});
  // Opening the settings asks for an advert.
  EXPECT_TRUE(Eventually([&] {
    Do({"mousemove", "--window", window, button->at("x").dump(), button->at("y").dump(), "click", "1"});
    return HasLogged("activity: ShowInterstitialAd");
  }));

  // Shows that nothing was saved before the focus went, so the save awaited below is due to its
  // loss.
  EXPECT_FALSE(HasSaved());
  // At depth 0 the search stays at the root window, so the focus leaves the game without another
  // window being needed.
  Do({"search", "--maxdepth", "0", "--name", "", "windowfocus"});
  EXPECT_TRUE(Eventually([this] { return HasSaved(); }));
  EXPECT_TRUE(HasLogged("app focus:False"));
  EXPECT_FALSE(HasLogged("fault"));
}

TEST_F(WindowTest, ALevelIsWonWithTheMouse) {
  // Rails hold the player in a lane, so nothing depends on how fast the machine is. The enemies wait on a ledge beside
  // it, beyond the suction's reach, so that only the strike as the button comes up can throw them off.
  const auto arena =
      MakeArena(engine::TestOptions(home), R"([
      {"base": "Kit/slab", "params": {"size": [3, 16]}},
      {"base": "Kit/slab", "params": {"size": [1, 1.6]}, "position": [4.4, 0, 7.2]},
      {"repeat": 2, "layer": "Wall", "position": ["= i * 2 - 1", 0, 0], "components": {"BoxCollider": {"size": [1, 3, 90]}}}])",
                R"([{"name": "plain", "repeat": {"grid": [1, 2], "spacing": 0.5}, "position": [4.4, 0, 7.3]}])");
  for (const auto& [path, text] : arena->files) home.Write("assets/" + path, text);
  // The game is started without --settings, so it must find this file in its home and take the
  // arena's files from the folder named here.
  home.Write("settings.json", nlohmann::json{{"remoteAssetRoot", home / "assets"}}.dump());

  StartGame();
  ASSERT_TRUE(Eventually([this] { return HasLogged("load all"); })) << game->Errors();
  const std::string window = FindWindow();
  Do({"windowfocus", "--sync", window, "mousemove", "--window", window, "135", "240", "click", "1"});
  // Presses at (135, 300), moves by the given offset, holds for the given seconds and lets go. The
  // "--" keeps an offset such as -60 from being read as an option.
  const auto drag = [&](const std::string& right, const std::string& down, const std::string& seconds) {
    Do({"mousemove", "--window", window, "135", "300", "mousedown", "1", "sleep", "0.1", "mousemove_relative", "--",
        right, down, "sleep", seconds, "mouseup", "1", "sleep", "0.1"});
  };
  const auto hasWon = [this] { return HasLogged("通关大关"); };
  // The level's three zones take about half a minute of play; a busy machine slows the game's clock further.
  ASSERT_TRUE(Eventually(
      [&] {
        // Screen y grows downwards, so -60 runs forward along the lane. The shorter drag then
        // turns the player right, towards the ledge at x = 4.4, and strikes on release. It is
        // skipped once the level is won.
        drag("0", "-60", "2");
        if (!hasWon()) drag("60", "0", "0.5");
        return hasWon();
      },
      std::chrono::minutes(4)));
  EXPECT_TRUE(HasLogged("count:0 / 2"));
  EXPECT_FALSE(HasLogged("player dead"));
  EXPECT_FALSE(HasLogged("fault"));
}

}  // namespace
}  // namespace game
