/*
 * Checks how models and effects are handed out, parked for reuse and destroyed by the ResHelper
 * functions. A released node is switched off, marked in its InstanceAssetRefHolder and kept in a
 * pool under its template's name, and the next request for that template takes it back. Effects
 * also end by a timer or by components in their template, so the tests run simulated time and look
 * at whether the node is parked, destroyed or still active.
 */
#include <gmock/gmock.h>

#include "core/Basics.h"
#include "resources/pools/InstanceAssetRefHolder.h"
#include "resources/pools/InstanceNodeCache.h"
#include "resources/pools/ResHelper.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using namespace ResHelper;
using testing::HasSubstr;

class Pools : public engine::EngineTest {
 protected:
  Pools() {
    AddFile("Models/test/Crate.json", R"({"scale": 3})");
    AddFile("Models/Effect/test.json", "{}");
    Init();
  }

  /// An effect whose particles last half a second, with more in its emitter and among its components.
  void AddSparks(const std::string& name, const std::string& emitter, const std::string& components = "") {
    // Both extra texts are spliced in as they are, the first inside the emitter's braces and the
    // second after them, so a text that is not empty has to begin with a comma. A plain burst is
    // over after 0.1 s of emission and 0.5 s of particle life, at 0.6 s.
    AddFile(
        "Models/Effect/" + name + ".json",
        R"({"components": {"ParticleEmitter": {"mesh": {"shape": "sphere"}, "burst": 3, "duration": 0.1, "lifetime": 0.5)" +
            emitter + "}" + components + "}}");
  }

  // Tells a parked node from a destroyed one, for which the Ref is empty and the result is false.
  static bool IsParked(const Ref<Node>& node) {
    return node && !node->IsActive() && node->Require<InstanceAssetRefHolder>().isDestroy;
  }

  const Object caller;
};

TEST_F(Pools, RecycleTheNewestInstanceWhateverTheCaseOfItsName) {
  Node* first = CreateModel("test/Crate", kZero);
  Ref<Node> second = CreateModel("test/Crate", kZero);
  Node* const newest = second.Get();
  DestroyNodeNoRef(first);
  // Releasing the same node twice must not park it twice. If it did, the count below would be 3,
  // and two later requests could receive one node.
  DestroyNodeNoRef(first);
  // Unlike DestroyNodeNoRef(), this also empties the caller's Ref, although the node lives on in
  // the pool.
  DestroyNode(second);
  EXPECT_FALSE(second);
  EXPECT_TRUE(IsParked(first));
  EXPECT_EQ(newest->Position(), Vec3(50000));
  EXPECT_EQ(modelPools().GetCurCount("Models/test/Crate"), 2);

  Node& parent = Build(R"({"position": [10, 0, 0], "rotation": [0, 90, 0]})");
  ASSERT_EQ(CreateModel("TEST/crate", {0, 0, 1}, &parent), newest);
  EXPECT_TRUE(newest->IsActive());
  EXPECT_FALSE(newest->Require<InstanceAssetRefHolder>().isDestroy);
  // The parent's quarter turn about y takes the local (0, 0, 1) to (1, 0, 0), so the crate stands
  // at x = 11. Its forward points the same way and leads to 12.
  EXPECT_LT(Distance(newest->Position() + newest->Forward(), Vec3(12, 0, 0)), 1e-4F);
  EXPECT_EQ(newest->LocalScale(), kOne);
}

TEST_F(Pools, DestroyWhatTheyCannotKeepAndSkipWhatWasDestroyed) {
  // One more than the pool's limit of 400, so the crate released last, crates[400], is destroyed.
  std::vector<Ref<Node>> crates(401);
  for (Ref<Node>& crate : crates) crate = CreateModel("test/Crate", kZero);
  for (const Ref<Node>& crate : crates) DestroyNodeNoRef(crate.Get());
  const Ref<Node> stranger = Node::Create("stranger");
  DestroyNodeNoRef(stranger.Get());
  // The newest parked crate is destroyed behind the pool's back. Requests must pass over its dead
  // entry, and the last check gets crates[398], the next one down.
  crates[399]->Destroy();
  const Ref<Node> fresh = CreateModel("test/Crate", kZero);
  RunFrames();

  EXPECT_EQ(log.Count("destroy item;Crate cache list count:400 max:400"), 1);
  EXPECT_FALSE(crates[400]);
  EXPECT_FALSE(stranger);
  EXPECT_TRUE(fresh);
  EXPECT_EQ(CreateModel("test/Crate", kZero), crates[398].Get());
}

