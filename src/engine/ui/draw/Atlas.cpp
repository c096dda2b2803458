/*
 * Puts each bitmap into the first page with room and opens a new page when none has any. Nothing
 * is removed or looked up, so a spot holds as long as the atlas does, and adding a picture twice
 * stores it twice.
 */
#include "engine/ui/draw/Atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <optional>

#include "engine/render/gl/GlHandle.h"
#include "engine/ui/draw/Bitmap.h"

namespace engine {
namespace {

/// One page holds the HUD of a small window; clearing a larger one shows in the start-up time.
constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;

}  // namespace

// The packer keeps pointers into `skyline` and into itself, so a page must not move once built;
// the atlas therefore holds pages by pointer.
struct Atlas::Page {
  Page(int width, int height) : size(width, height), skyline(width) {
    stbrp_init_target(&packer, width, height, skyline.data(), width);
    glBindTexture(GL_TEXTURE_2D, *texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  }

  std::optional<AtlasSpot> Place(const Bitmap& extruded) {
    stbrp_rect slot{};
    slot.w = extruded.width;
    slot.h = extruded.height;
    if (stbrp_pack_rects(&packer, &slot, 1) == 0) return std::nullopt;
    glBindTexture(GL_TEXTURE_2D, *texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x, slot.y, slot.w, slot.h, GL_RGBA, GL_UNSIGNED_BYTE,
                    extruded.pixels.data());
    // Leaves the repeated border out of the spot: a 10 by 10 bitmap takes 12 by 12 texels, and at
    // the page's corner its spot runs from 1 to 11.
    const Area texels = Area{Vec2(slot.x, slot.y), Vec2(slot.x + slot.w, slot.y + slot.h)}.Grown(-1.0F);
    return AtlasSpot{*texture, {texels.min / size, texels.max / size}};
  }

  Vec2 size;
  std::vector<stbrp_node> skyline;
  stbrp_context packer{};
  GlTexture texture;
};

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

AtlasSpot Atlas::Add(const Bitmap& bitmap) {
  const Bitmap extruded = bitmap.Extruded();
  for (const auto& page : pages) {
    if (const auto spot = page->Place(extruded)) return *spot;
  }
  // A bitmap larger than the usual page gets one of its own size, so the placing below finds room.
  pages.push_back(std::make_unique<Page>(std::max(kPageWidth, extruded.width), std::max(kPageHeight, extruded.height)));
  return pages.back()->Place(extruded).value();
}

}  // namespace engine
