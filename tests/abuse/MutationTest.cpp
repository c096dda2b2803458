// Damaged input may stop the game with a message, or cost faults. These tests fail by crashing or by hanging.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "abuse/Monkey.h"
#include "abuse/Mutator.h"
#include "abuse/Soak.h"
#include "core/services/ConfigManager.h"
#include "core/services/Tolvar.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/base/Fault.h"
#include "engine/host/Files.h"
#include "engine/host/Http.h"
#include "engine/host/Settings.h"
#include "engine/scene/Template.h"
#include "engine/ui/widgets/Group.h"
#include "engine/ui/widgets/Packages.h"
#include "engine/ui/widgets/Stage.h"
#include "play/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"

namespace game {
namespace {

using Files = std::vector<std::string>;

constexpr int kSmallWidth = 135;
constexpr int kSmallHeight = 240;

// Common ground for the tests below. They take sound content from the shipped folder, damage it
// and lay it over the game's files or its home, then start or feed the game. The mutator also
// supplies the seeds and choices of each round, so what a round does depends on the draws made
// before it.
class AbuseByMutation : public GameTest {
 protected:
  AbuseByMutation() {
    options.width = kSmallWidth;
    options.height = kSmallHeight;
    options.sound = engine::SoundOutput::Loopback;
  }

  /// The baked files whose whole path matches a regular expression.
  Files Shipped(const std::string& pattern) const {
    // Lists everything and drops what does not match. A pattern that finds nothing fails the test,
    // which would otherwise have nothing to damage.
    Files found = shipped.List("");
    std::erase_if(found, testing::Matches(testing::Not(testing::MatchesRegex(pattern))));
    EXPECT_FALSE(found.empty()) << pattern;
    return found;
  }

  // Reads the shipped copy and not the one laid over it, so damage does not pile up from call to
  // call. A file that cannot be read throws.
  std::string Damaged(const std::string& file) { return mutator.Mutate(file, shipped.Read(file).value()); }

  /// Starts the game and has a monkey play it, as far as it will go.
  void TryToPlay() {
    // An exception is an accepted end here, whether it comes from the start, the play or the
    // quitting. A crash or a hang is not caught and still shows.
    try {
      options.seed = mutator.chance.Next();
      Start();
      Monkey(*driver, *options.seed).Rampage(Sized(3.0F, 15.0F));
      driver->App().DrawOffscreen();
      driver->Quit();
    } catch (const std::exception& error) {
      // Prints at most the first 200 characters, as a message may quote damaged content at length.
      fmt::print("  stopped: {:.200}\n", error.what());
    }
    Forgive();
  }

  void Forgive() {
    // The driver goes first, so that lines logged while it is torn down are cleared as well.
    driver.reset();
    log.lines.clear();
  }

  engine::FolderSource shipped{options.contentFolder};
  Mutator mutator{SeedFor(0)};
};

TEST_F(AbuseByMutation, ADamagedSaveAlwaysGivesAGameThatPlays) {
  WriteSave({.level = 6, .coins = 900, .greenCoins = 9, .tickets = 2, .weapon = 2, .skin = 2});
  Start();
  Monkey(*driver, 1).Rampage(10);
  Quit();
  // A save the game wrote itself, after some play, is the text that each round damages.
  const std::string sound = home.Read("preferences.json");

  for (int round = 0; round < Sized(6, 150); ++round) {
    // Starts from the sound text again each round. The loop that follows adds more damage until it
    // draws a 0, so some saves are barely hurt and others badly.
    std::string damaged = mutator.Mutate("preferences.json", sound);
    while (mutator.chance.Range(0, 4) != 0) damaged = mutator.Mutate("  and", damaged);
    home.Write("preferences.json", damaged);
    Start();
    Monkey monkey(*driver, mutator.chance.Next());
    monkey.Rampage(Sized(2.0F, 10.0F));
    // Stricter than TryToPlay: nothing is caught here, so a damaged save may not even stop the
    // game, and a level must be playable afterwards.
    ASSERT_TRUE(monkey.ReturnToPlay()) << State().ToJson();
    Quit();
  }
}

TEST_F(AbuseByMutation, Settings) {
  const std::string settings = R"({"appId": "7", "interAdId": "8", "videoAdId": "9", "exchangeUrl": "",
    "analyticsHost": "", "advertHost": "", "remoteAssetRoot": "",
    "tuning": {"UseOldUnlockWeapon": false, "IsDebug": true, "IsUnlockAllWeapon": true, "testRewardId": 2,
      "Diamond": 500, "weaponId": 2, "skinId": 3, "motionId": 4, "golfFlyCount": 10, "maxEnemyCount": 200,
      "fallDownSpeed": 1, "turnMin": "5", "turnMax": "50", "turnAccelerate": "7"}})";
  for (int round = 0; round < Sized(10, 200); ++round) {
    // Clears what the last round left in the home folder, so that a round meets its own damaged
    // settings and not an earlier save.
    ASSERT_TRUE(engine::files::Remove(home.Path()));
    WriteSettings(mutator.Mutate("settings.json", settings));
    TryToPlay();
  }
}

