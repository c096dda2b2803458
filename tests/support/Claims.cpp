/*
 * Builds only the leading bytes of a picture or sound file, so that a header can claim any size
 * with no data behind it.
 */
#include "support/Claims.h"

namespace engine {
namespace {

// Writes the lowest `bytes` bytes, highest first: 13 in four bytes is 00 00 00 0D.
std::string BigEndian(std::uint64_t value, int bytes) {
  std::string text;
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) text += static_cast<char>(value >> shift & 0xFF);
  return text;
}

}  // namespace

std::string PngClaiming(int width, int height) {
  const std::string rgbaOf8Bits("\x08\x06\0\0\0", 5);
  return "\x89PNG\r\n\x1A\n" + BigEndian(13, 4) + "IHDR" + BigEndian(width, 4) + BigEndian(height, 4) + rgbaOf8Bits +
         BigEndian(0, 4);
}

std::string FlacClaiming(std::uint64_t frames) {
  constexpr std::uint64_t kRate = 32'000;
  constexpr std::uint64_t kBitsLessOne = 15;
  // The frame count fills the low 36 bits and must stay below 2^36, or it would spill into the
  // sample size. The three bits above the sample size stay zero, which means one channel.
  const std::uint64_t format = kRate << 44 | kBitsLessOne << 36 | frames;
  const std::string lastBlockOf34Bytes = BigEndian(0x80'00'00'22, 4);
  return "fLaC" + lastBlockOf34Bytes + BigEndian(4096, 2) + BigEndian(4096, 2) + std::string(6, '\0') +
         BigEndian(format, 8) + std::string(16, '\0');
}

}  // namespace engine
