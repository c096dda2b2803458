#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Delegate.h"
#include "engine/base/WallClock.h"

namespace engine {

class ContentSource;

/// Whether a program plays in a window, in real time, or is stepped by a script.
enum class Mode { Windowed, Headless };

enum class SoundOutput {
  None,
  Device,
  Loopback,  ///< Mixed in step with the frames, for `Audio::TakeRecording`.
};

/// All that an `Application` is made from.
struct Options {
  /// Limits of `width` and `height`.
  static constexpr int kSmallestSide = 64;
  static constexpr int kLargestSide = 8192;

  std::string title;
  Mode mode = Mode::Headless;
  SoundOutput sound = SoundOutput::None;
  std::string home;          ///< Holds the preferences and the log. Without one, neither outlives the run.
  std::string settingsFile;  ///< When empty: the home's "settings.json", if it has one.
  std::string contentFolder;
  std::string scene = "scene";                        ///< The template that the program starts from.
  std::shared_ptr<const ContentSource> extraContent;  ///< Mounted in front of the content folder.
  int width = 0;                                      ///< With `height`; 0 leaves the size to the engine.
  int height = 0;
  bool verbose = false;
  std::optional<std::uint64_t> seed;  ///< When empty: taken from the system's clock.
  std::optional<LocalTime> now;       ///< When given: the wall clock starts here and runs with the frames.
};

/// The baked content of the installation that this program is part of.
std::string InstalledContentFolder();

/// The whole of a `main`: reads the command line and calls `run`. Whatever stops the program becomes one line on
/// standard error and a non-zero result. A headless program also takes "--scene", "--seed" and "--now".
int RunProgram(int argc, const char* const* argv, const std::string& title, Mode mode,
               const Delegate<void(const Options&)>& run);

}  // namespace engine
