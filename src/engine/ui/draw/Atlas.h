#pragma once

#include <memory>
#include <vector>

#include "engine/ui/draw/Geometry.h"

namespace engine {

struct Bitmap;

/// Where a bitmap lies in the atlas.
struct AtlasSpot {
  unsigned texture = 0;
  Area uv;
};

/// Packs pictures and glyphs, as they are first drawn, into a few large textures. Needs a GL context.
class Atlas {
 public:
  Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;
  ~Atlas();

  AtlasSpot Add(const Bitmap& bitmap);

 private:
  struct Page;

  std::vector<std::unique_ptr<Page>> pages;
};

}  // namespace engine
