#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A picture that repeats across a surface. It is decoded when it is first drawn.
class Texture {
 public:
  static constexpr std::string_view kSuffix = ".png";

  /// Throws a `ContentError` when the bytes are no picture.
  Texture(std::string_view path, std::string bytes);
  ~Texture();

  /// Binds it to the active texture unit.
  void Bind() const;

 private:
  struct Uploaded;

  std::string file;
  mutable std::unique_ptr<Uploaded> uploaded;
};

}  // namespace engine
