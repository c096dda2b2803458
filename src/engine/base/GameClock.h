#pragma once

#include <cstdint>

#include "engine/base/Service.h"

namespace engine {

/// Seconds of game time in one fixed step.
constexpr float kFixedStep = 1.0F / 60;

/// Game time, in seconds. It moves only when a frame begins.
class GameClock {
 public:
  /// Game time since the last frame; the fixed step while a step runs.
  float Delta() const { return inStep ? kFixedStep : delta; }
  float UnscaledDelta() const { return unscaledDelta; }

  /// Game time since start-up.
  double Now() const { return now; }

  /// Time since start-up, whatever the time scale and however long the frames.
  double Realtime() const { return realtime; }

  std::int64_t Frame() const { return frame; }

  float Scale() const { return scale; }
  void SetScale(float value) { scale = value; }

  /// Begins a frame that comes `seconds` after the last. The time is capped at 0.1 s, and snapped to the fixed step
  /// when close to it, so that a steady frame rate gives exactly one step a frame.
  void BeginFrame(float seconds);

  /// Enters the next fixed step of this frame; false, and out of the steps, when none is due.
  bool NextStep();

 private:
  float delta = kFixedStep;
  float unscaledDelta = kFixedStep;
  float scale = 1;
  double now = 0;
  double realtime = 0;
  double unstepped = 0;
  std::int64_t frame = 0;
  bool inStep = false;
};

inline GameClock& Time() { return Service<GameClock>(); }

}  // namespace engine
