#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A sound asset. Loading reads only its header; the samples are decoded when it is first heard.
class AudioClip {
 public:
  static constexpr std::string_view kSuffix = ".wav";

  AudioClip(std::string_view path, std::string bytes);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  const std::string& Path() const { return path; }

  /// Seconds, at pitch 1.
  float Length() const { return length; }

 private:
  friend class Audio;

  unsigned Buffer();

  std::string path;
  std::string bytes;  ///< The file, until it has been decoded.
  float length = 0;
  float gain = 1;  ///< Multiplies the volume of whatever plays the clip.
  unsigned buffer = 0;
};

}  // namespace engine
