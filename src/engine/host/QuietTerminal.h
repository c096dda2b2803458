#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

/// Discards standard error while it lives. System libraries chatter there as they probe for displays and sound cards,
/// and would bury the one line that says what is wrong.
class QuietTerminal {
 public:
  QuietTerminal() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietTerminal(const QuietTerminal&) = delete;
  QuietTerminal& operator=(const QuietTerminal&) = delete;
  ~QuietTerminal() {
    dup2(terminal, STDERR_FILENO);
    close(terminal);
  }

 private:
  int terminal = dup(STDERR_FILENO);
};

}  // namespace engine
