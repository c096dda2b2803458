#include "engine/ui/draw/Sprite.h"

#include <stb_image.h>

#include <chrono>
#include <memory>

#include "engine/base/Background.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/content/PictureHeader.h"

namespace engine {
namespace {

/// In texels. GL ES 3.0 promises textures of half this; every device that we know of has more.
constexpr int kLongestSide = 4094;

const stbi_uc* BytesOf(const std::string& file) { return reinterpret_cast<const stbi_uc*>(file.data()); }

/// Touches nothing but its argument, so that it may run on any thread.
std::optional<Bitmap> Premultiplied(const std::string& file) {
  int width = 0;
  int height = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> straight(
      stbi_load_from_memory(BytesOf(file), static_cast<int>(file.size()), &width, &height, nullptr, Bitmap::kChannels),
      stbi_image_free);
  if (!straight) return std::nullopt;
  Bitmap bitmap(width, height);
  for (size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
    const stbi_uc* pixel = straight.get() + i;
    for (size_t c = 0; c < 3; ++c) bitmap.pixels[i + c] = static_cast<std::uint8_t>((pixel[c] * pixel[3] + 127) / 255);
    bitmap.pixels[i + 3] = pixel[3];
  }
  return bitmap;
}

/// The job keeps its own copy of the bytes, since the sprite may go before it runs.
std::future<std::optional<Bitmap>> PremultipliedAhead(const std::string& file) {
  return Background::Run([file] { return Premultiplied(file); });
}

}  // namespace

Sprite::Sprite(std::string_view path, std::string bytes)
    : path(path), file(std::move(bytes)), fingerprint(std::hash<std::string>()(file)) {
  const PictureSize pixels = CheckPictureSize(fmt::format("{}{}", path, kSuffix), file, kLongestSide, "sprite");
  size = Vec2(pixels.width, pixels.height) / kTexelsPerUnit;
}

void Sprite::DecodeAhead() const {
  if (!isDecoded && !ahead.valid()) ahead = PremultipliedAhead(file);
}

void Sprite::DecodeAgainAhead() const {
  if (!ahead.valid()) ahead = PremultipliedAhead(file);
}

bool Sprite::IsDecodingAhead() const {
  return ahead.valid() && ahead.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

Bitmap Sprite::Decode() const {
  isDecoded = true;
  std::optional<Bitmap> bitmap = ahead.valid() ? ahead.get() : Premultiplied(file);
  if (!bitmap) {
    Fault("{}{}: damaged picture", path, kSuffix);
    return {1, 1};
  }
  return *std::move(bitmap);
}

}  // namespace engine
