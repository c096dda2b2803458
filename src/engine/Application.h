#pragma once

namespace engine {

/// The running engine. There is one at a time, and every node and service ends with it.
class Application {
 public:
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  /// Runs one frame, which comes `seconds` after the last.
  void RunFrame(float seconds);
};

}  // namespace engine
