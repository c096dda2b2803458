/*
 * Plays sources and cues through the audio service and judges them by the loudness that comes out,
 * since the loopback output can be listened to without a device. The fixture picks the output and
 * restarts the application; tests then start sounds, run frames and read the level gathered since
 * the last reading. The closing tests hand the same service damaged, absent and overstated clips,
 * and count the faults or the memory they cost.
 */
#include <unistd.h>

#include <fstream>

#include "engine/audio/AudioSource.h"
#include "support/Claims.h"
#include "support/EngineTest.h"
#include "support/Loudness.h"

namespace engine {
namespace {

class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    options.sound = SoundOutput::Loopback;
    // The output is chosen in the options first, because the restart is what puts them into
    // effect.
    Restart();
  }

  /// Lets the mixer settle after a change, then listens.
  Loudness Listen(float seconds) {
    RunFrames(3);
    // This reading is thrown away: it takes in what sounded before and during the settling frames,
    // so that the second one covers only `seconds`.
    Loudness::Hear();
    RunFor(seconds);
    return Loudness::Hear();
  }

  /// Its clip lasts 0.64 s.
  static AudioSource& MakeSource() {
    return Build(R"({"components": {"AudioSource": {"clip": "Audio/slot_spin"}}})").Require<AudioSource>();
  }
};

TEST_F(AudioTest, ASourcePlaysForItsClipOverItsPitchWithOrWithoutADevice) {
  for (const SoundOutput output : {SoundOutput::Loopback, SoundOutput::None}) {
    options.sound = output;
    Restart();
    AudioSource& source = MakeSource();
    // At pitch 2 the 0.64 s clip lasts 0.32 s. The first listening ends before that and the second
    // begins after it, settling frames included, so the source must be playing at one check and
    // done at the other.
    source.SetPitch(2);
    source.Play();
    EXPECT_EQ(Listen(0.25F).average > -40, output == SoundOutput::Loopback);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Listen(0.1F).peak, Loudness::kSilence);
    EXPECT_FALSE(source.IsPlaying());
  }
}

TEST_F(AudioTest, ALoopRunsOnUnheardWhileMutedAndEndsWithItsNode) {
  AudioSource& source = MakeSource();
  source.SetLoop(true);
  source.Play();
  Service<Audio>().SetListenerVolume(0);
  // A whole second outlasts the clip, so the source can only be heard again below if it kept
  // looping while the volume was 0.
  EXPECT_EQ(Listen(1).peak, Loudness::kSilence);
  Service<Audio>().SetListenerVolume(1);
  EXPECT_GT(Listen(1).average, -40);
  source.node().SetActive(false);
  EXPECT_EQ(Listen(0.2F).peak, Loudness::kSilence);
}

TEST_F(AudioTest, ACrowdOfCuesIsNoLouderThanOneAndRingsOut) {
  const auto peakOf = [this](int count) {
    // The node goes as soon as it is built, so the cue has to ring on without it.
    for (int i = 0; i < count; ++i) Build(R"({"components": {"SoundCue": {"clip": "Audio/enemy_pop"}}})").Destroy();
    RunFor(0.5F);
    return Loudness::Hear().peak;
  };
  const float one = peakOf(1);
  EXPECT_GT(one, -20);
  EXPECT_NEAR(peakOf(30), one, 1);
}

TEST_F(AudioTest, EverySoundAtOnceNeitherClipsNorEndsALoop) {
  AudioSource& loop = MakeSource();
  loop.SetLoop(true);
  loop.Play();
  for (const std::string& path : BuiltIn().List("Audio/", AudioClip::kSuffix)) {
    if (path == loop.Clip()->Path() || path.ends_with("BGM")) continue;
    for (int i = 0; i < 3; ++i) Service<Audio>().Start(BuiltIn().Load<AudioClip>(path), {});
  }
  RunFor(1);
  const float peak = Loudness::Hear().peak;
  // The lower bound shows that the mix is really crowded; the upper one leaves a hair above full
  // scale for rounding.
  EXPECT_GT(peak, -6);
  EXPECT_LE(peak, 0.01F);
  EXPECT_TRUE(loop.IsPlaying());
}

TEST_F(AudioTest, AMissingOrDamagedClipIsAFault) {
  AddFile("Audio/torn.wav", "RIFF and no more");
  Service<Audio>().Play("Audio/torn");
  Service<Audio>().Play("Audio/absent");
  expectedFaults = 2;
}

std::int64_t ResidentBytes() {
  std::int64_t pages = 0;
  std::int64_t resident = 0;
  // The second number in statm is the resident size in pages, hence the multiplication by the page
  // size.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

TEST_F(AudioTest, ASoundCostsWhatItHoldsAndNotWhatItsHeaderClaims) {
  // Within what a sound may be, and 56 MB at its word; it holds not a single frame.
  AddFile("Audio/hollow.wav", FlacClaiming(28'000'000));
  const std::int64_t before = ResidentBytes();
  Service<Audio>().Play("Audio/hollow");
  RunFrames(3);
  // 16 MiB leaves room for unrelated growth, yet is far below the 56 MB that the header asks for.
  EXPECT_LT(ResidentBytes() - before, std::int64_t{16} << 20);
}

}  // namespace
}  // namespace engine
