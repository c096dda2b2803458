#pragma once

#include <cstdint>

/// What the process has done and used so far. The game knows nothing of this: the benchmark counts by standing in front
/// of `operator new` and of GL's drawing functions.
namespace bench {

/// Calls of `operator new` on this thread, except those from inside the GL driver.
std::int64_t Allocations();
std::int64_t DrawCalls();

double ThreadMicros();
double WallMillis();

/// To the kernel's tick, which is usually 10 ms.
double MillisSinceProcessStart();
double PeakMegabytes();

/// Between two games, so that what the first has freed does not count towards the peak of the second.
void ReturnFreeMemory();

}  // namespace bench
