#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/content/Assets.h"

namespace engine {

class AudioDevice;
enum class SoundOutput;

struct Playback {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
};

/// One playing of a clip. Never reused, so a stale one names nothing.
using VoiceId = std::uint64_t;
constexpr VoiceId kNoVoice = 0;

/// The mixer. Whether a voice is playing goes by the game clock, so the game behaves alike with and without a sound
/// card. A clip has only a few voices at once: a further one takes the place of its oldest. A service.
class Audio {
 public:
  Audio();
  ~Audio();

  /// Without the output that is asked for, this warns and the game runs in silence.
  void Open(SoundOutput output);

  /// Plays a built-in clip ("Audio/button") to its end. A missing one is a fault.
  void Play(std::string_view path, float volume = 1);

  /// Plays a clip to its end, at a pitch up to `pitchSpread` away from 1. Asking for the same clip many times in an
  /// instant, as a crowd does, plays it once.
  void Play(const Asset<AudioClip>& clip, float volume = 1, float pitchSpread = 0);

  /// The volume of everything, 0 to 1. At 0 the voices carry on unheard.
  void SetListenerVolume(float volume);

  /// Holds a real device still while no frames run.
  void SetPaused(bool isPaused);

  VoiceId Start(const Asset<AudioClip>& clip, const Playback& playback);
  void Adjust(VoiceId id, const Playback& playback);
  void Stop(VoiceId id);
  bool IsPlaying(VoiceId id) const;

  /// Whether any voice is playing the clip at this path.
  bool IsPlaying(std::string_view path) const;

  void RunFrame(float seconds);

  /// With the loopback output: the interleaved stereo samples that were mixed since the last call.
  std::vector<float> TakeRecording();

 private:
  static constexpr std::size_t kVoiceCount = 40;

  struct Voice {
    VoiceId id = kNoVoice;  ///< Kept after the end, as the voice's age.
    Asset<AudioClip> clip;
    Playback playback;
    float played = 0;  ///< Seconds of the clip.
    bool playing = false;
    unsigned source = 0;  ///< 0 without a device.
  };

  Voice& ChooseVoice(const AudioClip& clip);
  Voice* Find(VoiceId id);

  std::unique_ptr<AudioDevice> device;
  std::array<Voice, kVoiceCount> voices;
  VoiceId lastId = kNoVoice;
  float listenerVolume = 1;
  RandomStream detuning;
};

}  // namespace engine