// A hero whose looks cannot be made comes without the weapon that follows them; the game plays on, and its buttons
// must not reach for what he does not hold.
TEST_F(AbuseByMutation, AHeroWhoCameWithoutHisWeaponPlaysOn) {
  // The last argument has the parser skip comments, which it would otherwise reject.
  nlohmann::json hero = nlohmann::json::parse(shipped.Read("Kit/hero.json").value(), nullptr, true, true);
  hero["children"][0]["components"].erase("MeshRenderer");
  AddFile("Kit/hero.json", hero.dump());
  Start();
  TapWhenShown("touchBeginLoader");
  driver->Wait(0.5F);
  driver->Tap("skillButton");
  Monkey(*driver, 1).Rampage(3);
  // Proves that the removal had an effect. If the hero's file changed its layout, the test could
  // otherwise pass with a sound hero.
  EXPECT_GT(engine::FaultCount(), 0) << "the hero was not damaged";
  Forgive();
}

TEST_F(AbuseByMutation, TheTableFile) {
  for (int round = 0; round < Sized(8, 200); ++round) {
    std::string damaged = Damaged("Data/data");
    while (mutator.chance.Range(0, 5) != 0) damaged = mutator.Mutate("  and", damaged);
    AddFile("Data/data", damaged);
    // The level and the weapon vary with each round, so that the game does not ask the same of the
    // table every time.
    WriteSave({.level = mutator.chance.Range(1, 25), .coins = 900, .weapon = mutator.chance.Range(1, 6)});
    TryToPlay();
  }
}

// One game lives through all the rounds, and each round has a server of its own with one damaged
// answer. The round ends only when no request is pending, so the server is not taken away in the
// middle of an answer.
TEST_F(AbuseByMutation, HttpAnswers) {
  Start();
  for (int round = 0; round < Sized(20, 1000); ++round) {
    const engine::LoopbackServer server(
        mutator.Mutate("answer", R"({"code": 0, "content": {"bannerConfig": {"isOpen": "1", "ids": [4, "五"]}}})"));
    auto& settings = Service<engine::Settings>();
    // Both hosts lead to the same server, so either service may get an answer that was not shaped
    // for it.
    settings.advertHost = settings.analyticsHost = server.Host();
    ConfigManager::Instance().Init("app");
    Tolvar::Instance().TolvarGet("LevelStart", "1");
    ASSERT_TRUE(engine::Eventually([this] {
      // The game keeps running frames while it waits. A request that never settles fails the test.
      driver->RunFrame();
      return Service<engine::Http>().PendingCount() == 0;
    }));
  }
}

/// A kind of content that the game can only meet by starting with it.
class AbuseByMutatedGame : public AbuseByMutation,
                           public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(AbuseByMutatedGame, StopsOrPlaysOn) {
  const Files candidates = Shipped(GetParam().second);
  for (int round = 0; round < Sized(3, 100); ++round) {
    // Takes away the last round's damage, so that what a round shows comes from its own files.
    files->files.clear();
    // Only a part of the content comes into any one game, so a large kind is damaged in many places at once.
    for (std::size_t count = 1 + candidates.size() / 15; count > 0; --count) {
      // Of 40 candidates, 1 + 40 / 15 makes 3 draws in whole numbers. A file may be drawn twice,
      // and is then damaged afresh from the shipped copy.
      const std::string& file = mutator.chance.Pick(candidates);
      AddFile(file, Damaged(file));
    }
    const int item = mutator.chance.Range(1, 6);
    WriteSave({.level = mutator.chance.Range(1, 25), .coins = 900, .greenCoins = 9, .weapon = item, .skin = item});
    TryToPlay();
  }
}

// A pattern must match the whole path, so "[^/]*\.json" takes only files outside any folder, while
// "Kit/.*\.json" reaches into subfolders too. The first of each pair becomes part of the test's
// name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(, AbuseByMutatedGame,
                         testing::Values(std::pair{"Scene", "[^/]*\\.json"}, std::pair{"Canvas", "Canvas/.*\\.json"},
                                         std::pair{"Windows", "UI/.*\\.json"}, std::pair{"Kit", "Kit/.*\\.json"},
                                         std::pair{"Models", "Models/.*\\.json"},
                                         std::pair{"Looks", "(Mat|Meshes|Clips|Shaders)/.*"},
                                         std::pair{"Pictures", ".*\\.png"}, std::pair{"Sounds", "Audio/.*"},
                                         std::pair{"Fonts", "Fonts/.*"}),
                         [](const auto& info) { return info.param.first; });

