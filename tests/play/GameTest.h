#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "driver/Driver.h"
#include "support/EngineTest.h"

namespace game {

/// The whole game with its shipped content, played through the driver. The test fails on a fault that it did not
/// expect. Prepare the home and the `options`, then call `Start`.
class GameTest : public testing::Test {
 protected:
  /// The progress that a player arrives with.
  struct Save {
    int level = 1;
    int coins = 0;
    int greenCoins = 0;
    int tickets = 0;
    int weapon = 1;  ///< Owned and selected, like the skin.
    int skin = 1;
    std::map<int, int> values{};                   ///< Further progress values, by `EventID::Data...` key.
    std::map<std::string, std::string> entries{};  ///< Further entries of the save document, as they are stored.
  };

  ~GameTest() override;

  /// The settings file's JSON.
  void WriteSettings(std::string_view json) { home.Write("settings.json", json); }

  /// The same, with nothing but these `DebugTool` fields: `Tune(R"({"IsDebug": true})")`.
  void Tune(std::string_view json);
  void WriteSave(const Save& save);

  /// Adds a content file, by path with suffix, in front of the baked ones.
  void AddFile(const std::string& path, std::string bytes) { files->files[path] = std::move(bytes); }

  void Start();

  /// Quits as the game does, saving.
  void Quit();

  /// Ends the game with no chance to save.
  void Kill();

  /// Quits, and starts again with the same home, at the wall-clock time of quitting.
  void Restart();

  static GameState State() { return Driver::State(); }

  /// Waits until a touch would reach the control, and taps it. Throws if none would after `seconds`.
  void TapWhenShown(std::string_view control, float seconds = 10);
  bool WaitForWindow(std::string_view window, float seconds = 10);

  engine::TempFolder home;
  std::shared_ptr<engine::MemorySource> files = std::make_shared<engine::MemorySource>();
  engine::Options options = engine::TestOptions(home);
  std::optional<Driver> driver;
  engine::LogTap log;
  int expectedFaults = 0;
};

}  // namespace game
