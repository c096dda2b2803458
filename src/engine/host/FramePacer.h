#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace engine {

/// Holds a loop to a frame rate by sleeping. The display cannot be relied on for that: it may be faster, or not block.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns the seconds since the last one.
  float Wait(int framesPerSecond) {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    // Deadlines follow one another, so oversleeping does not add up; but lost time is not made up with a burst.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(last, now)).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point last = Clock::now();
  Clock::time_point due;
};

}  // namespace engine
