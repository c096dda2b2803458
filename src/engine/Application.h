#pragma once

#include <memory>
#include <string_view>

#include "engine/host/Options.h"

namespace engine {

class Offscreen;
class Window;
struct Picture;

/// The running engine. There is one at a time, and every node and service ends with it.
class Application {
 public:
  /// Throws a `FatalError` when the home, the settings, the content or the window cannot be had.
  explicit Application(const Options& options = {});
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  /// Instantiates the built-in template that the game starts from. Throws a `FatalError` when it is missing or damaged.
  void LoadScene(std::string_view path);

  /// Plays in the window, in real time, until it is closed or a signal asks to quit.
  void Run();

  /// Runs one frame, which comes `seconds` after the last. A headless one draws nothing, and needs no GL.
  void RunFrame(float seconds);

  /// Tell the scene of a change. Losing the focus also lifts every finger, and either loss flushes the preferences.
  void SetFocus(bool value);
  void SetPaused(bool value);

  /// Tells the scene that the game is ending, and flushes the preferences. Throws a `FatalError` when they cannot be
  /// saved, so that the loss is reported on the terminal and in the exit status.
  void Quit();

  // For headless runs. The first to draw makes the GL context.

  void Resize(int width, int height);

  /// Draws the scene as it stands, and waits until that is done.
  void DrawOffscreen();
  Picture Screenshot();

 private:
  /// Ends the nodes, the services and the log, also when the constructor throws.
  struct Teardown {
    ~Teardown();
  };

  static void Draw();

  // Services hold GL objects, so the contexts come first and end last.
  std::unique_ptr<Window> window;
  std::unique_ptr<Offscreen> offscreen;
  Teardown teardown;
  bool isFocused = true;
  bool isPaused = false;
};

}  // namespace engine
