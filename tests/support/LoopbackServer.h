#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A real HTTP server on this machine, which gives every GET the same answer.
class LoopbackServer {
 public:
  /// The status of a server that takes requests and never answers them.
  static constexpr int kNeverAnswer = 0;

  explicit LoopbackServer(std::string body = "", int status = 200);
  ~LoopbackServer();

  /// Its scheme, address and port.
  std::string Host() const;
  /// The path and query of each request so far, exactly as they were sent.
  std::vector<std::string> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace engine
