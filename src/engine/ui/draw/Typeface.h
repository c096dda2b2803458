#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/ui/draw/Atlas.h"

struct FT_LibraryRec_;

namespace engine {

/// One character's shape. Lengths are in ems, from the pen's place on the baseline, y down.
struct Glyph {
  float advance = 0.0F;
  /// What the distance field covers, its margin included. Empty for white space.
  Area extent;
  AtlasSpot spot;
};

/// The UI's lettering: the Latin font, with the CJK font opened when a text first needs it.
class Typeface {
 public:
  static constexpr float kTexelsPerEm = 64.0F;
  static constexpr float kCapitalHeight = 0.73F;

  explicit Typeface(Atlas& atlas);
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  ~Typeface();

  /// The reference stays valid as long as the typeface.
  const Glyph& Find(char32_t character);

  /// Chinese and its neighbours, which are written without spaces.
  static bool IsIdeographic(char32_t character) { return character >= 0x2E80; }

 private:
  class FontFile;

  Glyph Rasterise(char32_t character);
  FontFile& FontFor(char32_t character);

  Atlas& atlas;
  FT_LibraryRec_* library = nullptr;
  std::unique_ptr<FontFile> latin;
  std::unique_ptr<FontFile> cjk;
  std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace engine
