/*
 * Plays effects and music into a loopback output and judges them by measured loudness, by which
 * clips are playing and by how many sources exist. Listen() runs simulated time and measures just
 * that stretch. AudioHelper plays the effects from a pool of sources, while SoundManager switches
 * between menu and battle music, and both obey the sound switch in GameData.
 */
#include "data/progress/GameData.h"
#include "engine/scene/Scene.h"
#include "resources/sound/AudioHelper.h"
#include "resources/sound/SoundManager.h"
#include "support/EngineTest.h"
#include "support/Loudness.h"

namespace game {
namespace {

using engine::Loudness;

class SoundTest : public engine::EngineTest {
 protected:
  SoundTest() {
    // The output is chosen from the options, so the engine is restarted for the change to take
    // effect.
    options.sound = engine::SoundOutput::Loopback;
    Restart();
  }

  Loudness Listen(float seconds) {
    // This first call throws away what was heard so far, so the second one covers only the seconds
    // in between.
    Loudness::Hear();
    RunFor(seconds);
    return Loudness::Hear();
  }

  // SoundManager is a component that needs an AudioSource beside it. Building the node sets
  // Instance, which is returned.
  static SoundManager& StartMusic() {
    Build(R"({"components": {"SoundManager": {}, "AudioSource": {}}})");
    return *SoundManager::Instance;
  }

  static bool IsPlaying(std::string_view clip) { return engine::Service<engine::Audio>().IsPlaying(clip); }

  static std::size_t CountSources(engine::Inactive inactive) {
    return engine::TheScene().Root().GetAllInChildren<engine::AudioSource>(inactive).size();
  }

  static AudioHelper& Effects() { return AudioHelper::Singleton(); }
};

TEST_F(SoundTest, OverlappingPlaysGrowThePoolUpToItsLimit) {
  // The pool persists between the rows: one play after two keeps both sources, and sixty at once
  // leave 51 when they end.
  for (const auto& [plays, kept] : {std::pair{2, 2U}, {1, 2U}, {60, 51U}}) {
    for (int i = 0; i < plays; ++i) Effects().Play("sound_eat_gold", 2, 0.1F);
    EXPECT_EQ(CountSources(engine::Inactive::Skip), static_cast<std::size_t>(plays));
    RunFor(0.2F);
    EXPECT_EQ(CountSources(engine::Inactive::Skip), 0U);
    EXPECT_EQ(CountSources(engine::Inactive::Include), kept);
  }
  EXPECT_EQ(Effects().GetAudioSource("sound_eat_gold")->Pitch(), 1);
}

TEST_F(SoundTest, ASoundIsCutOffAtItsTime) {
  Effects().Play("sound_skill_11", 1, 0.2F);
  // The 0.2 s of sound fall within this first stretch, so the following half second must be fully
  // silent.
  EXPECT_GT(Listen(0.25F).average, -30);
  EXPECT_EQ(Listen(0.5F).peak, Loudness::kSilence);
}

TEST_F(SoundTest, NothingPlaysForAnUnknownNameOrWithSoundOff) {
  Effects().Play("");
  Effects().Play("no_such_sound");
  EXPECT_TRUE(log.lines.empty());
  GameData::SetToggleAudio(false);
  Effects().Play("sound_eat_gold");
  Effects().PlayBGM("sound_eat_gold");
  // Inactive sources are counted too, so not even an idle one was created for the refused plays.
  EXPECT_EQ(CountSources(engine::Inactive::Include), 0U);
}

TEST_F(SoundTest, TheHelpersOwnMusicKeepsItsFirstTrack) {
  Effects().PlayBGM("sound_skill_11");
  Effects().PlayBGM("sound_skill_21");
  EXPECT_TRUE(IsPlaying("Audio/sound_skill_11"));
  EXPECT_FALSE(IsPlaying("Audio/sound_skill_21"));
  Effects().StopBGM();
  EXPECT_FALSE(IsPlaying("Audio/sound_skill_11"));
}

TEST_F(SoundTest, MusicFollowsTheBattleAndTheSoundSwitch) {
  SoundManager& music = StartMusic();
  EXPECT_TRUE(IsPlaying("Audio/mainBGM"));
  music.BattleTime(true);
  // The battle track was chosen before the pause, and resuming must bring it back and not the menu
  // track.
  music.BGBPlay(false);
  EXPECT_EQ(Listen(0.2F).peak, Loudness::kSilence);
  music.BGBPlay(true);
  EXPECT_TRUE(IsPlaying("Audio/battleBGM"));
  EXPECT_FALSE(IsPlaying("Audio/mainBGM"));

  GameData::SetToggleAudio(false);
  EXPECT_EQ(Listen(0.5F).peak, Loudness::kSilence);
  GameData::SetToggleAudio(true);
  EXPECT_GT(Listen(0.5F).average, -35);
}

TEST_F(SoundTest, EverySkillStandsOutFromAudibleMusic) {
  SoundManager& music = StartMusic();
  const Loudness menu = Listen(4);
  music.BattleTime(true);
  const Loudness battle = Listen(4);
  // With the music off, each skill is measured alone and then compared with the battle music heard
  // before.
  music.BGBPlay(false);
  EXPECT_GT(menu.average, -32);
  EXPECT_NEAR(battle.average, menu.average, 3);

  for (const int skill : {11, 12, 21, 22, 31, 32, 41, 42, 51, 52}) {
    // The sound is cut at 0.4 s, the length of the listening, so one skill does not run on into
    // the next.
    Effects().Play("sound_skill_" + std::to_string(skill), 1, 0.4F);
    EXPECT_GT(Listen(0.4F).average, battle.average + 3) << skill;
  }
}

}  // namespace
}  // namespace game
