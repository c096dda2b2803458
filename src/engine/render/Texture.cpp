/*
 * Checks a picture's header when constructed, keeps the file's bytes, and turns them into a
 * mipmapped GL texture at the first `Bind`. The levels come from the future that `DecodeAhead`
 * started, if there is one, or else are decoded on the spot. Once `uploaded` is set, neither
 * method decodes again. GL is touched in `Bind` and `Upload` but not in the decoding, which can
 * therefore run on another thread.
 */
#include "engine/render/Texture.h"

#include <fmt/core.h>
#include <stb_image.h>

#include <algorithm>

#include "engine/base/Background.h"
#include "engine/content/Content.h"
#include "engine/content/PictureHeader.h"
#include "engine/render/gl/GlHandle.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

/// In texels. The ground that ships is 512 across, and GL ES 3.0 promises 2048 on every device. A header may claim
/// anything, and one of 16384 across would decode to a gigabyte before the first frame.
constexpr int kLongestSide = 2048;

const stbi_uc* Bytes(const std::string& file) { return reinterpret_cast<const stbi_uc*>(file.data()); }

}  // namespace

struct Texture::Uploaded {
  GlTexture name;
};

Texture::Texture(std::string_view path, std::string bytes) : file(std::move(bytes)) {
  CheckPictureSize(fmt::format("{}{}", path, kSuffix), file, kLongestSide, "texture");
}

Texture::~Texture() = default;

void Texture::DecodeAhead() const {
  // The task gets its own copy of the bytes, so it does not depend on this texture staying alive.
  if (!uploaded && !ahead.valid()) ahead = Background::Run([file = file] { return Decode(file); });
}

void Texture::Bind() const {
  // `get` waits for a decode still under way and leaves `ahead` invalid; from then on `uploaded`
  // is what prevents a second one.
  if (!uploaded) Upload(ahead.valid() ? ahead.get() : Decode(file));
  glBindTexture(GL_TEXTURE_2D, *uploaded->name);
}

// The levels are halved here rather than by GL, as a software rasteriser takes several times as long for that.
Texture::Levels Texture::Decode(const std::string& file) {
  Level whole;
  const auto size = static_cast<int>(file.size());
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(Bytes(file), size, &whole.width, &whole.height, nullptr, kChannels), stbi_image_free);
  if (!pixels) return {};
  // Widened before multiplying, so that the product is not computed in `int`.
  whole.pixels.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(whole.width) * whole.height * kChannels);
  Levels levels{std::move(whole)};
  while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(Halved(levels.back()));
  return levels;
}

// Averages blocks of 2 by 2 texels. A side of 5 becomes 2, from columns 0 to 3, and the last
// column is dropped. A side of 1 stays 1, and `at` clamps so that its one texel counts twice. The
// 2 added rounds to nearest: 10, 10, 11, 11 sum to 42 and give 11.
Texture::Level Texture::Halved(const Level& level) {
  Level half{std::max(level.width / 2, 1), std::max(level.height / 2, 1), {}};
  half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * kChannels);
  const auto at = [&level](int x, int y) {
    const auto texel =
        static_cast<std::size_t>(std::min(y, level.height - 1) * level.width + std::min(x, level.width - 1));
    return &level.pixels[texel * kChannels];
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

void Texture::Upload(const Levels& levels) const {
  // Set even when there are no levels, so that damaged bytes are not decoded again at each `Bind`.
  uploaded = std::make_unique<Uploaded>();
  glBindTexture(GL_TEXTURE_2D, *uploaded->name);
  if (levels.empty()) return;
  // Storage for the full chain, whose length the halving decides: 512 by 256 makes 10 levels, down
  // to 1 by 1.
  glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, levels[0].width, levels[0].height);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), 0, 0, levels[i].width, levels[i].height, GL_RGBA,
                    GL_UNSIGNED_BYTE, levels[i].pixels.data());
  }
  SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_REPEAT);
}

}  // namespace engine
