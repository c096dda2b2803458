/*
 * Lets a scene node play a clip through the shared `Audio` service. The component keeps its own
 * settings and the id of its latest voice; each setter stores the value and passes the settings on
 * to that voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Fields.h"

namespace engine {

namespace {

const ComponentClass<AudioSource> kClass("AudioSource");

}  // namespace

void AudioSource::DeclareFields(Fields& fields) {
  fields.Add("clip", clip);
  fields.Add("volume", playback.volume);
  fields.Add("pitch", playback.pitch);
  fields.Add("loop", playback.loop);
  fields.Add("playOnEnable", playOnEnable);
}

void AudioSource::SetClip(Asset<AudioClip> value) {
  if (value != clip) Stop();
  clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
  // Stored even when nothing plays, so the next `Play` starts with it; `Adjust` ignores an id that
  // no voice holds.
  playback.volume = value;
  Service<Audio>().Adjust(voice, playback);
}

void AudioSource::SetPitch(float value) {
  playback.pitch = value;
  Service<Audio>().Adjust(voice, playback);
}

void AudioSource::SetLoop(bool value) {
  playback.loop = value;
  Service<Audio>().Adjust(voice, playback);
}

void AudioSource::Play() {
  Stop();
  // Not `IsRunning`: a neighbour may start the source from its own `OnWake`, before anything is enabled.
  if (IsEnabled() && node().IsActive()) voice = Service<Audio>().Start(clip, playback);
}

// Forgetting the id makes a second stop harmless.
void AudioSource::Stop() { Service<Audio>().Stop(std::exchange(voice, kNoVoice)); }

bool AudioSource::IsPlaying() const { return Service<Audio>().IsPlaying(voice); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace engine
