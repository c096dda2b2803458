/*
 * Turns quit signals into a flag for the program to poll, and lets failed writes report
 * themselves.
 */
#include "engine/host/QuitSignals.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace engine {

namespace {

std::atomic<bool> isSignalled = false;

}  // namespace

void CatchQuitSignals() {
  // Zeroed flags leave out SA_RESTART, so a blocking read returns early.
  struct sigaction action {};
  action.sa_handler = [](int /*signal*/) { isSignalled = true; };
  for (const int quit : {SIGINT, SIGTERM, SIGHUP}) sigaction(quit, &action, nullptr);
  for (const int failedWrite : {SIGPIPE, SIGXFSZ}) std::signal(failedWrite, SIG_IGN);
}

bool IsQuitSignalled() { return isSignalled; }

}  // namespace engine
