#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/content/Assets.h"
#include "engine/ui/draw/Sprite.h"

namespace engine {

class Fields;

/// Which way a partly filled picture grows. The round ones start at twelve o'clock.
enum class FillMode { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// The look of an image in either UI system: a sprite or, without one, a rounded rectangle.
struct ImageStyle {
  void DeclareFields(Fields& fields);

  Vec2 NaturalSize() const { return sprite ? sprite->Size() : Vec2(0); }
  bool IsSliced() const { return slice != Vec4(0); }

  Asset<Sprite> sprite;
  Vec4 slice{0};         ///< The sprite's left, top, right and bottom borders, which keep their size.
  bool distort = false;  ///< Lets a sprite without borders change its proportions to cover its rectangle.
  Color color;
  std::optional<Color> bottomColor;  ///< Makes `color` the top of a gradient.
  float radius = 0;                  ///< Of a rectangle's corners.
  float border = 0;                  ///< Width of a rectangle's rim, whose colour lies under the whole rectangle.
  Color borderColor = kBlack;
  FillMode fillMode = FillMode::Right;
  float fill = 1;
  bool additive = false;
};

}  // namespace engine
