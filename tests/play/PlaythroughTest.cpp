#include <fmt/core.h>

#include "gameplay/level/PushGameCtr.h"
#include "play/GameTest.h"

namespace game {
namespace {

constexpr int kLevels = 30;
constexpr int kLevelsInAStretch = 3;
constexpr int kLives = 5;
constexpr float kSecondsALife = 200;

/// The controls that lead from a result to the next level without a video. "noad" is a chest.
constexpr std::array kWaysOn = {"NextTimeBtn",           "noad",           "give_up_btn", "GiveUpBtn", "NoTryBtn",
                                "FortuneWheel/closeBtn", "FruitWindow/Btn"};
constexpr std::size_t kAttempts = 80;

/// The bot plays the levels in order, with the first weapon and by touch alone. The hand-made levels hold every zone.
/// The run is cut into stretches, which can be played side by side; each prints its levels' times, for tuning.
class Playthrough : public GameTest, public testing::WithParamInterface<int> {
 protected:
  /// Declines whatever is offered, until the control can be tapped.
  bool DeclineOffersUntil(std::string_view goal) {
    for (std::size_t attempt = 0; attempt < kAttempts; ++attempt) {
      driver->Wait(0.6F);
      const GameState state = State();
      if (state.FindControl(goal)) return true;
      std::vector<Vec2> ways;
      for (const GameState::Control& control : state.controls) {
        const auto isNamed = [&control](std::string_view name) { return control.path.ends_with(name); };
        if (std::ranges::any_of(kWaysOn, isNamed)) ways.push_back(control.point);
      }
      // In turn, because a chest that is open can still be tapped.
      if (!ways.empty()) driver->Tap(ways[attempt % ways.size()]);
    }
    return false;
  }

  void Win(int level) {
    const PushGameCtr& flow = PushGameCtr::Singleton();
    const std::string zones =
        fmt::format("{} {} {}", flow.GetCurZoneName(0), flow.GetCurZoneName(1), flow.GetCurZoneName(2));
    const int coins = State().coins;
    double seconds = 0;
    std::string deaths;
    for (int life = 1;; ++life) {
      const double start = Time().Now();
      driver->Play(kSecondsALife);
      seconds += Time().Now() - start;
      const GameState state = State();
      if (state.player.state == "invalid") break;

      const std::string zone = flow.GetCurZoneName(state.subLevel);
      ASSERT_EQ(state.player.state, "dead") << "stuck in " << zone << ": " << state.ToJson();
      ASSERT_TRUE(life < kLives && !flow.IsGoldLevel()) << "beaten by " << zone;
      deaths += ", died in " + zone;
      TapWhenShown("ContinueBtn");
      ASSERT_TRUE(driver->WaitUntil([&flow] { return flow.state == BattleState::Running; }, 2));
    }
    fmt::print("Level {} ({}): {:.0f} s, {} coins{}\n", level, zones, seconds, State().coins - coins, deaths);
  }
};

TEST_P(Playthrough, TheBotWinsEachLevelAndGetsToTheNext) {
  const int first = GetParam();
  WriteSave({.level = first});
  Start();
  for (int level = first; level <= first + kLevelsInAStretch; ++level) {
    SCOPED_TRACE(fmt::format("level {}", level));
    ASSERT_TRUE(DeclineOffersUntil("touchBeginLoader")) << State().ToJson();
    ASSERT_EQ(State().level, level);
    if (level < first + kLevelsInAStretch) {
      ASSERT_NO_FATAL_FAILURE(Win(level));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(From, Playthrough, testing::Range(1, kLevels + 1, kLevelsInAStretch),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
