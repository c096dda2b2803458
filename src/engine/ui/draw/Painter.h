#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/ui/draw/Stamp.h"
#include "engine/ui/draw/Typeface.h"

namespace engine {

class Node;
class Sprite;
class TextBlock;

/// Draws everything in both UI systems, back to front. Needs a GL context.
class Painter {
 public:
  /// Confines drawing to the upright bounds of an area while it lives.
  class ClipScope {
   public:
    ClipScope(Painter& painter, const Pen& pen, const Area& area);
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
    ~ClipScope() { batch.SetClip(outer); }

   private:
    Batch& batch;
    Area outer;
  };

  Painter();

  void Begin(Vec2 windowSize);
  void DrawPicture(const Pen& pen, const Area& area, const ImageStyle& picture);
  void DrawText(const Pen& pen, const Area& area, TextBlock& text);
  /// Draws a node and its children in 3D, seen along +z, with the world's origin at the pen's and its y up.
  void DrawModel(const Pen& pen, Node& node);
  void End() { batch.End(); }

 private:
  /// A sprite in the atlas at full size, half size and so on; those sharper than ever needed are left out.
  struct SpriteLevels {
    std::vector<AtlasSpot> spots;
    int sharpest = 0;
    std::optional<int> sharpening;  ///< The level that a copy being decoded now is wanted for.
  };

  void DrawSprite(Stamp& stamp, const Area& area, const ImageStyle& picture);
  void DrawRounded(Stamp& stamp, const Area& area, float radius);
  /// Null while there is nothing to show yet.
  const AtlasSpot* SpotOf(const Sprite& sprite, float pixelsPerTexel);
  void AddLevels(SpriteLevels& levels, const Sprite& sprite, int sharpest);

  Batch batch;
  Atlas atlas;
  Typeface typeface{atlas};
  AtlasSpot disc;
  std::unordered_map<size_t, SpriteLevels> sprites;
  Vec2 window{0.0F};
};

}  // namespace engine
