/*
 * Stores a changed screen size before emitting `onResize`, so that handlers already measure with
 * it.
 */
#include "engine/ui/Viewport.h"

#include "engine/host/Screen.h"

namespace engine {

void Viewport::Refresh() {
  const Vec2 pixels = TheScreen().Size();
  if (pixels == window || pixels.x <= 0 || pixels.y <= 0) return;
  window = pixels;
  onResize.Emit();
}

}  // namespace engine
