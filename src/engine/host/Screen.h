#pragma once

#include "engine/base/Math.h"
#include "engine/base/Service.h"

namespace engine {

/// What the game is drawn on. Screen points are pixels from the bottom left. The size changes only between frames.
struct Screen {
  Vec2 Size() const { return {width, height}; }
  Vec2 ToCentimetres(const Vec2& pixels) const { return pixels / pixelsPerCentimetre; }

  /// Converts either way between a screen point and a point measured from the top left.
  Vec2 Flip(const Vec2& point) const { return {point.x, static_cast<float>(height) - point.y}; }

  int width = 540;
  int height = 960;
  float pixelsPerCentimetre = 96 / 2.54F;
  int targetFrameRate = 60;
  bool isOnDisplay = false;  ///< False in a headless run.
};

inline Screen& TheScreen() { return Service<Screen>(); }

}  // namespace engine
