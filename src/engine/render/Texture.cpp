#include "engine/render/Texture.h"

#include <stb_image.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/render/gl/GlHandle.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

const stbi_uc* Bytes(const std::string& file) { return reinterpret_cast<const stbi_uc*>(file.data()); }

}  // namespace

struct Texture::Uploaded {
  GlTexture name;
};

Texture::Texture(std::string_view path, std::string bytes) : path(path), file(std::move(bytes)) {
  if (stbi_info_from_memory(Bytes(file), static_cast<int>(file.size()), nullptr, nullptr, nullptr) == 0) {
    throw ContentError(this->path + ": not a picture");
  }
}

Texture::~Texture() = default;

// GL could make the smaller copies itself, but a software rasteriser takes longer for it, and compiles code to do it
// the first time: a tenth of a second of the start.
Texture::Levels Texture::Decode(const std::string& file) {
  int width = 0;
  int height = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(Bytes(file), static_cast<int>(file.size()), &width, &height, nullptr, kChannels),
      stbi_image_free);
  if (!pixels) return {};
  Levels levels;
  levels.push_back(
      {width, height, {pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * kChannels}});
  while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(Halved(levels.back()));
  return levels;
}

// Sizes as GL reckons them: half, rounded down, and never under one.
Texture::Level Texture::Halved(const Level& level) {
  Level half{std::max(level.width / 2, 1), std::max(level.height / 2, 1), {}};
  half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * kChannels);
  const auto at = [&level](int x, int y) {
    return &level.pixels[(static_cast<std::size_t>(std::min(y, level.height - 1)) * level.width +
                          std::min(x, level.width - 1)) *
                         kChannels];
  };
  std::uint8_t* out = half.pixels.data();
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const std::uint8_t* corners[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                       at(2 * x + 1, 2 * y + 1)};
      for (int c = 0; c < kChannels; ++c) {
        *out++ = static_cast<std::uint8_t>((corners[0][c] + corners[1][c] + corners[2][c] + corners[3][c] + 2) / 4);
      }
    }
  }
  return half;
}

void Texture::Bind() const {
  if (uploaded) {
    glBindTexture(GL_TEXTURE_2D, *uploaded->name);
    return;
  }
  uploaded = std::make_unique<Uploaded>();
  glBindTexture(GL_TEXTURE_2D, *uploaded->name);
  const Levels levels = Decode(file);
  if (levels.empty()) {
    Fault("{}{}: damaged picture", path, kSuffix);
    return;
  }
  glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, levels[0].width, levels[0].height);
  for (std::size_t index = 0; index < levels.size(); ++index) {
    const Level& level = levels[index];
    glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(index), 0, 0, level.width, level.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, level.pixels.data());
  }
  SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_REPEAT);
}

}  // namespace engine
