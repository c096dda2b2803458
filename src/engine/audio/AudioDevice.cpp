/*
 * Opens either the default sound output or a loopback device that renders only on request, and
 * owns the device together with its context. `Open` hands out an object only when both exist. A
 * loopback device gathers samples in `Record` as frames pass, until they are taken.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <alext.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/host/QuietTerminal.h"

namespace engine {

namespace {

constexpr ALCint kLoopbackRate = 44100;
constexpr std::size_t kLoopbackChannels = 2;

ALCcontext* MakeContext(ALCdevice& device, bool isLoopback) {
  // The sounds are not placed in space, so headphones get them as they are.
  std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
  if (isLoopback) {
    attributes.insert(attributes.end(), {ALC_FREQUENCY, kLoopbackRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
  }
  // OpenAL reads the list as pairs of key and value up to this zero.
  attributes.push_back(0);
  return alcCreateContext(&device, attributes.data());
}

std::unique_ptr<AudioDevice> OpenQuietly(bool isLoopback) {
  const QuietTerminal quiet;
  ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  return device ? std::make_unique<AudioDevice>(*device, isLoopback) : nullptr;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(SoundOutput output) {
  if (output == SoundOutput::None) return nullptr;
  std::unique_ptr<AudioDevice> opened = OpenQuietly(output == SoundOutput::Loopback);
  // A device without a context is dropped on return, so the destructor must cope with a null
  // context.
  if (opened && opened->context) return opened;
  LogWarning("no sound device: playing without sound");
  return nullptr;
}

AudioDevice::AudioDevice(ALCdevice& device, bool isLoopback)
    : device(&device), context(MakeContext(device, isLoopback)), isLoopback(isLoopback) {
  alcMakeContextCurrent(context);
}

AudioDevice::~AudioDevice() {
  // The order matters: a context should not be current when it is destroyed, and a device cannot
  // be closed while it still has one.
  alcMakeContextCurrent(nullptr);
  if (context) alcDestroyContext(context);
  alcCloseDevice(device);
}

void AudioDevice::SetPaused(bool isPaused) {
  if (!isLoopback) (isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
}

void AudioDevice::Record(float seconds) {
  if (!isLoopback) return;
  // A step of 1/60 s gives 735 frames, which is 1470 floats in stereo.
  const auto frames = static_cast<ALCsizei>(std::lround(seconds * kLoopbackRate));
  const std::size_t start = recording.size();
  recording.resize(start + static_cast<std::size_t>(frames) * kLoopbackChannels);
  alcRenderSamplesSOFT(device, recording.data() + start, frames);
}

}  // namespace engine
