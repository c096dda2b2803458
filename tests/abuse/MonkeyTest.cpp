#include <gmock/gmock.h>

#include "abuse/Monkey.h"
#include "abuse/Soak.h"
#include "play/GameTest.h"

namespace game {
namespace {

/// Where a monkey is let loose. Each plays in both unlock modes.
struct Cage {
  const char* name;
  int level;
  int coins;
  const char* wayIn = nullptr;  ///< The control that opens its first screen.
  bool isDebug = false;
};

constexpr std::array<Cage, 8> kCages{{
    {"NewPlayer", 1, 0},
    {"Settings", 2, 50, "settingBtn", true},
    {"Shop", 3, 20'000, "shopBtn"},
    {"WeaponTrial", 8, 300},
    {"GoldLevel", 5, 1000},
    {"Wheel", 6, 1000, "spinButton"},
    {"SlotMachine", 11, 2'147'483'000, "greenCoin2Btn"},
    {"GeneratedLevel", 23, 5000},
}};

class AbuseByMonkey : public GameTest, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(AbuseByMonkey, CausesNoFaultAndLeavesAWayBack) {
  const auto [index, isOldUnlock] = GetParam();
  const Cage& cage = kCages.at(static_cast<std::size_t>(index));
  options.seed = SeedFor(2 * index + isOldUnlock);
  Tune(fmt::format(R"({{"UseOldUnlockWeapon": {}, "IsDebug": {}}})", isOldUnlock, cage.isDebug));
  if (cage.level > 1) WriteSave({.level = cage.level, .coins = cage.coins, .greenCoins = 20, .tickets = 2});
  Start();
  if (cage.wayIn) {
    driver->Wait(1);
    const GameState state = State();
    ASSERT_TRUE(state.FindControl(cage.wayIn)) << state.ToJson();
    driver->Down(state.FindControl(cage.wayIn)->point);
    driver->Wait(1.5F);  // Long enough for the debug panel, which opens under the settings.
    driver->Up();
  }

  // The sixteen monkeys of a soak make two hours.
  Monkey monkey(*driver, *options.seed);
  for (int bout = 0; bout < Sized(2, 15); ++bout) {
    monkey.Rampage(Sized(15.0F, 30.0F));
    if (bout % 2 == 0) continue;
    ASSERT_TRUE(monkey.ReturnToPlay()) << State().ToJson();
  }
  ASSERT_TRUE(monkey.ReturnToPlay()) << State().ToJson();
  for (const auto& [control, taps] : monkey.Touched()) fmt::print("{:5} {}\n", taps, control);
  fmt::print("level {} after {:.0f} s\n", State().level, State().seconds);

  // Whatever it did has been saved in a form that loads.
  const int level = State().level;
  Restart();
  EXPECT_EQ(log.Count("damaged"), 0);
  EXPECT_GE(State().level, cage.isDebug ? 1 : level);
}

INSTANTIATE_TEST_SUITE_P(, AbuseByMonkey, testing::Combine(testing::Range<int>(0, kCages.size()), testing::Bool()),
                         [](const auto& info) {
                           return fmt::format("{}{}", kCages.at(static_cast<std::size_t>(std::get<0>(info.param))).name,
                                              std::get<1>(info.param) ? "WithOffers" : "WithRoulette");
                         });

}  // namespace
}  // namespace game
