#pragma once

#include "engine/host/Picture.h"
#include "engine/host/Window.h"

namespace engine {

/// What a headless run draws on. Its GL objects end with its context.
class Offscreen {
 public:
  /// Throws a `FatalError` without OpenGL ES.
  Offscreen();

  /// Binds a framebuffer of the screen's size.
  void Bind();

  /// Waits until all that was asked for has been drawn.
  static void Finish();
  Picture Read();

 private:
  Window context;
  unsigned framebuffer = 0;
  unsigned colour = 0;
  int width = 0;
  int height = 0;
};

}  // namespace engine
