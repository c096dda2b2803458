#pragma once

#include <sys/types.h>
#include <chrono>

#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "support/TempFolder.h"

namespace engine {

/// The path of one of the programs that were built beside the tests.
std::string ProgramPath(const std::string& name);

/// Waits, in real time, for something that another process or thread does. False once `patience` has run out.
bool Eventually(const Delegate<bool()>& condition, std::chrono::seconds patience = std::chrono::minutes(1));

/// Another program, running with no display unless `environment` ("NAME=value") names one. It ends with this object.
class Process {
 public:
  explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  /// Writes to its standard input.
  void Send(const std::string& text) const;
  void Signal(int signal) const;

  /// Closes its input and waits for the end. The exit status, or minus the signal that killed it.
  int Wait();

  std::string Output() const { return streams.Read("output"); }
  std::string Errors() const { return streams.Read("errors"); }

 private:
  TempFolder streams;
  pid_t id = 0;
  int input = -1;
};

}  // namespace engine
