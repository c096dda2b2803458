/*
 * Turns characters into distance-field glyphs on demand. A lookup that misses picks a font, has
 * FreeType render the character as a mask, converts that to a field, stores the field in the atlas
 * and keeps the glyph in a map for later lookups. The CJK font stays unopened until a character
 * needs it.
 */
#include "engine/ui/draw/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/ui/draw/Bitmap.h"

namespace engine {
namespace {

constexpr float kPixelsPerEm = Typeface::kTexelsPerEm * DistanceField::kOversampling;
/// FreeType's lengths are in 64ths of a pixel.
constexpr float kUnitsPerEm = kPixelsPerEm * 64;
/// In ems. Brings the CJK font's thin strokes nearer to the Latin font's.
constexpr float kCjkThickening = 0.035F;

}  // namespace

/// One font. A missing or damaged file is a fault, and has no characters.
class Typeface::FontFile {
 public:
  FontFile(FT_Library library, std::string_view file, float thickening) : thickening(thickening) {
    try {
      bytes = BuiltIn().ReadFile(file).value_or("");
    } catch (const ContentError& error) {
      Fault("{}", error.what());
      return;
    }
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
    if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(bytes.size()), 0, &face) != 0) {
      Fault("{}: missing, or not a font", file);
      return;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(kPixelsPerEm));
  }

  bool Has(char32_t character) const { return face && FT_Get_Char_Index(face, character) != 0; }

  /// The character as an 8-bit mask, valid until the next call; null when it cannot be drawn.
  FT_GlyphSlot Render(char32_t character) const {
    // Skipping embedded bitmaps makes FreeType deliver an outline, which the thickening below
    // works on.
    if (!face || FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return nullptr;
    FT_Outline_Embolden(&face->glyph->outline, static_cast<FT_Pos>(thickening * kUnitsPerEm));
    return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0 ? face->glyph : nullptr;
  }

 private:
  std::string bytes;
  float thickening;
  FT_Face face = nullptr;  ///< Ends with the library.
};

Typeface::Typeface(Atlas& atlas) : atlas(atlas) { FT_Init_FreeType(&library); }

// This body runs before the members are destroyed, so the fonts' bytes still exist while FreeType
// closes the faces that read from them.
Typeface::~Typeface() { FT_Done_FreeType(library); }

const Glyph& Typeface::Find(char32_t character) {
  const auto known = glyphs.find(character);
  // Rehashing an `unordered_map` does not move its elements, so references handed out earlier
  // survive new characters.
  return known != glyphs.end() ? known->second : glyphs.emplace(character, Rasterise(character)).first->second;
}

Typeface::FontFile& Typeface::FontFor(char32_t character) {
  if (!latin) latin = std::make_unique<FontFile>(library, "Fonts/Latin.otf", 0.0F);
  // Ideographic characters skip the Latin font even if it has them. The CJK font is also the last
  // resort for what the Latin font lacks.
  if (!IsIdeographic(character) && latin->Has(character)) return *latin;
  if (!cjk) cjk = std::make_unique<FontFile>(library, "Fonts/Cjk.ttc", kCjkThickening);
  return *cjk;
}

Glyph Typeface::Rasterise(char32_t character) {
  const FT_GlyphSlotRec* slot = FontFor(character).Render(character);
  // The empty glyph is kept by `Find` like any other, so a character that failed is not tried
  // again.
  if (!slot) return {};
  Glyph glyph{.advance = static_cast<float>(slot->advance.x) / kUnitsPerEm};
  const FT_Bitmap& mask = slot->bitmap;
  // A space has no pixels: it keeps its advance and takes no room in the atlas.
  if (mask.width == 0 || mask.rows == 0) return glyph;

  const Bitmap field =
      DistanceField::FromCoverage({mask.buffer, static_cast<size_t>(mask.pitch) * mask.rows},
                                  static_cast<int>(mask.width), static_cast<int>(mask.rows), mask.pitch);
  // FreeType measures the bitmap's top upwards from the baseline, hence the minus: a top half an
  // em above it gives -0.5, less the field's margin.
  glyph.extent.min = Vec2(slot->bitmap_left, -slot->bitmap_top) / kPixelsPerEm - DistanceField::kOutside / kTexelsPerEm;
  glyph.extent.max = glyph.extent.min + Vec2(field.width, field.height) / kTexelsPerEm;
  glyph.spot = atlas.Add(field);
  return glyph;
}

}  // namespace engine
