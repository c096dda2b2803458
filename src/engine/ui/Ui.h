#pragma once

#include <memory>

namespace engine {

class Painter;

/// Draws both UI systems. Nothing touches GL before the first `Draw`, and the context must outlive this after it.
class Ui {
 public:
  Ui();
  ~Ui();

  /// Draws the toolkit and, over it, the canvas onto the bound framebuffer, which has the `Viewport`'s size.
  void Draw();

  /// At the end of each frame, drawn or not, with the seconds it took: keeps track of what the player can have seen.
  void Watch(float seconds);

 private:
  std::unique_ptr<Painter> painter;
};

}  // namespace engine
