#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Basics.h"
#include "core/Singleton.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Plays sound effects by name, from the templates under "Audio/", and recycles their sources.
class AudioHelper final : public SingletonTemplate<AudioHelper> {
 public:
  /// Plays a sound for at most `time` seconds; a longer clip is cut off. A name without a template is silent.
  void Play(std::string_view name, float pitch = 1, float time = 1);

  /// An active source of the named sound, idle or new; null when there is no such sound.
  engine::AudioSource* GetAudioSource(std::string_view name);
  void PutAudioSource(std::string_view name, engine::AudioSource& source);

  /// Music of this class's own, apart from `SoundManager`'s. The first name that is played stays its track.
  void PlayBGM(std::string_view name);
  void StopBGM();

 private:
  using Sources = std::vector<Ref<engine::AudioSource>>;

  Sources& IdleSources(std::string_view name);

  std::map<std::string, Sources, std::less<>> cache;
  Ref<engine::AudioSource> bgm;
};

}  // namespace game
