/*
 * Gives a headless run a framebuffer in place of a window's surface. The context is made first, as
 * the GL calls need it, and the storage follows the screen's size whenever Bind finds that it has
 * changed.
 */
#include "engine/host/Offscreen.h"

#include <GLES3/gl3.h>

#include "engine/host/Options.h"
#include "engine/host/Screen.h"

namespace engine {

Offscreen::Offscreen() : context({.mode = Mode::Headless, .width = 1, .height = 1}) {
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &colour);
}

void Offscreen::Bind() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const Screen& screen = TheScreen();
  if (width == screen.width && height == screen.height) return;
  width = screen.width;
  height = screen.height;
  glBindRenderbuffer(GL_RENDERBUFFER, colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
}

void Offscreen::Finish() { glFinish(); }

Picture Offscreen::Read() {
  Bind();
  const int rowBytes = width * 4;
  // Four bytes a pixel keep every row on the 4-byte boundary that glReadPixels packs to by
  // default.
  Picture picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(rowBytes * height))};
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  const auto row = [&](int y) { return picture.rgba.begin() + y * rowBytes; };
  // OpenGL returns the bottom row first, so rows are swapped end for end. With 5 rows, 0 and 1
  // trade with 4 and 3, and row 2 stays.
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
  return picture;
}

}  // namespace engine
