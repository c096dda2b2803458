/*
 * Passes each frame's end and its drawing on to the canvas and the toolkit's stage, which share
 * one painter.
 */
#include "engine/ui/Ui.h"

#include "engine/ui/Viewport.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/widgets/Stage.h"

namespace engine {

Ui::Ui() = default;
Ui::~Ui() = default;

void Ui::Watch(float seconds) {
  if (Canvas* canvas = Canvas::Current()) canvas->Watch(seconds);
  TheStage().Watch(seconds);
}

void Ui::Draw() {
  if (!painter) painter = std::make_unique<Painter>();
  const Viewport& viewport = Service<Viewport>();
  // Scales units to pixels for both systems: at 2 pixels per unit, 50 units cover 100 pixels.
  const Pen pen{Affine::Scaling(viewport.PixelsPerUnit())};
  painter->Begin(viewport.WindowSize());
  // The toolkit goes first because what is drawn later lies on top.
  TheStage().Draw(*painter, pen);
  if (const Canvas* canvas = Canvas::Current()) canvas->Draw(*painter, pen);
  painter->End();
}

}  // namespace engine