/// A kind of content that can be tried in a running game, which is far quicker.
struct AssetKind {
  const char* name;
  const char* pattern;
  const char* user;  ///< A template that uses the asset at the path `{0}`; none for a component of the toolkit.
};

// The templates go through fmt, where doubled braces stand for single ones: with the path
// "Models/Tree_7", the first becomes {"base": "Models/Tree_7"}. An entry with a null template is
// created as a widget instead.
constexpr std::array<AssetKind, 8> kAssetKinds{{
    {"Templates", "(Models|Kit)/.*\\.json", R"({{"base": "{0}"}})"},
    {"Meshes", "Meshes/.*", R"({{"components": {{"MeshRenderer": {{"mesh": "{0}"}}, "MeshCollider": {{}}}}}})"},
    {"Materials", "Mat/.*", R"({{"components": {{"MeshRenderer": {{"mesh": "Meshes/Star", "material": "{0}"}}}}}})"},
    {"Clips", "Clips/.*", R"({{"base": "Models/role/skin_1", "components": {{"ClipPlayer": {{"clips": "{0}"}}}}}})"},
    {"Textures", "Textures/.*",
     R"({{"components": {{"MeshRenderer": {{"mesh": "Meshes/Star", "material": {{"texture": "{0}"}}}}}}}})"},
    {"Sprites", "(UI|Canvas)/.*\\.png",
     R"({{"components": {{"Canvas": {{}}}}, "children": [{{"base": "Canvas/Kit/Picture", "params": {{"sprite": "{0}"}}}}]}})"},
    {"Sounds", "Audio/.*\\.wav", R"({{"components": {{"SoundCue": {{"clip": "{0}"}}}}}})"},
    {"Widgets", "UI/[^/]*/[A-Z].*\\.json", nullptr},
}};

class AbuseByMutatedAsset : public AbuseByMutation, public testing::WithParamInterface<AssetKind> {
 protected:
  /// Puts the asset to use for a moment, on screen. False when it is refused.
  bool Use(const std::string& path) {
    Ref<Node> node;
    Ref<engine::Widget> widget;
    if (const char* user = GetParam().user) {
      // The template is sound and lies beside the asset under a name of its own, so the damage is
      // confined to the asset it refers to.
      AddFile(path + "_user.json", fmt::format(fmt::runtime(user), path));
      node = engine::Instantiate(path + "_user");
    } else if ((widget = Service<engine::Packages>().Create(path))) {
      engine::TheStage().Root().AddChild(*widget);
    }
    if (!node && !widget) return false;
    if (auto* player = node ? node->Get<engine::ClipPlayer>() : nullptr) {
      // Merely loading a clip would not sample it, so each one is played for a frame of a tenth of
      // a second.
      for (const auto& clip : player->States()) {
        player->Play(clip->Name());
        driver->App().RunFrame(0.1F);
      }
    }
    driver->Wait(0.1F);
    driver->App().DrawOffscreen();
    // What was made is removed again, so that it does not stay on screen in later rounds.
    if (node) node->Destroy();
    if (widget) widget->Dispose();
    return true;
  }
};

TEST_P(AbuseByMutatedAsset, IsRefusedOrWorks) {
  const Files candidates = Shipped(GetParam().pattern);
  Start();
  int accepted = 0;
  const int rounds = Sized(40, 2000);
  for (int round = 0; round < rounds; ++round) {
    // A new name each time gets past the cache.
    const std::string& file = mutator.chance.Pick(candidates);
    // In round 7, "Models/Tree.json" is added as "Models/Tree_7.json" and used as "Models/Tree_7".
    // The file needs an extension: without a dot, the second substr would throw.
    const std::size_t dot = file.rfind('.');
    const std::string path = fmt::format("{}_{}", file.substr(0, dot), round);
    files->files.clear();
    AddFile(path + file.substr(dot), Damaged(file));
    // Adds 1 when the asset was put to use and 0 when it was refused; both are good outcomes for a
    // single round.
    accepted += Use(path);
    // Every round brings a new name, so without this the assets of past rounds could pile up over
    // thousands of rounds.
    engine::BuiltIn().UnloadUnused();
    log.lines.clear();
  }
  Forgive();
  fmt::print("{} of {} accepted\n", accepted, rounds);
  // If every asset were refused, the rounds would pass without trying the code that uses them, so
  // at least one must get through.
  EXPECT_GT(accepted, 0) << "nothing got as far as being used";
}

INSTANTIATE_TEST_SUITE_P(, AbuseByMutatedAsset, testing::ValuesIn(kAssetKinds),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game
