/*
 * Plays background music on a source of its own and sound effects on pooled ones. `PlaySound`
 * takes a source, books it with its asset under a new id and adds a reference to the asset;
 * `RemoveSound` undoes this and returns the source to the pool. `RemoveWhenSilent` does so by
 * itself for a sound that does not loop, while a looping one plays on until `RemoveSound` gets its
 * id.
 */
#include "resources/bundles/AudioAssetManager.h"

#include "core/routines/CoroutineManager.h"
#include "core/routines/IdAssginer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Preferences.h"

namespace game {
namespace {

constexpr std::string_view kMusicVolumeKey = "MusicVolume";
constexpr std::string_view kSoundVolumeKey = "AudioVolume";
constexpr std::string_view kMusicOffKey = "MusicFlag";
constexpr std::string_view kSoundOffKey = "SoundFlag";

constexpr int kFullVolume = 100;
constexpr std::size_t mMaxNodePoolCount = 12;
constexpr float kSilenceCheckInterval = 0.2F;

// The store holds a percentage, so 50 gives 0.5; a missing key counts as 100.
float StoredVolume(std::string_view key) {
  return static_cast<float>(engine::Prefs().GetInt(key, kFullVolume)) / kFullVolume;
}

}  // namespace

AudioAssetManager::AudioAssetManager()
    : AssetManager(kAudioBundles), mBgAudioSource(Node::Create("_audioHolder").Add<engine::AudioSource>()) {
  mBgAudioSource->SetLoop(true);
  SetBGMVolume(StoredVolume(kMusicVolumeKey));
}

// The stored value is the opposite, 1 for off, so a missing key means on.
bool AudioAssetManager::MusicFlag() { return engine::Prefs().GetInt(kMusicOffKey, 0) == 0; }

bool AudioAssetManager::SoundFlag() { return engine::Prefs().GetInt(kSoundOffKey, 0) == 0; }

void AudioAssetManager::SetMusicFlag(bool isOn) {
  engine::Prefs().SetInt(kMusicOffKey, isOn ? 0 : 1);
  if (isOn) {
    mBgAudioSource->Play();
  } else {
    mBgAudioSource->Stop();
  }
}

void AudioAssetManager::SetSoundFlag(bool isOn) { engine::Prefs().SetInt(kSoundOffKey, isOn ? 0 : 1); }

engine::AudioSource& AudioAssetManager::TakeSource() {
  if (mPool.empty()) return Node::Create("audio", &mBgAudioSource->node()).Add<engine::AudioSource>();
  engine::AudioSource& source = *mPool.back();
  mPool.pop_back();
  // `RemoveSound` switched the node off before pooling it.
  source.node().SetActive(true);
  return source;
}

AudioAssetManager::PlayId AudioAssetManager::PlaySound(std::string_view name, bool loop) {
  if (!SoundFlag()) return kNotPlayed;
  if (name.empty()) {
    LogWarning("某处的音效播放参数为空！");
    return kNotPlayed;
  }
  BundleAsset& record = *Load(name);
  const auto clip = record.GetMainAsset<engine::AudioClip>();
  if (!clip) return kNotPlayed;

  engine::AudioSource& source = TakeSource();
  source.SetLoop(loop);
  source.SetClip(clip);
  source.SetVolume(StoredVolume(kSoundVolumeKey));
  source.Play();

  const PlayId id = IdAssginer::getId(IdAssginer::IdType::Audio);
  mPlayingIds[id] = {source, record};
  // Keeps `UnloadUnreferencedResources` from unloading the clip until `RemoveSound` drops the
  // reference.
  record.AddRef();
  if (!loop) RemoveWhenSilent(id, clip->Length());
  return id;
}

void AudioAssetManager::RemoveWhenSilent(PlayId id, float delay) {
  const auto check = [this, id] {
    // Looked up by id each time, as the sound may have been removed since. A clip of 1.5 seconds
    // is checked after 1.5 seconds, then every 0.2 while it still plays.
    const auto found = mPlayingIds.find(id);
    if (found == mPlayingIds.end()) return;
    if (found->second.source->IsPlaying()) return RemoveWhenSilent(id, kSilenceCheckInterval);
    RemoveSound(id);
  };
  CoroutineManager::Singleton().DelayedCall(*this, delay, check);
}

void AudioAssetManager::RemoveSound(PlayId id) {
  // Taking the entry out first means that a second call for the same id does nothing, and cannot
  // drop another reference or pool the source twice.
  const auto entry = mPlayingIds.extract(id);
  if (entry.empty()) return;
  entry.mapped().asset->RemoveRef();

  engine::AudioSource& source = *entry.mapped().source;
  source.SetClip(nullptr);
  source.node().SetActive(false);
  if (mPool.size() < mMaxNodePoolCount) {
    mPool.emplace_back(source);
  } else {
    source.node().Destroy();
  }
}

void AudioAssetManager::PlayBGM(std::string_view name) {
  if (mBgAudioAsset) mBgAudioAsset->RemoveRef();
  mBgAudioAsset = Load(name);
  mBgAudioAsset->AddRef();
  mOldBgmName = name;

  const auto clip = mBgAudioAsset->GetMainAsset<engine::AudioClip>();
  // Set even while music is off, so that `SetMusicFlag(true)` has a clip to play.
  mBgAudioSource->SetClip(clip);
  if (clip && MusicFlag()) mBgAudioSource->Play();
}

const std::string& AudioAssetManager::StopBGM() {
  mBgAudioSource->Stop();
  // Refers to the member that the next `PlayBGM` overwrites. The track's clip and asset reference
  // are kept.
  return mOldBgmName;
}

void AudioAssetManager::SetBGMVolume(float volume) { mBgAudioSource->SetVolume(volume); }

void AudioAssetManager::SetSoundVolume(float volume) {
  for (const auto& source : mPool) source->SetVolume(volume);
}

void AudioAssetManager::Destroy() {
  for (const auto& source : mPool) source->node().Destroy();
  mPool.clear();
  mPlayingIds.clear();
}

}  // namespace game
