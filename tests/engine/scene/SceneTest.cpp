/*
 * Pins down the life of nodes and components: the order of callbacks, what ends with a destroyed
 * or inactive node, how routines fail, and how transforms and tweens behave. Witness writes its
 * callbacks into a Diary that is shared as a service, and Read() takes the text and empties it, so
 * each reading covers what happened since the last. Timings rest on frames of a sixtieth of a
 * second: 0.05 seconds are 3 frames and 0.1 are 6.
 */
#include "engine/scene/Scene.h"

#include "engine/base/GameClock.h"
#include "engine/scene/Fields.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Diary {
  std::string text;
};

/// Writes each of its callbacks into the diary.
class Witness final : public Component {
 public:
  void DeclareFields(Fields& fields) override { fields.Add("partner", partner); }

  void Note(std::string_view what) { Service<Diary>().text += fmt::format("{}:{} ", node().Name(), what); }

  // Waits before it counts, so n counts take n full waits and nothing is counted at the start.
  Routine Count(int times) {
    for (int i = 0; i < times; ++i) {
      co_await Wait::Seconds(0.05F);
      ++counted;
    }
  }

  Routine CountTwiceThenFail() {
    co_await Count(1);
    co_await Count(1);
    // The exception from Fail() comes out of this co_await, so the line after it is not reached
    // and `counted` stays at 2.
    co_await Fail();
    counted = -1;
  }

  Ref<Witness> partner;
  Callback eachFrame;
  int counted = 0;

 private:
  static Routine Fail() {
    // Waiting first makes the failure happen in a later frame, inside the routine's resumption and
    // not in the call that started it.
    co_await Wait::NextFrame();
    throw std::runtime_error("deep failure");
  }

  // The plus sign tells whether references from the JSON were already bound when the component
  // woke.
  void OnWake() override { Note(partner ? "wake+" : "wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnStep() override { Note("step"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFrame() override {
    // Noted before the callback runs, so "frame" comes ahead of whatever the callback writes.
    Note("frame");
    if (eachFrame) eachFrame();
  }
};

const ComponentClass<Witness> kClass("Witness");

class SceneLife : public EngineTest {
 protected:
  static std::string Read() { return std::exchange(Service<Diary>().text, {}); }
  static Witness& Make(std::string_view name, Node* parent = nullptr) {
    return Node::Create(name, parent).Add<Witness>();
  }
};

TEST_F(SceneLife, CallbacksComeInTheirPromisedOrder) {
  Node& a = Build(R"({"name": "a", "components": {"Witness": {"partner": "@b"}}, "children": [
                        {"name": "b", "components": {"Witness": {}}},
                        {"name": "c", "active": false, "components": {"Witness": {}}}]})");
  // Both wake before either is enabled, and "a" already sees its partner although "b" is its
  // child. The inactive "c" does not wake.
  EXPECT_EQ(Read(), "a:wake+ b:wake a:enable b:enable ");
  RunFrames();
  EXPECT_EQ(Read(), "a:start b:start a:step b:step a:frame b:frame a:late b:late ");
  a.SetActive(false);
  RunFrames();
  a.SetActive(true);
  // No callback ran in the frame spent inactive, and "start" does not come a second time.
  EXPECT_EQ(Read(), "a:disable b:disable a:enable b:enable ");
  a.At("b").Require<Witness>().SetEnabled(false);
  a.Destroy();
  RunFrames();
  // Destroy() waits for the end of the frame: "a" still gets a whole frame first. "b" was disabled
  // by hand, so it is destroyed without a second "disable", and "c", which never woke, writes
  // nothing.
  EXPECT_EQ(Read(), "b:disable a:step a:frame a:late a:disable a:destroy b:destroy ");
}

TEST_F(SceneLife, ANodeThatDestroysItselfLeavesNothingBehind) {
  const Ref<Witness> doomed = Make("doomed");
  const Ref<Node> rescued = Node::Create("rescued", &doomed->node());
  Signal<> signal;
  // Signal, timer and task all belong to the doomed component. The tween is different: its owner
  // is the rescued node, which lives on, and only its target is destroyed.
  signal.Add({doomed.Get(), [&] { doomed->Note("signal"); }});
  doomed->After(0.05F, [&] { doomed->Note("timer"); });
  const RoutineId task = doomed->StartTask(doomed->Count(100));
  Tween().Move(*rescued, doomed->node(), kUp, 1).OnComplete([] { FAIL(); });
  doomed->eachFrame = [&] {
    // The node is still usable after this call, so the child can be moved out and a note written
    // before the frame ends.
    doomed->node().Destroy();
    rescued->SetParent(nullptr);
    doomed->Note("finished");
  };

  RunFrames();
  EXPECT_TRUE(Read().ends_with("doomed:finished doomed:late doomed:disable doomed:destroy "));
  EXPECT_FALSE(doomed);
  EXPECT_TRUE(rescued);
  EXPECT_FALSE(Routines().IsRunning(task));
  signal.Emit();
  // Longer than the timer's 0.05 seconds and the tween's whole second, so anything left over would
  // have shown itself.
  RunFor(1.2F);
  EXPECT_EQ(Read(), "");
  EXPECT_EQ(LiveTweenCount(), 0);
}

