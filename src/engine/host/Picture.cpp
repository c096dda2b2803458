/*
 * Reads single pixels out of a packed RGBA buffer, and writes the whole of it as a PNG.
 */
#include "engine/host/Picture.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace engine {

Color Picture::At(int x, int y) const {
  const auto channel = [&](int offset) {
    // With a width of 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    return static_cast<float>(rgba.at(static_cast<std::size_t>((y * width + x) * 4 + offset))) / 255;
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

void Picture::SavePng(const std::string& file) const {
  if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) {
    throw std::runtime_error("cannot write " + file);
  }
}

}  // namespace engine
