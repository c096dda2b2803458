#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// The signature and header of a PNG picture of that size, and none of its pixels.
std::string PngClaiming(int width, int height);

/// The stream header of a 32 kHz mono FLAC sound of that many frames, and none of its frames.
std::string FlacClaiming(std::uint64_t frames);

}  // namespace engine
