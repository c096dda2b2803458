#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

struct Bitmap;

/// A picture for the UI, baked from an SVG. It is decoded only when it is first drawn.
class Sprite {
 public:
  static constexpr std::string_view kSuffix = ".png";
  static constexpr float kTexelsPerUnit = 2;

  Sprite(std::string_view path, std::string bytes);

  const std::string& Path() const { return path; }

  /// In design units: the size of its SVG.
  Vec2 Size() const { return size; }

  /// Equal for equal pictures, so one that is unloaded and loaded again keeps its place in the atlas.
  std::size_t Fingerprint() const { return fingerprint; }

  /// Damaged pixels give an empty picture and a fault.
  Bitmap Decode() const;

 private:
  std::string path;
  std::string file;
  Vec2 size;
  std::size_t fingerprint;
};

}  // namespace engine