TEST_F(SceneLife, AnExceptionIsAFaultAndTheFrameGoesOn) {
  // Following an empty Ref throws.
  Make("thrower").eachFrame = [] { Ref<Node>()->Name(); };
  Make("next");
  RunFrames();
  EXPECT_NE(Read().find("next:frame"), std::string::npos);
  expectedFaults = 1;
}

TEST_F(SceneLife, DeactivationEndsRoutinesButNotTasksOrTweens) {
  Witness& routine = Make("routine");
  Witness& task = Make("task", &routine.node());
  routine.StartRoutine(routine.Count(4));
  task.StartTask(task.Count(4));
  Tween().Move(task, task.node(), kUp, 0.2F);
  RunFrames(3);
  routine.node().SetActive(false);
  RunFrames(3);
  routine.node().SetActive(true);
  RunFrames(6);
  // Three frames bring each to 1. The routine then ends for good and does not resume when its node
  // is active again. The task's node, a child, was inactive too, yet the task runs through all 12
  // frames, or 0.2 seconds, and reaches 4.
  EXPECT_EQ(routine.counted, 1);
  EXPECT_EQ(task.counted, 4);
  EXPECT_EQ(task.node().Position(), kUp);
}

TEST_F(SceneLife, RoutinesAwaitEachOtherAndPassFailuresUp) {
  Witness& witness = Make("w");
  const RoutineId id = witness.StartRoutine(witness.CountTwiceThenFail());
  RunFor(0.5F);
  EXPECT_EQ(witness.counted, 2);
  EXPECT_FALSE(Routines().IsRunning(id));
  // The failure passes through two routines but is logged once.
  EXPECT_EQ(log.Count("deep failure"), 1);
  expectedFaults = 1;
}

TEST_F(SceneLife, TransformsFollowAndSurviveTheirParents) {
  Node& parent = Build(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                           "children": [{"name": "child", "position": [0, 0, 1]}]})");
  Node& child = parent.At("child");
  // The parent's turn points the child's forward axis along x and its scale doubles the offset: 1
  // + 2 = 3. Once the parent is at (0, 1, 0), the same offset gives (2, 1, 0), and leaving the
  // parent keeps that place, direction and size.
  EXPECT_LT(Distance(child.Position(), {3, 0, 0}), 1e-5F);

  const auto version = child.TransformVersion();
  parent.SetPosition(kUp);
  EXPECT_NE(child.TransformVersion(), version);
  child.SetParent(nullptr);
  EXPECT_LT(Distance(child.Position(), {2, 1, 0}), 1e-5F);
  EXPECT_LT(Distance(child.Forward() * child.Scale(), {2, 0, 0}), 1e-5F);
  // A node below itself would make a loop of parents.
  EXPECT_THROW(parent.SetParent(&Node::Create("inner", &parent)), std::logic_error);
}

TEST_F(SceneLife, TweensLandOnTimeAndMayChangeEachOther) {
  const Object owner;
  std::string calls;
  TweenId second = kNoTween;
  const TweenId first = Tween().Delay(owner, 0.1F, [&] {
    calls += 'a';
    Tween().Cancel(second);
    // These are overdue from the start, yet must wait for the next frame. Adding a hundred from
    // inside a running callback also makes the store of tweens grow while it is in use.
    for (int i = 0; i < 100; ++i) Tween().Delay(owner, -1, [&, i] { calls += i == 0 ? "c" : ""; });
  });
  second = Tween().Delay(owner, 0.1F, [&] { calls += 'b'; });
  RunFrames(5);
  EXPECT_EQ(calls, "");
  RunFrames();
  EXPECT_EQ(calls, "a");
  // This tween has already finished; its old id must not cancel one of the new delays. The first
  // of them is the one that leaves a mark.
  Tween().Cancel(first);
  RunFrames();
  EXPECT_EQ(calls, "ac");
}

TEST_F(SceneLife, EachTweenChannelHasItsOwnEaseAndCancelsItsOwn) {
  Node& node = Node::Create("n");
  Tween().MoveLocalY(node, node, 1, 1);
  PanelTween().MoveLocalZ(node, node, 1, 1);
  RunFrames(30);
  // Halfway through, the linear channel is at 0.5 and the panel channel at 1 - 0.5 * 0.5 = 0.75.
  // CancelOn() then stops y where it is, while z goes on to 1.
  EXPECT_LT(Distance(node.Position(), {0, 0.5F, 0.75F}), 1e-4F);
  Tween().CancelOn(node);
  RunFrames(30);
  EXPECT_LT(Distance(node.Position(), {0, 0.5F, 1}), 1e-4F);

  node.SetLocalEuler({0, 0, 10});
  Tween().RotateLocal(node, node, {0, 0, -1090}, 1);
  RunFrames(15);
  // -1090 is the same angle as -10, so the turn from 10 is 20 degrees back, not 1100. After a
  // quarter of the second it has done 5 of them.
  EXPECT_NEAR(node.LocalEuler().z, 5, 1e-2F) << "the shortest way round";
}

}  // namespace
}  // namespace engine
