/*
 * Runs another program through `env`, with a socket as its input and files in a temporary folder
 * as its output. The constructor spawns it, Wait closes the input and reaps it, and the destructor
 * does both after a SIGTERM if nobody has waited yet.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "engine/host/Options.h"

namespace engine {

std::string ProgramPath(const std::string& name) { return InstalledContentFolder() + "/../../bin/" + name; }

bool Eventually(const Delegate<bool()>& condition, std::chrono::seconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // The condition is tested before the deadline, so it runs at least once even with no patience.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
  // `env` drops these variables before it applies the assignments that follow, so a display named
  // in `environment` still gets through.
  std::vector<std::string> words{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"};
  words.push_back("XDG_RUNTIME_DIR=" + streams.Path());  // Where a desktop's Wayland socket would be found.
  words.insert(words.end(), environment.begin(), environment.end());
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> arguments;
  // These pointers lead into `words`, which must not change until the spawn is done.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // A socket, unlike a pipe, can be written to without a signal once the other end has gone.
  std::array<int, 2> ends{};
  // Close-on-exec keeps our end out of the child, which would otherwise never see its input end.
  // The copy made onto standard input does not inherit the flag.
  socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
  input = ends[1];

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (streams / "output").c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (streams / "errors").c_str(), O_WRONLY | O_CREAT, 0600);
  const int error = posix_spawnp(&id, "env", &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[0]);
  if (error != 0) throw std::runtime_error("cannot start " + command.front());
}

Process::~Process() {
  if (id == 0) return;
  Signal(SIGTERM);
  Wait();
}

void Process::Send(const std::string& text) const { send(input, text.data(), text.size(), MSG_NOSIGNAL); }

void Process::Signal(int signal) const {
  // An id of 0 would make kill signal our own process group.
  if (id != 0) kill(id, signal);
}

int Process::Wait() {
  close(std::exchange(input, -1));
  int status = 0;
  // waitpid gives 0 while the child still runs. Once the default minute is over, the child is
  // killed and reaped without a time limit.
  if (!Eventually([&] { return waitpid(id, &status, WNOHANG) != 0; })) {
    Signal(SIGKILL);
    waitpid(id, &status, 0);
  }
  id = 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace engine
