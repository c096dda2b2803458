#include "engine/ui/draw/Painter.h"

#include <algorithm>

#include "engine/base/Service.h"
#include "engine/render/Renderer.h"
#include "engine/ui/draw/Bitmap.h"
#include "engine/ui/draw/TextBlock.h"

namespace engine {
namespace {

constexpr int kDiscRadius = 64;
constexpr int kSpriteLevels = 5;
/// How far a sprite may be blown up, as in a bounce, before a sharper copy is worth its room in the atlas.
constexpr float kToleratedMagnification = 1.25F;
/// How far below the baseline a line's gradient ends, in ems.
constexpr float kDescent = 0.2F;
/// How far a model may reach towards the viewer and away, in design units.
constexpr float kModelReach = 2000.0F;

/// The smallest copy of a sprite that still has a texel for every pixel.
int LevelFor(float pixelsPerTexel) {
  return std::clamp(static_cast<int>(-std::log2(std::max(pixelsPerTexel, 1e-3F))), 0, kSpriteLevels - 1);
}

/// Where a picture lands in its area: all over it, or as large as its proportions allow.
Area Placement(const Area& area, const ImageStyle& picture) {
  if (!picture.sprite || picture.distort || picture.IsSliced()) return area;
  const Vec2 ratios = area.Size() / picture.sprite->Size();
  return Area::Around(area.Centre(), picture.sprite->Size() * std::min(ratios.x, ratios.y));
}

/// The scale of a sprite's borders: 1, unless the area is too small to hold them.
float BorderScale(const Area& area, const Vec4& slice) {
  const Vec2 ratios = area.Size() / glm::max(Vec2(slice.x + slice.z, slice.y + slice.w), Vec2(1.0F));
  return std::min({1.0F, ratios.x, ratios.y});
}

/// A bar with rounded ends keeps both as it fills, so it is shortened, as far as they let it be, before it is cut.
Area ShortenedToFill(Area area, const ImageStyle& picture) {
  const float ends = picture.sprite ? (picture.slice.x + picture.slice.z) * BorderScale(area, picture.slice)
                                    : std::min(2.0F * picture.radius, area.Size().y);
  if (picture.fillMode == FillMode::Right && ends > 0.0F) {
    area.max.x = std::min(area.min.x + std::max(area.Size().x * picture.fill, ends), area.max.x);
  }
  return area;
}

}  // namespace

Painter::ClipScope::ClipScope(Painter& painter, const Pen& pen, const Area& area)
    : batch(painter.batch), outer(batch.Clip()) {
  batch.SetClip(pen.toWindow.Bounds(area).Overlap(outer));
}

Painter::Painter() : disc(atlas.Add(DistanceField::Disc(kDiscRadius))) {}

void Painter::Begin(Vec2 windowSize) {
  window = windowSize;
  batch.Begin(windowSize);
}

void Painter::DrawPicture(const Pen& pen, const Area& area, const ImageStyle& picture) {
  if (picture.fill <= 0.0F || pen.toWindow.Bounds(area).Overlap(batch.Clip()).IsEmpty()) return;
  const Color bottom = picture.bottomColor.value_or(picture.color);
  if (picture.color.a <= 0.0F && bottom.a <= 0.0F) return;

  const Area whole = Placement(area, picture);
  const Area placed = ShortenedToFill(whole, picture);
  Stamp stamp(batch, pen);
  stamp.CutToFill(whole, picture.fillMode, picture.fill);
  if (picture.border > 0.0F && !picture.sprite) {
    stamp.SetColors(picture.borderColor, picture.borderColor, placed);
    DrawRounded(stamp, placed, picture.radius);
  }
  stamp.SetColors(picture.color, bottom, placed, picture.additive);
  if (picture.sprite) {
    DrawSprite(stamp, placed, picture);
  } else {
    DrawRounded(stamp, placed.Grown(-picture.border), picture.radius - picture.border);
  }
}

void Painter::DrawSprite(Stamp& stamp, const Area& area, const ImageStyle& picture) {
  const Sprite& sprite = *picture.sprite;
  const float pixelsPerTexel = stamp.PixelsPerUnit() / Sprite::kTexelsPerUnit;
  if (!picture.IsSliced()) {
    const Vec2 stretch = area.Size() / sprite.Size();
    if (const AtlasSpot* spot = SpotOf(sprite, pixelsPerTexel * std::max(stretch.x, stretch.y))) stamp.Put(area, *spot);
    return;
  }
  const float scale = BorderScale(area, picture.slice);
  const AtlasSpot* spot = SpotOf(sprite, pixelsPerTexel * scale);
  if (!spot) return;
  const Vec2 near(picture.slice.x, picture.slice.y);
  const Vec2 far(picture.slice.z, picture.slice.w);
  stamp.PutSliced({area.min, area.min + near * scale, area.max - far * scale, area.max},
                  {Vec2(0.0F), near / sprite.Size(), 1.0F - far / sprite.Size(), Vec2(1.0F)}, *spot);
}

void Painter::DrawRounded(Stamp& stamp, const Area& area, float radius) {
  radius = std::min({radius, area.Size().x * 0.5F, area.Size().y * 0.5F});
  if (radius <= 0.0F) {
    stamp.ReadAsSolid();
    stamp.Put(area, {disc.texture, {disc.uv.min, disc.uv.min}});
    return;
  }
  const float unitsPerTexel = radius / kDiscRadius;
  const Area outer = area.Grown(DistanceField::kOutside * unitsPerTexel);
  stamp.ReadAsField(unitsPerTexel, 0.0F);
  stamp.PutSliced({outer.min, area.min + radius, area.max - radius, outer.max},
                  {Vec2(0.0F), Vec2(0.5F), Vec2(0.5F), Vec2(1.0F)}, disc);
}

const AtlasSpot* Painter::SpotOf(const Sprite& sprite, float pixelsPerTexel) {
  SpriteLevels& levels = sprites[sprite.Fingerprint()];
  const int wanted = LevelFor(pixelsPerTexel);
  // Decoding waits on the other thread rather than in the frame: what asked for a picture ahead has only just opened,
  // and a sharper copy has a coarser one to stand in for it meanwhile.
  if (sprite.IsDecodingAhead()) {
    if (levels.spots.empty()) return nullptr;
  } else if (levels.spots.empty()) {
    // Whatever grows out of nothing is about to be seen at its own size, so it is decoded for that at once.
    AddLevels(levels, sprite, std::min(wanted, 1));
  } else if (levels.sharpening) {
    AddLevels(levels, sprite, std::min(wanted, *levels.sharpening));
  } else if (const int sharper = LevelFor(pixelsPerTexel / kToleratedMagnification); sharper < levels.sharpest) {
    sprite.DecodeAgainAhead();
    levels.sharpening = sharper;
  }
  return &levels.spots[std::max(wanted, levels.sharpest)];
}

void Painter::AddLevels(SpriteLevels& levels, const Sprite& sprite, int sharpest) {
  const int missing = levels.spots.empty() ? kSpriteLevels : levels.sharpest;
  levels.sharpening.reset();
  levels.sharpest = sharpest;
  levels.spots.resize(kSpriteLevels);
  Bitmap bitmap = sprite.Decode();
  for (int level = 0; level < missing; ++level) {
    if (level > 0) bitmap = bitmap.Halved();
    if (level >= levels.sharpest) levels.spots[level] = atlas.Add(bitmap);
  }
}

void Painter::DrawText(const Pen& pen, const Area& area, TextBlock& text) {
  const auto glyphs = text.Layout(typeface, area.Size());
  const TextStyle& style = text.Style();
  const float size = text.FittedSize();
  const float shrink = size / style.fontSize;
  const float unitsPerTexel = size / Typeface::kTexelsPerEm;
  Stamp stamp(batch, pen);

  const auto drawLayer = [&](Vec2 offset, float growth, Color top, Color bottom) {
    stamp.ReadAsField(unitsPerTexel, growth);
    // Only as much of each field's margin is drawn as this layer can reach.
    const float spare = std::max(DistanceField::kOutside * unitsPerTexel - growth - 1.0F / stamp.PixelsPerUnit(), 0.0F);
    for (const auto& [glyph, place] : glyphs) {
      const Vec2 origin = area.min + place + offset;
      const Area whole{origin + glyph->extent.min * size, origin + glyph->extent.max * size};
      const Vec2 trim = spare / whole.Size();
      stamp.SetColors(top, bottom, {origin - Vec2(0.0F, size), origin + Vec2(0.0F, size * kDescent)});
      stamp.Put(whole.Grown(-spare), {glyph->spot.texture, {glyph->spot.uv.At(trim), glyph->spot.uv.At(1.0F - trim)}});
    }
  };
  const auto faded = [&](Color color) { return color.WithAlpha(color.a * style.color.a); };

  const float outline = style.outline * shrink;
  const Color shadowColor = faded(style.shadowColor.value_or(style.outlineColor));
  if (style.shadow != Vec2(0.0F)) drawLayer(style.shadow * shrink, outline, shadowColor, shadowColor);
  if (outline > 0.0F) drawLayer(Vec2(0.0F), outline, faded(style.outlineColor), faded(style.outlineColor));
  drawLayer(Vec2(0.0F), 0.0F, style.color, style.bottomColor ? faded(*style.bottomColor) : style.color);
}

void Painter::DrawModel(const Pen& pen, Node& node) {
  const Affine toClip = Affine{{2.0F / window.x, 0.0F}, {0.0F, -2.0F / window.y}, {-1.0F, 1.0F}} * pen.toWindow;
  const Mat4 worldToClip(Vec4(toClip.xAxis, 0.0F, 0.0F), Vec4(-toClip.yAxis, 0.0F, 0.0F),
                         Vec4(0.0F, 0.0F, 1.0F / kModelReach, 0.0F), Vec4(toClip.origin, 0.0F, 1.0F));
  batch.Flush();
  Service<Renderer>().DrawInUi(node, worldToClip, pen.alpha);
}

}  // namespace engine