TEST_F(Pools, NameTheTemplateThatIsMissingOrDamaged) {
  AddFile("Models/test/Broken.json", R"({"components": {"NoSuchClass": {}}})");
  EXPECT_EQ(CreateModel("test/Broken", kZero), nullptr);
  EXPECT_THAT(log.lines.back().text, testing::AllOf(HasSubstr("Models/test/Broken.json"), HasSubstr("NoSuchClass")));
  EXPECT_EQ(PlayEft("nothing", kZero), nullptr);
  EXPECT_EQ(log.Count("Assets/Art/Res/Models/Effect/nothing.json"), 1);
  EXPECT_EQ(InstantiateResourcesModel("nothing"), nullptr);
  EXPECT_EQ(log.Count("load res error:nothing"), 1);
  // One fault for the damaged template and one for each of the two that do not exist.
  expectedFaults = 3;
}

TEST_F(Pools, AnEffectsTimerEndsOnlyItsOwnUse) {
  for (const bool isCache : {true, false}) {
    const Ref<Node> effect = PlayEft("test", kZero, nullptr, true, 1, isCache);
    RunFor(0.5F);
    DestroyNodeNoRef(effect.Get());
    // The first use had a timer of 1 s and was released at 0.5 s. Were that timer still running,
    // it would end this second use after half a second, but the node must last past 1.9 s and be
    // gone by 2.1 s.
    ASSERT_EQ(PlayEft("test", kZero, nullptr, true, 2, isCache), effect.Get());
    RunFor(1.9F);
    ASSERT_TRUE(effect && effect->IsActive());
    RunFor(0.2F);
    // A cached effect is parked when its time is up, and one that is not cached is destroyed.
    EXPECT_TRUE(isCache ? IsParked(effect) : !effect);
  }
}

TEST_F(Pools, EffectsEndAsTheirTemplatesSayEveryTimeTheyArePlayed) {
  AddSparks("burst", "");
  AddSparks("endless", R"(, "loop": true, "rate": 5)");
  AddSparks("timed", R"(, "loop": true)", R"(, "EffectAutoDestory": {"lifeTime": 0.5})");
  AddSparks("watched", "", R"(, "EftAotoDestroy": {"isCache": true})");
  // Every case is looked at after 0.4 s, before any ending is due, and after 0.7 s, past both the
  // 0.6 s burst and the 0.5 s lifetime. "timed" and "watched" come twice, so that the second run
  // uses the parked node and shows that its ending was rearmed.
  const std::tuple<const char*, float, bool> cases[] = {
      {"burst", kUntilPlayedOut, true},  {"burst", kUntilReleased, false}, {"endless", kUntilPlayedOut, false},
      {"timed", kUntilReleased, true},   {"timed", kUntilReleased, true},  {"watched", kUntilReleased, true},
      {"watched", kUntilReleased, true},
  };
  for (const auto& [name, liveTime, ends] : cases) {
    const Ref<Node> effect = PlayEft(name, kZero, nullptr, true, liveTime);
    RunFor(0.4F);
    EXPECT_TRUE(effect->IsActive()) << name;
    RunFor(0.3F);
    EXPECT_EQ(IsParked(effect), ends) << name;
  }
}

TEST_F(Pools, EnemiesLoadInTheBackgroundAndComeBackAtOnce) {
  std::vector<Node*> handed;
  const Handler<Node*> take{&caller, [&](Node* node) { handed.push_back(node); }};
  EXPECT_TRUE(CreateModelSync("test/Crate", nullptr, take));
  // The condition answers false, so the load still starts but its node is not handed over, and one
  // node arrives in all.
  EXPECT_TRUE(CreateModelSync(
      "test/Crate", [](std::string_view) { return false; }, take));
  EXPECT_TRUE(handed.empty());
  RunFrames(2);
  ASSERT_EQ(handed.size(), 1U);
  EXPECT_EQ(handed[0]->LocalScale(), kOne);

  DestroyNodeNoRef(handed[0]);
  // A parked crate is handed over within the call, and the result is false because nothing is left
  // to load. The condition receives the full id, with "Models/" in front.
  EXPECT_FALSE(CreateModelSync(
      "test/Crate", [](std::string_view id) { return id == "Models/test/Crate"; }, take));
  CreateModelSync("test/nobody", nullptr, take);
  RunFrames(2);
  // The recycled crate is the same node as the first, and a template that does not exist hands
  // over null.
  EXPECT_EQ(handed, (std::vector<Node*>{handed[0], handed[0], nullptr}));
  expectedFaults = 1;
}

}  // namespace
}  // namespace game
