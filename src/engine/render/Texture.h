#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture that repeats across a surface. It is decoded when it is first drawn, or ahead of that when asked.
class Texture {
 public:
  static constexpr std::string_view kSuffix = ".png";

  /// Throws a `ContentError` when the bytes are no picture.
  Texture(std::string_view path, std::string bytes);
  ~Texture();

  /// For a surface that is about to be shown: decodes it on another thread, so that its first frame need not wait.
  /// Does nothing once it has been decoded.
  void DecodeAhead() const;

  /// Binds it to the active texture unit.
  void Bind() const;

 private:
  /// RGBA, top row first.
  struct Level {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
  };
  using Levels = std::vector<Level>;
  struct Uploaded;

  /// The picture and each half of it down to a single texel, sized as GL sizes them; none for damaged bytes. Touches
  /// nothing but its argument, so that it may run on any thread.
  static Levels Decode(const std::string& file);
  static Level Halved(const Level& level);
  void Upload(const Levels& levels) const;

  std::string file;
  mutable std::future<Levels> ahead;
  mutable std::unique_ptr<Uploaded> uploaded;
};

}  // namespace engine
