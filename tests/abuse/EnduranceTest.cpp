#include <malloc.h>

#include <algorithm>
#include <span>

#include "abuse/Monkey.h"
#include "abuse/Soak.h"
#include "play/GameTest.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace game {
namespace {

double HeapMegabytes() {
  constexpr double kMegabyte = 1 << 20;
#ifdef __SANITIZE_ADDRESS__
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / kMegabyte;
#else
  return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / kMegabyte;
#endif
}

struct Load {
  double nodes;
  double tweens;
  double megabytes;
};

class AbuseByEndurance : public GameTest {
 protected:
  /// Plays until the level is won, through any deaths, and on to the start of the next.
  void WinLevel(Monkey& monkey) {
    constexpr int kAttempts = 30;
    const int level = State().level;
    for (int attempt = 0; State().level == level; ++attempt) {
      ASSERT_LT(attempt, kAttempts) << State().ToJson();
      driver->Play(120);
      ASSERT_TRUE(monkey.ReturnToPlay()) << State().ToJson();
    }
  }
};

TEST_F(AbuseByEndurance, NodesTweensAndMemoryLevelOff) {
  options.seed = SeedFor(1);
  // The hand-made levels grow as they go, so a short run starts among the generated ones.
  WriteSave({.level = Sized(21, 1)});
  Start();
  Monkey monkey(*driver, *options.seed);
  std::vector<Load> loads;
  for (int won = 0; won < Sized(12, 100); ++won) {
    ASSERT_NO_FATAL_FAILURE(WinLevel(monkey));
    log.lines.clear();
    const GameState state = State();
    loads.push_back({1.0 * state.nodes, 1.0 * state.tweens, HeapMegabytes()});
    fmt::print("level {:3} at {:5.0f} s: {:6} nodes, {:3} tweens, {:.1f} MB\n", state.level, state.seconds, state.nodes,
               state.tweens, HeapMegabytes());
  }

  // Levels differ in size, but a leak lifts the lightest of the last above the heaviest of the first.
  constexpr double kSlack = 1.05;
  const auto early = std::span(loads).first(loads.size() / 2);
  const auto late = std::span(loads).last(loads.size() / 4);
  for (const auto figure : {&Load::nodes, &Load::tweens, &Load::megabytes}) {
    EXPECT_LE(std::ranges::min(late, {}, figure).*figure, std::ranges::max(early, {}, figure).*figure * kSlack);
  }
}

}  // namespace
}  // namespace game
