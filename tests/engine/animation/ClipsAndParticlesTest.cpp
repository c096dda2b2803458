/*
 * Plays clips on a small figure and runs particle effects, advancing the engine by set times and
 * comparing positions, events and lifetimes with values worked out by hand. The clip tests share
 * one figure, built from JSON, whose lid, bones and sockets show the pose. The particle test also
 * makes sure that effects draw nothing from the shared random stream.
 */
#include <gmock/gmock.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/base/Random.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Listener final : public Component {
 public:
  void OnClipEvent(std::string_view name, int value) override {
    heard.push_back(std::string(name) + std::to_string(value));
    // Switches the node off from within the player's own event call, so the player has to cope
    // with being stopped halfway through a clip.
    if (name == "hide") node().SetActive(false);
  }

  std::vector<std::string> heard;
};

class ClipTest : public EngineTest {
 protected:
  // The lid rests at height 1 and clips add to that, so "high" holds it at 5. Only armL is
  // declared; its mirror flag supplies the armR that the right hand rides on. The variant
  // "_raised" of "flap" is played as "flap_raised".
  Node& figure = Build(R"({
    "components": {
      "MeshRenderer": {"mesh": {"shape": "box", "bones": [
        {"name": "body"}, {"name": "armL", "parent": "body", "pivot": [-1, 1, 0], "mirror": true}]}},
      "ClipPlayer": {"clips": {
        "clips": {
          "low": {"wrap": "loop", "length": 0.5, "events": [[0, "step", 1], [0.5, "step", 2]]},
          "high": {"wrap": "loop", "tracks": {"lid": {"position": [0, 4, 0]}}},
          "open": {"length": 2, "tracks": {"lid": {"position": [[0, 0], [1, [0, 2, 0], "linear"]]}}},
          "vanish": {"events": [[0.1, "hide"], [0.5, "never"]]},
          "flap": {"wrap": "loop", "tracks": {"armL": {"rotation": {"wave": [0, 0, -90]}, "mirror": 0.5}}}},
        "variants": {"_raised": {"of": ["flap"], "tracks": {"body": {"position": [0, 10, 0]}}}}}}},
    "children": [
      {"name": "lid", "position": [0, 1, 0]},
      {"name": "handL", "position": [-1, 0, 0], "components": {"BoneSocket": {"bone": "armL"}}},
      {"name": "handR", "position": [1, 0, 0], "components": {"BoneSocket": {"bone": "armR"}}}]})");
  ClipPlayer& player = figure.Require<ClipPlayer>();

  float Lid() { return figure.At("lid").LocalPosition().y; }
};

// Halfway through the fade the lid is midway between 1 and 5, at 3. Turning back starts from the
// weights reached, so a quarter of a second later "high" still has a quarter, 1 + 4 · 0.25 = 2.
// The clip being faded out no longer counts as playing.
TEST_F(ClipTest, ACrossFadeBlendsAndCanBeTurnedBackHalfWay) {
  player.Play("low");
  player.CrossFade("high", 1);
  RunFor(0.5F);
  EXPECT_NEAR(Lid(), 3, 0.1F);
  EXPECT_FALSE(player.IsPlaying("low"));
  player.CrossFade("low", 1);
  RunFor(0.25F);
  EXPECT_NEAR(Lid(), 2, 0.1F);
  RunFor(0.5F);
  EXPECT_EQ(Lid(), 1);
}

TEST_F(ClipTest, AClipRunsAtItsSpeedHoldsItsLastPoseAndStartsOver) {
  player.Find("open")->speed = 2;
  player.Play("open");
  RunFor(0.5F);
  // Playing a clip that is still running does not restart it. Key times are fractions of the
  // length: half a second at double speed is half of the 2 seconds, so the lid is 1 up, at 2.
  player.Play("open");
  RunFrames();
  EXPECT_NEAR(Lid(), 2, 0.1F);
  RunFor(1);
  EXPECT_FALSE(player.IsPlaying("open"));
  EXPECT_EQ(Lid(), 3);

  player.Play("open");
  // Sample applies the pose at once, without waiting for a frame. Once the clip has ended, Play
  // does start over, so the lid is back at 1.
  player.Sample();
  EXPECT_EQ(Lid(), 1);
  player.Find("open")->SetNormalizedTime(0.25F);
  player.Sample();
  player.Stop();
  RunFor(0.5F);
  EXPECT_FLOAT_EQ(Lid(), 1.5F);

  // The missing clip is reported as a fault, which the fixture has to be told to expect.
  expectedFaults = 1;
  EXPECT_FALSE(player.Play("missing"));
}

TEST_F(ClipTest, EventsComeOnceEachRoundAndMaySwitchThePlayerOff) {
  const auto& heard = figure.Add<Listener>().heard;
  player.Play("low");
  // Event times are fractions as well. In a loop of 0.5 seconds the steps come at 0, 0.25, 0.5 and
  // 0.75, which makes four within 0.9.
  RunFor(0.9F);
  player.Play("vanish");
  RunFor(1);
  EXPECT_THAT(heard, testing::ElementsAre("step1", "step2", "step1", "step2", "hide0"));
}

TEST_F(ClipTest, SocketsRideOnMirroredBonesOfADerivedClip) {
  player.Play("flap_raised");
  // By now the left arm has turned by -90 degrees. Its pivot is raised to (-1, 11), and the hand
  // that hung one below it has swung to one beside it, at (-2, 11).
  RunFrames(15);
  // The left arm is out to the left; the right one, half a cycle behind, is across the body.
  EXPECT_LT(Distance(figure.At("handL").Position(), Vec3(-2, 11, 0)), 0.01F);
  EXPECT_LT(Distance(figure.At("handR").Position(), Vec3(0, 11, 0)), 0.01F);
}

using ParticleTest = EngineTest;

TEST_F(ParticleTest, AnEmitterLivesUntilItsLastParticleDiesAndLeavesTheGamesChanceAlone) {
  struct Case {
    std::string_view fields;
    float life;
  };
  // A copy taken before any effect exists. If an emitter drew from the shared stream, the two
  // would disagree at the end.
  RandomStream untouched = Random();
  // The expected life is delay plus duration plus the lifetime of the last particle: 0.1 + 0.4 +
  // 0.5 = 1 for the steady emitter, while a burst has no duration.
  for (const Case& each : {Case{R"("burst": 5)", 0.5F}, Case{R"("burst": 5, "delay": 0.3)", 0.8F},
                           Case{R"("rate": 100, "duration": 0.4, "delay": 0.1)", 1}}) {
    SCOPED_TRACE(each.fields);
    Node& effect = Build(
        fmt::format(R"({{"components": {{"ParticleEmitter": {{"mesh": {{"shape": "box"}}, "lifetime": 0.5, {}}}}}}})",
                    each.fields));
    // The second round shows that switching the node off and on starts the effect anew, delay
    // included.
    for (int use = 0; use < 2; ++use) {
      RunFor(each.life - 0.05F);
      EXPECT_TRUE(effect.Require<ParticleEmitter>().IsAlive());
      RunFor(0.1F);
      EXPECT_FALSE(effect.Require<ParticleEmitter>().IsAlive());
      effect.SetActive(false);
      effect.SetActive(true);
    }
  }
  EXPECT_EQ(Random().Next(), untouched.Next());
}

}  // namespace
}  // namespace engine
