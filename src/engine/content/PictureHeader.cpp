/*
 * Asks stb_image for the size in a picture's header and turns an unreadable header or an oversized
 * claim into a ContentError.
 */
#include "engine/content/PictureHeader.h"

#include <fmt/core.h>
#include <stb_image.h>

#include <algorithm>

#include "engine/content/Content.h"

namespace engine {

PictureSize CheckPictureSize(std::string_view file, std::string_view bytes, int longestSide, std::string_view kind) {
  PictureSize size;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  if (stbi_info_from_memory(data, static_cast<int>(bytes.size()), &size.width, &size.height, nullptr) == 0) {
    throw ContentError(fmt::format("{}: not a picture", file));
  }
  // The longer side alone decides, and the limit itself passes: with 4096, 4096 x 16 is taken and
  // 16 x 4097 refused.
  if (std::max(size.width, size.height) > longestSide) {
    throw ContentError(fmt::format("{}: {} x {} is larger than a {} may be", file, size.width, size.height, kind));
  }
  return size;
}

}  // namespace engine
