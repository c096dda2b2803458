/*
 * Breaks a text into lines, shrinks it until it fits its box and places its glyphs there. For each
 * size tried, `BreakLines` rebuilds the glyph list with pens in ems and line numbers; `PlaceLines`
 * then overwrites the pens of the size that was chosen with positions in the box. The result is
 * kept until the text changes or another box is asked for.
 */
#include "engine/ui/draw/TextBlock.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/scene/Fields.h"
#include "engine/ui/draw/Typeface.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.94F;
// A floor for the shrinking, not for the style: the first size at or below it is used even if the
// text still overflows, and a smaller authored size is used as it is.
constexpr float kSmallestFont = 6.0F;
/// Room for any counter, so that one that gains a digit in play does not allocate.
constexpr size_t kReservedGlyphs = 16;

/// Takes the first character off a UTF-8 text. A broken sequence reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
  // Needs a text that is not empty. The leading one bits give the sequence's length: none for
  // ASCII, and a single one for a stray continuation byte.
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return U'?';
  // For the bytes C3 A9 the length is 2, the mask 0x1F leaves 3, and 3 << 6 | 0x29 gives U+00E9.
  char32_t character = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is left in the text, to be read as the start of the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return U'?';
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

float RightEdge(const TextBlock::PlacedGlyph& placed) { return placed.pen.x + placed.glyph->advance; }

float AlignmentShare(TextAlign align) {
  if (align == TextAlign::Centre) return 0.5F;
  return align == TextAlign::Right ? 1.0F : 0.0F;
}

}  // namespace

constexpr auto EnumNames(TextAlign /*tag*/) {
  using enum TextAlign;
  return std::to_array<EnumName<TextAlign>>({{"left", Left}, {"centre", Centre}, {"right", Right}});
}

void TextBlock::DeclareFields(Fields& fields) {
  if (const auto authored = fields.Take("text")) SetText(authored->AsText());
  fields.Add("fontSize", style.fontSize);
  fields.Add("color", style.color);
  fields.Add("bottomColor", style.bottomColor);
  fields.Add("outline", style.outline);
  fields.Add("outlineColor", style.outlineColor);
  fields.Add("shadow", style.shadow);
  fields.Add("shadowColor", style.shadowColor);
  fields.Add("align", style.align);
  fields.Add("lineHeight", style.lineHeight);
  fields.Add("wrap", style.wrap);
  if (style.fontSize <= 0) fields.Source().Fail("the font size must be positive");
}

float TextBlock::EndOfText() const {
  // Without glyphs, the end is where an empty line would be aligned in the last box.
  if (glyphs.empty()) return laidOutIn.value_or(Vec2(0)).x * AlignmentShare(style.align);
  return glyphs.back().pen.x + glyphs.back().glyph->advance * fittedSize;
}

void TextBlock::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  // A character takes at least one byte, so the byte count is room enough for all glyphs.
  glyphs.reserve(std::max(text.size(), kReservedGlyphs));
  laidOutIn.reset();
}

std::span<const TextBlock::PlacedGlyph> TextBlock::Layout(Typeface& typeface, Vec2 box) {
  if (laidOutIn == box) return glyphs;
  laidOutIn = box;

  // A side of zero or less sets no limit.
  const Vec2 room(box.x > 0.0F ? box.x : kUnlimited, box.y > 0.0F ? box.y : kUnlimited);
  for (fittedSize = style.fontSize;; fittedSize *= kShrinkStep) {
    const Vec2 extent = BreakLines(typeface, style.wrap ? room.x / fittedSize : kUnlimited);
    // Lines are a step apart, but the first needs only the height of a capital: three lines take
    // two steps and one capital.
    const Vec2 needed = Vec2(extent.x, (extent.y - 1.0F) * style.lineHeight + Typeface::kCapitalHeight) * fittedSize;
    if ((needed.x <= room.x && needed.y <= room.y) || fittedSize <= kSmallestFont) {
      PlaceLines(box, static_cast<int>(extent.y));
      return glyphs;
    }
  }
}

/// Lists the visible glyphs with pens of (ems from the line's start, line number), and gives (widest line, lines).
Vec2 TextBlock::BreakLines(Typeface& typeface, float maxWidth) {
  glyphs.clear();
  Vec2 pen(0.0F);
  size_t wordStart = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const char32_t character = TakeCharacter(rest);
    if (character == U'\n') {
      pen = {0.0F, pen.y + 1.0F};
      wordStart = glyphs.size();
      continue;
    }
    const Glyph& glyph = typeface.Find(character);
    // A space makes the next glyph the start of a word; an ideograph starts one itself, so a line
    // may break before it.
    if (glyph.extent.IsEmpty() || Typeface::IsIdeographic(character)) wordStart = glyphs.size();
    if (!glyph.extent.IsEmpty()) glyphs.push_back({&glyph, pen});
    pen.x += glyph.advance;
    // Moves the word begun last to the next line: with a limit of 10, a word from 8 to 11 goes to
    // 0 and the pen to 3. A word already at its line's start stays, as moving it would gain
    // nothing; it overflows, and `Layout` tries a smaller size.
    if (pen.x > maxWidth && wordStart < glyphs.size() && glyphs[wordStart].pen.x > 0.0F) {
      const Vec2 toNextLine(-glyphs[wordStart].pen.x, 1.0F);
      for (PlacedGlyph& placed : std::span(glyphs).subspan(wordStart)) placed.pen += toNextLine;
      pen += toNextLine;
    }
  }
  float widest = 0.0F;
  for (const PlacedGlyph& placed : glyphs) widest = std::max(widest, RightEdge(placed));
  return {widest, pen.y + 1.0F};
}

void TextBlock::PlaceLines(Vec2 box, int lineCount) {
  const float lineStep = style.lineHeight * fittedSize;
  const float firstBaseline =
      (box.y + Typeface::kCapitalHeight * fittedSize - static_cast<float>(lineCount - 1) * lineStep) * 0.5F;
  float line = -1.0F;
  float indent = 0.0F;
  // Backwards, so that each line's last glyph tells its width before the others are placed.
  for (auto placed = glyphs.rbegin(); placed != glyphs.rend(); ++placed) {
    if (placed->pen.y != line) {
      line = placed->pen.y;
      indent = (box.x - RightEdge(*placed) * fittedSize) * AlignmentShare(style.align);
    }
    placed->pen = {indent + placed->pen.x * fittedSize, firstBaseline + line * lineStep};
  }
}

}  // namespace engine
