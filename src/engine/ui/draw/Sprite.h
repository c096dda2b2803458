#pragma once

#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/ui/draw/Bitmap.h"

namespace engine {

/// A picture for the UI, baked from an SVG. It is decoded when it is first drawn, or ahead of that when asked.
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

  /// For a picture that is about to be shown: decodes it on another thread, so that its first frame need not wait.
  /// Does nothing once it has been decoded.
  void DecodeAhead() const;

  /// For a sharper copy of a picture that is shown already: decodes it once more on the other thread, unless it is at
  /// that already.
  void DecodeAgainAhead() const;

  /// Whether a decoding that `DecodeAhead` or `DecodeAgainAhead` began is still under way.
  bool IsDecodingAhead() const;

  /// Damaged pixels give an empty picture and a fault. Waits for a decoding that `DecodeAhead` began.
  Bitmap Decode() const;

 private:
  std::string path;
  std::string file;
  Vec2 size;
  std::size_t fingerprint;
  mutable bool isDecoded = false;
  mutable std::future<std::optional<Bitmap>> ahead;
};

}  // namespace engine
