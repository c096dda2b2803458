#pragma once

#include <alc.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/host/Options.h"

namespace engine {

/// An open output whose context is the current one. Its limiter keeps any mix from clipping.
class AudioDevice {
 public:
  /// Null for `SoundOutput::None`; null and a warning when the output cannot be had.
  static std::unique_ptr<AudioDevice> Open(SoundOutput output);

  AudioDevice(ALCdevice& device, bool isLoopback);
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  void SetPaused(bool isPaused);

  /// Mixes the next stretch of a loopback device. A real one runs by itself.
  void Record(float seconds);
  std::vector<float> TakeRecording() { return std::exchange(recording, {}); }

 private:
  ALCdevice* device;
  ALCcontext* context;
  bool isLoopback;
  std::vector<float> recording;
};

}  // namespace engine
