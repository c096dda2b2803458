#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

struct Glyph;
class Fields;
class Typeface;

enum class TextAlign { Left, Centre, Right };

/// How a text looks. Lengths are design units.
struct TextStyle {
  float fontSize = 32.0F;
  Color color;
  std::optional<Color> bottomColor;  ///< Makes `color` the top of a gradient down each line.
  float outline = 0.0F;              ///< Up to a sixth of the font size.
  Color outlineColor = kBlack;
  Vec2 shadow{0.0F};                 ///< Offset to the right and down.
  std::optional<Color> shadowColor;  ///< The outline's colour unless given.
  TextAlign align = TextAlign::Centre;
  float lineHeight = 1.2F;  ///< In font sizes.
  bool wrap = false;
};

/// A UTF-8 text and its layout in a box. It is centred vertically, and shrinks until it fits.
/// A box without width or without height sets no limit that way.
class TextBlock {
 public:
  struct PlacedGlyph {
    const Glyph* glyph;
    Vec2 pen;  ///< On the baseline, in design units from the box's top left.
  };

  void DeclareFields(Fields& fields);

  const std::string& Text() const { return text; }
  /// Allocates only for a text longer than any before.
  void SetText(std::string_view value);

  const TextStyle& Style() const { return style; }
  void SetColor(Color color) { style.color = color; }

  /// Lays the text out again if it or the box has changed.
  std::span<const PlacedGlyph> Layout(Typeface& typeface, Vec2 box);
  /// The font size of the last layout, after shrinking.
  float FittedSize() const { return fittedSize; }
  /// The x at which the last layout's last line ends.
  float EndOfText() const;

 private:
  Vec2 BreakLines(Typeface& typeface, float maxWidth);
  void PlaceLines(Vec2 box, int lineCount);

  std::string text;
  TextStyle style;
  std::vector<PlacedGlyph> glyphs;
  std::optional<Vec2> laidOutIn;
  float fittedSize = 0.0F;
};

}  // namespace engine
