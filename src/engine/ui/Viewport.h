#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/draw/Geometry.h"

namespace engine {

/// How far a finger may wander, in design units, and still count as resting.
constexpr float kTouchSlop = 16;

/// What both UI systems are authored for. All of it is always on screen; a window of another shape shows more.
constexpr Vec2 kDesignSize{750, 1334};

/// The window as the UI sees it, and the three spaces in it:
/// the screen (pixels from the bottom left), the stage (design units from the top left, y down) and the canvas (design
/// units from the centre, y up).
class Viewport {
 public:
  Viewport() { Refresh(); }

  /// Takes the `Screen`'s size, as a frame begins. An empty one, as of a minimised window, is ignored.
  void Refresh();

  /// In pixels.
  Vec2 WindowSize() const { return window; }

  float PixelsPerUnit() const { return std::min(window.x / kDesignSize.x, window.y / kDesignSize.y); }

  /// The whole window in design units.
  Vec2 Size() const { return window / PixelsPerUnit(); }

  Vec2 ScreenToStage(Vec2 point) const { return Vec2(point.x, window.y - point.y) / PixelsPerUnit(); }
  Vec2 StageToScreen(Vec2 point) const { return Vec2(point.x, Size().y - point.y) * PixelsPerUnit(); }
  Vec2 ScreenToCanvas(Vec2 point) const { return (point - window * 0.5F) / PixelsPerUnit(); }

  Signal<> onResize;

 private:
  Vec2 window = kDesignSize;
};

}  // namespace engine
