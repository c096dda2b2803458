/*
 * Turns a command line into Options and runs the program with them. RunProgram fills in the
 * defaults, lets ReadCommandLine overwrite them, and then settles what depends on the outcome,
 * such as the home folder. The readers of single values throw, and the one handler in RunProgram
 * turns that into the error line and the exit code.
 */
#include "engine/host/Options.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/base/Fault.h"
#include "engine/host/QuitSignals.h"

namespace engine {

namespace {

void ReadSize(const std::string& text, Options& options) {
  char extra = 0;
  // The last %c matches only if something follows the size, so "800x600" gives 2 and "800x600px"
  // gives 3, which is refused. Five digits at most are read, which keeps the numbers from
  // overflowing: "100000x600" stops at the sixth digit and gives 1.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &extra) != 2 ||
      std::min(options.width, options.height) < Options::kSmallestSide ||
      std::max(options.width, options.height) > Options::kLargestSide) {
    throw FatalError(fmt::format("--size: expected WIDTHxHEIGHT, each {} to {}, not \"{}\"", Options::kSmallestSide,
                                 Options::kLargestSide, text));
  }
}

LocalTime ReadLocalTime(const std::string& text) {
  LocalTime time;
  char extra = 0;
  const bool complete = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &time.year, &time.month, &time.day,
                                    &time.hour, &time.minute, &time.second, &extra) == 6;
  // A field out of its range carries over into the next, and so does not come back as it went in.
  const LocalTime back = DateTime::FromLocal(time).Local();
  // The thirtieth of February comes back as a day in March and is refused. The hour is not
  // compared, but 24 or more still shows, as it carries over into the day.
  if (!complete || back.year != time.year || back.month != time.month || back.day != time.day ||
      back.minute != time.minute || back.second != time.second) {
    throw FatalError(fmt::format("--now: expected a time like 2026-03-02T09:00:00, not \"{}\"", text));
  }
  return time;
}

std::string UserDataFolder(const std::string& title) {
  // SDL allocates this text, so it has to be freed with SDL_free; the return below makes a copy
  // first.
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", CLI::detail::to_lower(title).c_str()),
                                                        SDL_free);
  if (!path) throw FatalError(fmt::format("no folder for saved games ({}); name one with --home", SDL_GetError()));
  return path.get();
}

/// False when the command line only asked for help or the version, and has its answer.
bool ReadCommandLine(int argc, const char* const* argv, Options& options) {
  CLI::App app(options.title);
  app.add_option("--home", options.home, "Folder for saved progress, settings and the log")->type_name("DIR");
  app.add_option("--settings", options.settingsFile, "Settings file, in place of the home's")->type_name("FILE");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { ReadSize(text, options); }, "Size of the window")
      ->type_name("WxH");
  app.add_flag("--verbose", options.verbose, "Show the log in the terminal");
  app.set_version_flag("--version", options.title + " " PROJECT_VERSION);
  // Registered for headless programs alone, so a windowed one rejects these options as unknown.
  if (options.mode == Mode::Headless) {
    app.add_option("--scene", options.scene, "Template to start from, in place of the game")->type_name("PATH");
    app.add_option("--seed", options.seed, "Seed of the random generator")->type_name("N");
    app.add_option_function<std::string>(
           "--now", [&](const std::string& text) { options.now = ReadLocalTime(text); },
           "Local time at start, as 2026-03-02T09:00:00")
        ->type_name("TIME");
  }
  // Help and version requests reach this point as exceptions of the type Success. Real mistakes,
  // including those thrown by the readers above, pass through to RunProgram.
  try {
    app.parse(argc, argv);
    return true;
  } catch (const CLI::Success& request) {
    // Prints the text that was asked for.
    app.exit(request);
    return false;
  }
}

}  // namespace

std::string InstalledContentFolder() {
  // Goes from the program's own file up past its folder: /opt/game/bin/play gives
  // /opt/game/share/skyshove. The working directory plays no part.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/skyshove";
}

int RunProgram(int argc, const char* const* argv, const std::string& title, Mode mode,
               const Delegate<void(const Options&)>& run) {
  // A thread that allocates while another does would otherwise get a heap of its own, and keep most of what it once
  // held: the threads that read and decode ahead would cost a few megabytes for good.
  mallopt(M_ARENA_MAX, 2);
  try {
    // Inside the try, because finding the content folder can throw as well.
    Options options{.title = title, .mode = mode, .contentFolder = InstalledContentFolder()};
    if (!ReadCommandLine(argc, argv, options)) return EXIT_SUCCESS;
    if (mode == Mode::Windowed) options.sound = SoundOutput::Device;
    // Asked for only after the command line is read, so that --home still works on a machine where
    // SDL finds no folder.
    if (options.home.empty()) options.home = UserDataFolder(title);
    CatchQuitSignals();
    run(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::string line = error.what();
    // Messages can span several lines, and the error is to stay on one.
    std::replace(line.begin(), line.end(), '\n', ' ');
    fmt::print(stderr, "{}: {}\n", std::filesystem::path(argv[0]).filename().string(), line);
    return EXIT_FAILURE;
  }
}

}  // namespace engine
