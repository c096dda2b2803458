/*
 * Keeps a fixed pool of voices and plays clips on them, each voice with an OpenAL source of its
 * own once a device is open. A start chooses a voice, gives it a fresh id and applies its
 * settings; later calls reach it only through that id. Whether a voice is playing follows from the
 * seconds that `RunFrame` adds up, not from asking OpenAL.
 */
#include "engine/audio/Audio.h"

#include <al.h>
#include <alext.h>

#include <tuple>

#include "engine/audio/AudioDevice.h"

namespace engine {

namespace {

constexpr int kVoicesPerClip = 4;

/// Seconds within which two starts of a clip would be heard as one, only louder.
constexpr float kInstant = 0.04F;

}  // namespace

Audio::Audio() = default;

// The sources go first, while the context still exists. Members are destroyed after this body in
// reverse order, so the voices let go of their clips before the device closes.
Audio::~Audio() {
  for (const Voice& voice : voices) {
    if (voice.source) alDeleteSources(1, &voice.source);
  }
}

void Audio::Open(SoundOutput output) {
  device = AudioDevice::Open(output);
  if (!device) return;
  for (Voice& voice : voices) {
    alGenSources(1, &voice.source);
    alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
}

void Audio::Play(std::string_view path, float volume) { Play(BuiltIn().Load<AudioClip>(path), volume); }

void Audio::Play(const Asset<AudioClip>& clip, float volume, float pitchSpread) {
  const auto justStarted = [&](const Voice& voice) {
    // At pitch 1 and steps of 1/60 s a voice has played 0, 0.017, 0.033, then 0.05, so repeats are
    // dropped until the third step.
    return voice.playing && voice.clip == clip && voice.played < kInstant;
  };
  if (!clip || std::any_of(voices.begin(), voices.end(), justStarted)) return;
  Start(clip, {.volume = volume, .pitch = 1 + detuning.Range(-pitchSpread, pitchSpread)});
}

void Audio::SetListenerVolume(float volume) {
  listenerVolume = Clamp01(volume);
  if (device) alListenerf(AL_GAIN, listenerVolume);
}

void Audio::SetPaused(bool isPaused) {
  if (device) device->SetPaused(isPaused);
}

VoiceId Audio::Start(const Asset<AudioClip>& clip, const Playback& playback) {
  if (!clip) return kNoVoice;
  Voice& voice = ChooseVoice(*clip);
  if (voice.source) {
    // OpenAL refuses a new buffer on a source that is still playing.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(clip->Buffer()));
  }
  // Replaces the whole voice, so the played time restarts at 0 and only the source is carried
  // over. The new id must be in place before `Adjust`, which looks the voice up by it.
  voice = {.id = ++lastId, .clip = clip, .playing = true, .source = voice.source};
  Adjust(voice.id, playback);
  if (voice.source) alSourcePlay(voice.source);
  return voice.id;
}

Audio::Voice& Audio::ChooseVoice(const AudioClip& clip) {
  const auto isPlayingClip = [&](const Voice& voice) { return voice.playing && voice.clip.get() == &clip; };
  const bool isAtLimit = std::count_if(voices.begin(), voices.end(), isPlayingClip) >= kVoicesPerClip;
  // Idle voices go first, then those that would end anyway; the oldest of either.
  const auto worth = [&](const Voice& voice) {
    // The smallest tuple loses its place, and false sorts before true. Below the limit, a one-shot
    // with id 9 goes before a loop with id 3. At the limit, voices playing this clip sort first,
    // even ahead of idle ones.
    return std::tuple(isAtLimit && !isPlayingClip(voice), voice.playing, voice.playing && voice.playback.loop,
                      voice.id);
  };
  return *std::min_element(voices.begin(), voices.end(),
                           [&](const Voice& a, const Voice& b) { return worth(a) < worth(b); });
}

void Audio::Adjust(VoiceId id, const Playback& playback) {
  Voice* voice = Find(id);
  if (!voice) return;
  voice->playback = playback;
  if (!voice->source) return;
  alSourcef(voice->source, AL_GAIN, Clamp01(playback.volume * voice->clip->gain));
  alSourcef(voice->source, AL_PITCH, playback.pitch);
  alSourcei(voice->source, AL_LOOPING, playback.loop);
}

void Audio::Stop(VoiceId id) {
  Voice* voice = Find(id);
  if (!voice) return;
  voice->playing = false;
  if (voice->source) alSourceStop(voice->source);
}

bool Audio::IsPlaying(VoiceId id) const {
  return std::any_of(voices.begin(), voices.end(),
                     [id](const Voice& voice) { return voice.playing && voice.id == id; });
}

bool Audio::IsPlaying(std::string_view path) const {
  return std::any_of(voices.begin(), voices.end(),
                     [path](const Voice& voice) { return voice.playing && voice.clip->Path() == path; });
}

Audio::Voice* Audio::Find(VoiceId id) {
  const auto found = std::find_if(voices.begin(), voices.end(), [id](const Voice& voice) { return voice.id == id; });
  // Voices that were never used also carry `kNoVoice`, so a search for it would find one of them.
  return id == kNoVoice || found == voices.end() ? nullptr : &*found;
}

void Audio::RunFrame(float seconds) {
  for (Voice& voice : voices) {
    if (!voice.playing) continue;
    voice.played += seconds * voice.playback.pitch;
    if (voice.played < voice.clip->Length()) continue;
    // Keeps the remainder so that a loop stays in time: at 1.99 s of a 2 s clip, a step of 0.03
    // leaves 0.02.
    voice.played -= voice.clip->Length();
    voice.playing = voice.playback.loop;
  }
  if (device) device->Record(seconds);
}

std::vector<float> Audio::TakeRecording() { return device ? device->TakeRecording() : std::vector<float>(); }

}  // namespace engine
