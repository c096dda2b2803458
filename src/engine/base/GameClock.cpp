/*
 * Turns uneven frame times into game time and a run of fixed steps, with any remainder kept for
 * later frames.
 */
#include "engine/base/GameClock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kLongestFrame = 0.1F;
constexpr float kSnapDistance = 0.002F;
constexpr double kRoundingError = 1e-6;

}  // namespace

void GameClock::BeginFrame(float seconds) {
  unscaledDelta =
      std::abs(seconds - kFixedStep) < kSnapDistance ? kFixedStep : std::clamp(seconds, 0.0F, kLongestFrame);
  delta = unscaledDelta * scale;
  realtime += seconds;
  now += delta;
  unstepped += delta;
  ++frame;
}

bool GameClock::NextStep() {
  // Without the tolerance, rounding could put a due step off by a frame.
  inStep = unstepped >= kFixedStep - kRoundingError;
  if (inStep) unstepped -= kFixedStep;
  return inStep;
}

}  // namespace engine
