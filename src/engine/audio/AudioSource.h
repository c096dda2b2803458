#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time, for as long as it is enabled and its node is active.
class AudioSource final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  const Asset<AudioClip>& Clip() const { return clip; }

  /// Another clip stops the one that is playing.
  void SetClip(Asset<AudioClip> value);

  float Volume() const { return playback.volume; }
  float Pitch() const { return playback.pitch; }
  void SetVolume(float value);
  void SetPitch(float value);
  void SetLoop(bool value);

  /// From the beginning. Does nothing without a clip.
  void Play();
  void Stop();
  bool IsPlaying() const;

  bool playOnEnable = false;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Asset<AudioClip> clip;
  Playback playback;
  VoiceId voice = kNoVoice;
};

}  // namespace engine
