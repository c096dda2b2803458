#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Basics.h"
#include "resources/bundles/AssetManager.h"

namespace engine {
class AudioSource;
}

namespace game {

/// The registry of sound bundles, and a player of their sounds. It keeps its own switches and volumes in the
/// preferences.
class AudioAssetManager final : public AssetManager {
 public:
  using PlayId = std::int64_t;
  static constexpr PlayId kNotPlayed = -1;

  static AudioAssetManager& Singleton() { return Service<AudioAssetManager>(); }

  AudioAssetManager();

  static bool MusicFlag();
  static bool SoundFlag();
  /// Starts or stops the music as well.
  void SetMusicFlag(bool isOn);
  static void SetSoundFlag(bool isOn);

  /// A sound that loops plays until it is removed.
  PlayId PlaySound(std::string_view name, bool loop = false);
  void RemoveSound(PlayId id);
  void PlayBGM(std::string_view name);
  /// Gives the name of the last music.
  const std::string& StopBGM();

  void SetBGMVolume(float volume);
  /// Of the idle sources.
  void SetSoundVolume(float volume);
  /// Destroys the idle sources and forgets the sounds that are playing.
  void Destroy();

 private:
  struct AudioNodeAssetPair {
    Ref<engine::AudioSource> source;
    Ref<BundleAsset> asset;
  };

  engine::AudioSource& TakeSource();
  void RemoveWhenSilent(PlayId id, float delay);

  Ref<engine::AudioSource> mBgAudioSource;  ///< On the node that holds the other sources.
  Ref<BundleAsset> mBgAudioAsset;
  std::string mOldBgmName;
  std::vector<Ref<engine::AudioSource>> mPool;  ///< Idle sources.
  std::map<PlayId, AudioNodeAssetPair> mPlayingIds;
};

}  // namespace game
