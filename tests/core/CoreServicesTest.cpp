/*
 * Checks event dispatch, managed routines, tween helpers and effect lengths by running simulated
 * time and comparing what the callbacks left behind. The fixture's owner and its calls counter
 * serve as the trace, so expected values show which callbacks ran, how often and, for events, in
 * what order.
 */
#include "core/events/EventDispatcher.h"
#include "core/extensions/TransformExtensionOrigin.h"
#include "core/extensions/TweenExt.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/base/WallClock.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// Each handler appends its own mark. A also removes B while the event is being dispatched, which
// tests a change to the list during a round.
struct Listener : Object {
  void A() {
    calls += 'a';
    EventDispatcher::Singleton().RemoveListener(EventID::GameOver, {this, &Listener::B});
  }
  void B() { calls += 'b'; }
  void C(int /*evtId*/, const Payload& para) { calls += std::to_string(std::any_cast<int>(para)); }

  std::string calls;
};

class CoreServices : public engine::EngineTest {
 protected:
  Listener owner;
  int calls = 0;
};

TEST_F(CoreServices, EventsReachEachSubscriberOnceInOrder) {
  EventDispatcher& events = EventDispatcher::Singleton();
  events.AddListenerOnce(EventID::GameOver, {&owner, [this] { owner.calls += '!'; }});
  events.AddListener(EventID::GameOver, {&owner, &Listener::C});
  events.AddListener(EventID::GameOver, {&owner, &Listener::A});
  events.AddListener(EventID::GameOver, {&owner, &Listener::A});
  events.AddListener(EventID::GameOver, {&owner, &Listener::B});
  events.RenewListener(EventID::GameOver, {&owner, &Listener::C});
  events.DispatchEvent(EventID::GameOver, 1);
  events.DispatchEvent(EventID::GameOver, 2);
  // Renewing moves C behind B, and the second A is refused with a log line. The first dispatch
  // gives a, b, 1 and !, since B's removal does not affect the round under way; the second gives a
  // and 2, with B and the one-time listener gone.
  EXPECT_EQ(owner.calls, "ab1!a2");
  EXPECT_EQ(log.Count("多次添加事件:420"), 1);
}

TEST_F(CoreServices, ManagedRoutinesPauseResumeAndEndById) {
  CoroutineManager& host = CoroutineManager::Singleton();
  // The amounts 1, 10 and 100 make the sum tell which routines ran: 100 at once for the negative
  // delay, 101 after the resume, and 10 never.
  const CoroutineId paused = host.DelayedCall(owner, 0.1F, [this] { calls += 1; });
  const CoroutineId removed = host.DelayedCall(owner, 0.1F, [this] { calls += 10; });
  host.DelayedCall(owner, -1, [this] { calls += 100; });
  EXPECT_EQ(calls, 100);
  EXPECT_EQ(paused, (1LL << 56) + 100);
  host.PauseCoroutine(paused);
  host.RemoveCoroutine(removed);
  RunFor(0.5F);
  EXPECT_EQ(calls, 100);
  host.ResumeCoroutine(paused);
  RunFrames();
  EXPECT_EQ(calls, 101);
  host.PauseCoroutine(paused);
  EXPECT_EQ(log.Count("is not exist!"), 1);
}

TEST_F(CoreServices, ALongDelayWaitsForTheWallClockHoweverFastTheGameRuns) {
  TweenExt::delayedCall(owner, nullptr, 12, [this] { ++calls; });
  // If the delay followed game time, 11.5 seconds at fourfold speed would count as 46 and it would
  // have fired long before the check.
  Time().SetScale(4);
  RunFor(11.5F);
  EXPECT_EQ(calls, 0);
  RunFor(3);
  EXPECT_EQ(calls, 1);

  TweenExt::delayedCall(owner, nullptr, 600, [this] { ++calls; });
  // Moving the wall clock on by 600 seconds is enough to end a delay of that length.
  Service<engine::WallClock>().Shift(600);
  RunFor(1);
  EXPECT_EQ(calls, 2);
}

TEST_F(CoreServices, AThrottledValueReportsItsFirstAndLastUpdate) {
  std::vector<float> values;
  TweenExt::Value(owner, 0, 1, 1, 0.25F, [&](float value) { values.push_back(value); });
  RunFor(1.1F);
  ASSERT_EQ(values.size(), 5);
  // The value climbs by one per second, so after the first step it equals the step's length. The
  // throttle lets five reports through, and the last must be exactly 1.
  EXPECT_FLOAT_EQ(values.front(), kFixedStep);
  EXPECT_EQ(values.back(), 1);
}

TEST_F(CoreServices, LoopsAndFrameWaitsCallAsOftenAsAsked) {
  // The callback returns true while more calls are wanted: left goes from 3 to 2, 1 and 0, and the
  // third call ends the loop. The first call comes before any frame has run.
  TweenExt::LoopCall(
      owner, owner, 0.1F, [this, left = 3]() mutable { return ++calls, --left > 0; }, true);
  EXPECT_EQ(calls, 1);
  RunFor(1);
  EXPECT_EQ(calls, 3);

  TweenExt::WaitForFrameCall(owner, 2, [this] { calls = 0; });
  RunFrames();
  EXPECT_EQ(calls, 3);
  RunFrames();
  EXPECT_EQ(calls, 0);
}

TEST_F(CoreServices, ABodyMoveCompletesOnceWhenItsNodeGoes) {
  Node& body = Node::Create("body");
  TweenExt::MoveBody(
      owner, body, 1, [](float /*share*/) {}, nullptr, [this] { ++calls; }, Ease::Linear);
  // The node goes a fifth of the way into the move. Completion must be reported then, and not
  // again when the full second is over.
  body.DestroyAfter(0.2F);
  RunFor(0.3F);
  EXPECT_EQ(calls, 1);
  RunFor(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(CoreServices, AnEffectLastsAsLongAsItsLongestEmitter) {
  Node& effect = Build(R"({
    "components": {"ParticleEmitter": {"mesh": "Meshes/Star", "delay": 1, "duration": 2, "rate": 5}},
    "children": [{"name": "endless", "components": {"ParticleEmitter": {"mesh": "Meshes/Star", "loop": true}}}]})");
  EXPECT_EQ(TransformExtensionOrigin::ParticleSystemLength(effect), -1);
  // A looping emitter makes the length endless, reported as -1. Once it no longer emits it is left
  // out, and the parent's delay of 1 plus duration of 2 gives 3.
  effect.At("endless").Require<engine::ParticleEmitter>().emits = false;
  EXPECT_EQ(TransformExtensionOrigin::ParticleSystemLength(effect), 3);
}

}  // namespace
}  // namespace game
