/*
 * Drives one looping audio source, on which the main and battle tracks take turns. Waking fetches
 * the source and both clips before it starts the main track, so the other methods count on having
 * woken first.
 */
#include "resources/sound/SoundManager.h"

#include "engine/scene/ComponentClass.h"

namespace game {

namespace {

const engine::ComponentClass<SoundManager> kClass("SoundManager");

/// The tracks carry a gain of their own to match.
constexpr float kMusicVolume = 0.011F;

}  // namespace

void SoundManager::OnWake() {
  Instance = this;
  audioSource = node().Require<engine::AudioSource>();
  mainBGM = engine::BuiltIn().Load<engine::AudioClip>("Audio/mainBGM");
  battleBGM = engine::BuiltIn().Load<engine::AudioClip>("Audio/battleBGM");
  PlayMainBGM();
}

void SoundManager::BattleTime(bool isBattleTime) {
  if (isBattleTime) {
    PlayBattleBGM();
  } else {
    PlayMainBGM();
  }
}

void SoundManager::BGBPlay(bool isPlay) {
  if (isPlay) {
    audioSource->Play();
  } else {
    audioSource->Stop();
  }
}

void SoundManager::Hush(bool isHushed) { audioSource->SetVolume(isHushed ? 0 : kMusicVolume); }

void SoundManager::PlayMainBGM() {
  audioSource->SetVolume(kMusicVolume);
  PlayLooped(mainBGM);
}

// Leaves the volume as it is, so a hushed source stays hushed, whereas the main track restores the
// music volume.
void SoundManager::PlayBattleBGM() { PlayLooped(battleBGM); }

void SoundManager::PlayLooped(const engine::Asset<engine::AudioClip>& track) {
  audioSource->SetClip(track);
  audioSource->SetLoop(true);
  audioSource->Play();
}

}  // namespace game
