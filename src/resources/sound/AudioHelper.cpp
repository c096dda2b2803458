/*
 * Plays named sounds on sources that are built from templates and then reused. Playing takes a
 * source from the idle list of its name, or makes one, and a timed callback restores its pitch and
 * parks it again. Music keeps one source to itself.
 */
#include "resources/sound/AudioHelper.h"

#include "data/progress/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"

namespace game {

namespace {

using engine::AudioSource;

// Counted for one sound name: with 51 parked, the next to come back is destroyed.
constexpr std::size_t kMostIdleSources = 51;

bool IsMuted() { return !GameData::ToggleAudio() || GameData::Singleton().isAdShow; }

AudioSource* MakeSource(std::string_view name) {
  const auto sound = engine::BuiltIn().TryLoad<engine::Template>("Audio/" + std::string(name));
  Node* node = sound ? sound->Instantiate() : nullptr;
  if (!node) return nullptr;
  // The callback in `Play` parks a source under this name, so it must match the one asked for.
  node->SetName(name);
  return &node->Require<AudioSource>();
}

}  // namespace

void AudioHelper::Play(std::string_view name, float pitch, float time) {
  const Ref<AudioSource> source = IsMuted() ? nullptr : GetAudioSource(name);
  if (!source) return;
  // The source is reused, so its own pitch is put back before it is parked.
  const float authoredPitch = source->Pitch();
  source->SetPitch(pitch);
  source->Play();
  // A source's node is named after its sound.
  Tween().Delay(*source, time, [source, authoredPitch] {
    source->SetPitch(authoredPitch);
    Singleton().PutAudioSource(source->node().Name(), *source);
  });
}

AudioSource* AudioHelper::GetAudioSource(std::string_view name) {
  if (name.empty()) return nullptr;
  AudioSource* source = nullptr;
  // Drops each entry it looks at, so references that have gone null are cleared out on the way.
  for (Sources& idle = IdleSources(name); !source && !idle.empty(); idle.pop_back()) source = idle.back().Get();
  if (!source) source = MakeSource(name);
  if (source) source->node().SetActive(true);
  return source;
}

void AudioHelper::PutAudioSource(std::string_view name, AudioSource& source) {
  Sources& idle = IdleSources(name);
  if (idle.size() >= kMostIdleSources) {
    source.node().Destroy();
  } else {
    source.node().SetActive(false);
    idle.emplace_back(source);
  }
}

void AudioHelper::PlayBGM(std::string_view name) {
  if (IsMuted()) return;
  if (!bgm) bgm = GetAudioSource(name);
  if (bgm) bgm->Play();
}

void AudioHelper::StopBGM() {
  if (bgm) bgm->Stop();
}

AudioHelper::Sources& AudioHelper::IdleSources(std::string_view name) {
  const auto found = cache.find(name);
  return found == cache.end() ? cache[std::string(name)] : found->second;
}

}  // namespace game
