#pragma once

#include "core/Basics.h"
#include "engine/audio/AudioSource.h"

namespace game {

/// The music: one track for the menus and one for battle, on the source that its node carries.
class SoundManager final : public Component {
 public:
  static inline Ref<SoundManager> Instance;

  /// Starts the battle track or the main track from its beginning.
  void BattleTime(bool isBattleTime);

  /// Starts the current track from its beginning, or stops it.
  void BGBPlay(bool isPlay);

  /// Silences the track under a screen that plays a tune of its own, or lets it be heard again. It runs on meanwhile.
  void Hush(bool isHushed);

  void PlayMainBGM();
  void PlayBattleBGM();

  Ref<engine::AudioSource> audioSource;

 private:
  void OnWake() override;
  void PlayLooped(const engine::Asset<engine::AudioClip>& track);

  engine::Asset<engine::AudioClip> mainBGM;
  engine::Asset<engine::AudioClip> battleBGM;
};

}  // namespace game
