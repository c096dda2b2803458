#include "engine/audio/AudioClip.h"

#include <al.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "engine/scene/Fields.h"

namespace engine {

namespace {

/// Samples of all channels together: five minutes of stereo at 48 kHz, 58 MB once decoded. The longest sound that ships
/// is under a minute. A header may claim any length, and one that claims hours would cost gigabytes when it is heard.
constexpr sf_count_t kMostSamples = sf_count_t{2} * 48'000 * 60 * 5;

/// Samples read at a time; a whole number of frames for mono and stereo alike.
constexpr std::size_t kSamplesPerRead = 4096;

/// Reads a sound file from memory.
class Decoder {
 public:
  explicit Decoder(std::string_view bytes) : bytes(bytes) {
    SF_VIRTUAL_IO io{.get_filelen = Size, .seek = Seek, .read = Copy, .tell = Tell};
    file = sf_open_virtual(&io, SFM_READ, &info, this);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder() {
    if (file) sf_close(file);
  }

  bool IsPlayable() const {
    return file && info.channels > 0 && info.channels <= 2 && info.samplerate > 0 && info.frames >= 0;
  }
  bool IsTooLong() const { return info.frames > kMostSamples / info.channels; }

  /// What the file really holds, which may be less than its header says.
  std::vector<short> Samples() {
    std::vector<short> samples;
    std::array<short, kSamplesPerRead> read{};
    while (std::ssize(samples) < kMostSamples) {
      const sf_count_t count = sf_read_short(file, read.data(), std::ssize(read));
      if (count <= 0) break;
      samples.insert(samples.end(), read.begin(), read.begin() + count);
    }
    return samples;
  }

  SF_INFO info{};

 private:
  static Decoder& Of(void* self) { return *static_cast<Decoder*>(self); }
  static sf_count_t Size(void* self) { return std::ssize(Of(self).bytes); }
  static sf_count_t Tell(void* self) { return Of(self).position; }

  static sf_count_t Seek(sf_count_t offset, int from, void* self) {
    const sf_count_t base = from == SEEK_SET ? 0 : from == SEEK_CUR ? Tell(self) : Size(self);
    return Of(self).position = std::clamp<sf_count_t>(base + offset, 0, Size(self));
  }

  static sf_count_t Copy(void* to, sf_count_t count, void* self) {
    const auto copied = static_cast<sf_count_t>(Of(self).bytes.copy(
        static_cast<char*>(to), static_cast<std::size_t>(count), static_cast<std::size_t>(Tell(self))));
    Of(self).position += copied;
    return copied;
  }

  std::string_view bytes;
  sf_count_t position = 0;
  SNDFILE* file = nullptr;
};

}  // namespace

AudioClip::AudioClip(std::string_view path, std::string bytes) : path(path), bytes(std::move(bytes)) {
  const Decoder decoder(this->bytes);
  if (!decoder.IsPlayable()) throw ContentError(this->path + ".wav: not a mono or stereo sound");
  if (decoder.IsTooLong()) throw ContentError(this->path + ".wav: longer than a sound may be");
  length = static_cast<float>(decoder.info.frames) / static_cast<float>(decoder.info.samplerate);

  if (const std::optional<Content> details = BuiltIn().ReadContent(this->path + ".clip")) {
    Fields fields(*details);
    fields.Add("gain", gain);
    fields.Finish();
  }
}

AudioClip::~AudioClip() {
  if (buffer) alDeleteBuffers(1, &buffer);
}

unsigned AudioClip::Buffer() {
  if (buffer) return buffer;
  const std::string file = std::move(bytes);
  Decoder decoder(file);
  const std::vector<short> samples = decoder.Samples();
  alGenBuffers(1, &buffer);
  alBufferData(buffer, decoder.info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(short)), decoder.info.samplerate);
  return buffer;
}

}  // namespace engine
