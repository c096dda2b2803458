/*
 * Checks the base layer's values and small services on their own, without the engine fixture:
 * rotations, colours, references, signals, clocks and random ranges. The tests on references and
 * signals destroy objects in mid-use and watch what still answers. The others compare results with
 * worked figures, using a tolerance where rotations are computed in floating point.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Background.h"
#include "engine/base/Color.h"
#include "engine/base/GameClock.h"
#include "engine/base/Random.h"
#include "engine/base/Signal.h"
#include "engine/base/WallClock.h"

namespace engine {
namespace {

TEST(Rotation, FollowsTheGamesHandedness) {
  EXPECT_LT(Distance(Yaw(90) * kForward, kRight), 1e-5F);
  EXPECT_LT(Distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5F);
  // Turning about z first takes right to up, which the turn about y leaves alone. The other order
  // would end at backward instead.
  EXPECT_LT(Distance(FromEuler({0, 90, 90}) * kRight, kUp), 1e-5F) << "z turns first";
  EXPECT_NEAR(Bearing(LookRotation({-1, 0.5F, 0}) * kForward), -90, 1e-3F);
}

TEST(Rotation, SurvivesTheTripThroughEulerAngles) {
  for (const Vec3& angles : {Vec3(0), {55, 0, 0}, {-20, 200, 10}, {90, 30, 20}, {-90, 45, 0}, {170, -10, 300}}) {
    const Quat rotation = FromEuler(angles);
    const Quat again = FromEuler(ToEuler(rotation));
    // A quaternion and its negative are the same rotation, hence the absolute value. The angles
    // themselves are not compared, because at a pitch of 90 or -90 different yaws and rolls give
    // one rotation.
    EXPECT_NEAR(std::abs(glm::dot(rotation, again)), 1, 1e-4F) << angles.x << ' ' << angles.y << ' ' << angles.z;
  }
}

TEST(Color, ParsesOnlyWholeHexadecimalColours) {
  EXPECT_EQ(Color::Parse("#f00"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(Color::Parse("#00FF0000"), (Color{0, 1, 0, 0}));
  // "#-10000" has the right length, and would pass if the digits went to a number parser that
  // takes a sign.
  for (const char* bad : {"", "#", "ff0000", "#ff000", "#gg0000", "#-10000"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

TEST(Ref, StaysDeadWhenItsSlotIsReused) {
  auto first = std::make_unique<Object>();
  const Ref<Object> ref = first.get();
  first.reset();
  const Object second;
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->Id(), std::logic_error);
}

// The table behind every reference has no lock, so a job that made an object would race the game's own.
TEST(Ref, IsHadOnlyForObjectsOfTheGamesThread) {
  const Object first;
  std::future<std::unique_ptr<Object>> made = Background::Run([] { return std::make_unique<Object>(); });
  // The job's exception is kept in the future and thrown again here, on the thread that asks.
  EXPECT_THROW(made.get(), std::logic_error);
}

TEST(Signal, RunsTheChainAsItStoodButSkipsTheDead) {
  const Object owner;
  auto mortal = std::make_unique<Object>();
  auto signal = std::make_unique<Signal<int>>();
  std::string calls;
  // The first handler adds another, kills the owner of the second and destroys the signal itself,
  // all during Emit. The newcomer must wait, the orphan is skipped, and the third still gets its
  // 7.
  signal->Add({&owner, [&] {
                 calls += 'a';
                 signal->Add({&owner, [&] { calls += 'x'; }});
                 mortal.reset();
                 signal.reset();
               }});
  signal->Add({mortal.get(), [&] { calls += 'b'; }});
  signal->Add({&owner, [&](int value) { calls += std::to_string(value); }});
  signal->Emit(7);
  EXPECT_EQ(calls, "a7");
}

TEST(GameClock, GivesOneStepAFrameNearSixtyAndCapsLongFrames) {
  GameClock clock;
  const auto steps = [&clock](float seconds) {
    int count = 0;
    for (clock.BeginFrame(seconds); clock.NextStep();) ++count;
    return count;
  };
  // The two lengths average 16.85 ms, a little over a sixtieth of a second. A plain running total
  // would therefore owe about 11 extra steps over 1000 frames, and some frame would get two.
  for (int frame = 0; frame < 1000; ++frame) ASSERT_EQ(steps(frame % 2 ? 0.0160F : 0.0177F), 1);
  EXPECT_EQ(steps(5), 6);
  clock.SetScale(0);
  EXPECT_EQ(steps(kFixedStep), 0);
}

TEST(DateTime, CountsFileTimeAndCalendarDays) {
  // File time counts units of 100 ns from the year 1601, so one second past the Unix epoch adds
  // 10,000,000 to the epoch's own figure.
  EXPECT_EQ(DateTime::FromUnixSeconds(1).FileTime(), 116'444'736'010'000'000);
  const LocalTime tomorrow = DateTime::FromLocal({.year = 2024, .month = 12, .day = 31 + 1}).Local();
  EXPECT_EQ(tomorrow.year, 2025);
  EXPECT_EQ(tomorrow.DayOfYear(), 1);
  EXPECT_EQ((LocalTime{.year = 2024, .month = 12, .day = 31}).DayOfYear(), 366);
  // A time beyond the range stops at the largest file time instead of overflowing.
  EXPECT_EQ(DateTime::FromUnixSeconds(1e300), DateTime::FromFileTime(INT64_MAX));
}

TEST(Random, CoversItsRangeAndNoMore) {
  RandomStream random(1);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-2, 3));
  // The upper bound is left out: 3 must not turn up. An empty range, as below, gives its lower
  // bound.
  EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
  EXPECT_EQ(random.Range(0, 0), 0);
}

}  // namespace
}  // namespace engine
