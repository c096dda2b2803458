#pragma once

#include <memory>

#include "engine/base/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct Options;

/// A window with a current OpenGL ES 3.0 context. For a headless run it is on no display, and only its context is of
/// use.
class Window {
 public:
  /// What the user has done to the window itself.
  struct State {
    bool isFocused = true;
    bool isMinimised = false;
    bool isClosed = false;
  };

  /// Throws a `FatalError` without a display or without OpenGL ES.
  explicit Window(const Options& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Brings `TheScreen` up to date, and posts touches, mouse and keys to `TheInput`.
  State PollEvents();

  /// Whether keys go through the system's input method.
  static void SetTyping(bool isTyping);
  void Present();

 private:
  /// The video system, which must end after the window even when the constructor throws.
  struct Video {
    explicit Video(bool isHeadless);
    ~Video();
  };

  void MeasureScreen();
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandleButton(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  Vec2 ToScreen(int x, int y) const;

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  void* context = nullptr;
  State state;
  float pixelsPerPoint = 1;
};

}  // namespace engine
