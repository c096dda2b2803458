#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture that repeats across a surface. It is decoded, with each of its smaller copies, when it is first drawn.
class Texture {
 public:
  static constexpr std::string_view kSuffix = ".png";

  /// Throws a `ContentError` when the bytes are no picture.
  Texture(std::string_view path, std::string bytes);
  ~Texture();

  /// Binds it to the active texture unit. Damaged pixels leave it empty, with a fault.
  void Bind() const;

 private:
  /// RGBA, top row first.
  struct Level {
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
  };
  /// The picture, then each copy of half the size down to one texel; none when the pixels are damaged.
  using Levels = std::vector<Level>;
  struct Uploaded;

  static Levels Decode(const std::string& file);
  static Level Halved(const Level& level);

  std::string path;
  std::string file;
  mutable std::unique_ptr<Uploaded> uploaded;
};

}  // namespace engine
