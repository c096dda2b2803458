// Measures the real game, and prints one name=value a line. See docs/driver.md.

#include <fmt/core.h>

#include <algorithm>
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

void Run(engine::Options options) {
  options.width = 540;
  options.height = 960;
  options.seed = options.seed.value_or(1);
  options.home.clear();
  MeasureLoading(options);
  ReturnFreeMemory();
  MeasureChases(options);
  Print("rss_mb", PeakMegabytes());
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  return engine::RunProgram(argc, argv, "Skyshove benchmark", engine::Mode::Headless, bench::Run);
}
