#pragma once

namespace engine {

/// From here on SIGINT, SIGTERM and SIGHUP ask the program to quit instead of ending it, and break off a blocking read.
/// A closed pipe or a file that may not grow fails the write, and nothing more.
void CatchQuitSignals();

bool IsQuitSignalled();

}  // namespace engine
