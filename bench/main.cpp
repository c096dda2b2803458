// Measures the real game, and prints one name=value a line. See docs/driver.md.

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "Chase.h"
#include "Counters.h"
#include "data/levels/LevelConfig.h"
#include "gameplay/level/PushGameCtr.h"

namespace bench {
namespace {

constexpr int kCrowd = 200;
constexpr int kLogicFrames = 1500;
constexpr int kDrawnFrames = 300;
constexpr int kFramesToWarmTheDriver = 30;
constexpr int kLevelsBuilt = 20;
constexpr int kFramesAfterBuilding = 10;

/// One figure's value in each of many frames.
class Samples {
 public:
  /// Runs `work`, and records by how much it moves `counter`.
  template <class Counter, class Work>
  void Take(Counter counter, Work work) {
    const auto before = counter();
    work();
    values.push_back(static_cast<double>(counter() - before));
  }

  double Quantile(double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
  }
  double Median() { return Quantile(0.5); }

 private:
  std::vector<double> values = WithRoom();

  // Growing in the middle of a frame would count as the game's allocation.
  static std::vector<double> WithRoom() {
    std::vector<double> room;
    room.reserve(kLogicFrames);
    return room;
  }
};

void Print(std::string_view name, double value, int decimals = 0) { fmt::print("{}={:.{}f}\n", name, value, decimals); }

Samples TimeLogic(Chase& chase) {
  Samples micros;
  for (int frame = 0; frame < kLogicFrames; ++frame) micros.Take(ThreadMicros, [&] { chase.RunFrame(); });
  chase.Verify();
  return micros;
}

void MeasureDrawing(Chase& chase) {
  const auto runAndDraw = [&] {
    chase.RunFrame();
    chase.Draw();
  };
  for (int frame = 0; frame < kFramesToWarmTheDriver; ++frame) runAndDraw();
  Samples millis;
  Samples drawCalls;
  Samples allocations;
  for (int frame = 0; frame < kDrawnFrames; ++frame) {
    allocations.Take(Allocations, [&] { drawCalls.Take(DrawCalls, [&] { millis.Take(WallMillis, runAndDraw); }); });
  }
  chase.Verify();
  Print("frame_ms", millis.Median(), 1);
  Print("frame_p95_ms", millis.Quantile(0.95), 1);
  Print("draw_calls", drawCalls.Median());
  Print("allocations", allocations.Median());
}

void MeasureChases(const engine::Options& options) {
  {
    Chase chase(options, kCrowd);
    Samples logic = TimeLogic(chase);
    Print("logic_us", logic.Median());
    Print("logic_p99_us", logic.Quantile(0.99));
    Print("walkers", Chase::Walkers());
    MeasureDrawing(chase);
  }
  for (const int crowd : {kCrowd / 4, kCrowd * 2}) {
    Chase chase(options, crowd);
    Print(fmt::format("logic_us_{}", crowd), TimeLogic(chase).Median());
  }
}

/// Builds every zone of the hand-made levels by the calls that the result screens and the markers make. Each call
/// counts towards the frame that follows it.
Samples TimeLevelBuilding(game::Driver& driver) {
  game::PushGameCtr& flow = game::PushGameCtr::Singleton();
  Samples millis;
  const auto timeFrames = [&](auto build) {
    for (int frame = 0; frame < kFramesAfterBuilding; ++frame) {
      millis.Take(WallMillis, [&] {
        if (frame == 0) build();
        driver.RunFrame();
        driver.App().DrawOffscreen();
      });
    }
  };
  for (int level = 2; level <= kLevelsBuilt; ++level) {
    flow.curLevelId = level;
    timeFrames([&] { flow.NextStart(); });
    const int zones = game::LevelConfig::GetSmallLevelCount(flow.levelItem);
    for (int zone = 1; zone < zones; ++zone) timeFrames([&] { flow.LoadNextLevel(); });
  }
  return millis;
}

void MeasureLoading(const engine::Options& options) {
  game::Driver driver(options);
  driver.App().DrawOffscreen();
  Print("startup_ms", MillisSinceProcessStart());
  // Nobody wins the first level in less, and the game goes on loading meanwhile.
  for (int second = 0; second < 10; ++second) {
    driver.Wait(1);
    driver.App().DrawOffscreen();
  }
  Print("level_build_ms", TimeLevelBuilding(driver).Quantile(1), 1);
}

engine::Options Measured(engine::Options options) {
  options.width = 540;
  options.height = 960;
  options.seed = options.seed.value_or(1);
  options.home.clear();
  return options;
}

void Run(const engine::Options& given) {
  const engine::Options options = Measured(given);
  MeasureLoading(options);
  ReturnFreeMemory();
  MeasureChases(options);
  Print("rss_mb", PeakMegabytes());
}

/// Draws all that the measured run draws, and measures nothing.
void WarmUp(const engine::Options& given) {
  const engine::Options options = Measured(given);
  {
    game::Driver driver(options);
    driver.App().DrawOffscreen();
    TimeLevelBuilding(driver);
  }
  Chase chase(options, kCrowd);
  for (int frame = 0; frame < kFramesToWarmTheDriver; ++frame) {
    chase.RunFrame();
    chase.Draw();
  }
}

// The GL driver compiles code for each way in which a shader is drawn, the first time that it is, and files it on disk
// for later starts. A player pays for that once on a machine, and the figures are those of every start after it. A
// start that compiles a shader from its source files that code under other names than a start that reads the shader
// back, so it takes two starts to fill the cache: each runs in a process of its own, as does the one that measures.
constexpr const char* kStageVariable = "SKYSHOVE_BENCH_STAGE";
constexpr std::string_view kWarmUp = "warm-up";
constexpr int kStartsToFillTheCache = 2;

int RunStage(char** argv, std::string_view stage, bool isQuiet) {
  setenv(kStageVariable, std::string(stage).c_str(), 1);
  posix_spawn_file_actions_t actions{};
  posix_spawn_file_actions_init(&actions);
  if (isQuiet) posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int failure = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (failure != 0 || waitpid(child, &status, 0) != child) {
    fmt::print(stderr, "{}: cannot start the {}: {}\n", argv[0], stage, std::strerror(failure != 0 ? failure : errno));
    return EXIT_FAILURE;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  const char* const stage = std::getenv(bench::kStageVariable);
  if (stage == nullptr) {
    for (int start = 0; start < bench::kStartsToFillTheCache; ++start) {
      const int result = bench::RunStage(argv, bench::kWarmUp, true);
      if (result != EXIT_SUCCESS) return result;
    }
    return bench::RunStage(argv, "measurement", false);
  }
  const bool isWarmUp = stage == bench::kWarmUp;
  return engine::RunProgram(argc, argv, "Skyshove benchmark", engine::Mode::Headless,
                            isWarmUp ? bench::WarmUp : bench::Run);
}
