/*
 * Feeds presses, moves, releases and keys into the input service and checks what comes out of it,
 * in which order and with what figures. The fixture puts six recognizers on one node, and each of
 * them notes its gestures in a shared list and in a map of the latest by name. Take returns the
 * list and empties it, so each check covers what happened since the one before. The map is not
 * emptied and keeps its entries for the whole test.
 */
#include <gmock/gmock.h>

#include "engine/input/Gestures.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Kind = InputEvent::Kind;

class InputTest : public EngineTest {
 protected:
  InputTest() {
    Listen<FingerDownDetector>("down");
    Listen<DragRecognizer>("drag");
    Listen<PinchRecognizer>("pinch");
    Listen<TapRecognizer>("tap");
    Listen<LongPressRecognizer>("hold");
    Listen<FingerUpDetector>("up");
  }

  template <class T>
  void Listen(const std::string& name) {
    const auto note = [this, name](const Gesture& gesture) {
      constexpr std::array kPhases{" started", " updated", " ended"};
      const bool hasPhases = std::is_same_v<T, DragRecognizer> || std::is_same_v<T, PinchRecognizer>;
      // The phase serves as an index, so the texts must stand in the order of the enum's values;
      // `at` throws for one beyond them. Only drags and pinches carry a phase in their name.
      seen.push_back(hasPhases ? name + kPhases.at(static_cast<std::size_t>(gesture.phase)) : name);
      last[name] = gesture;
    };
    node.Add<T>().recognized.Add({&node, note});
  }

  std::vector<std::string> Take() { return std::exchange(seen, {}); }

  Node& node = Node::Create("gestures");
  std::vector<std::string> seen;
  std::map<std::string, Gesture> last;
};

TEST_F(InputTest, ADragStartsBeyondTheToleranceAndUpdatesWhileHeld) {
  Press({100, 100});
  Move({104, 100});
  EXPECT_THAT(Take(), ElementsAre("down"));
  Move({130, 140});
  EXPECT_EQ(last["drag"].startPosition, Vec2(100, 100));
  // The delta is counted from the last position, (104, 100), and not from the start, which would
  // give (30, 40).
  EXPECT_EQ(last["drag"].delta, Vec2(26, 40));
  // A frame without movement still brings an update while the finger is down.
  RunFrames();
  Release({100, 100});
  EXPECT_THAT(Take(), ElementsAre("drag started", "drag updated", "drag ended", "up"));
}

TEST_F(InputTest, RestingFingersTapOrHoldByTheirTime) {
  node.Require<TapRecognizer>().maxDuration = 0.5F;
  Tap({100, 100});
  EXPECT_THAT(Take(), ElementsAre("down", "tap", "up"));
  Press({100, 100});
  // The press lasts well beyond the 0.5 s allowed for a tap, so lifting the finger gives no tap
  // after the hold.
  RunFor(2.5F);
  Release({100, 100});
  EXPECT_THAT(Take(), ElementsAre("down", "hold", "up"));
}

TEST_F(InputTest, ADoubleTapMustBeQuick) {
  node.Require<TapRecognizer>().requiredTaps = 2;
  Tap({100, 100});
  RunFor(0.5F);
  // Too late to complete the pair, this tap counts as the first of a new one, which the next tap
  // completes.
  Tap({100, 100});
  EXPECT_FALSE(last.contains("tap"));
  Tap({100, 100});
  EXPECT_TRUE(last.contains("tap"));
}

TEST_F(InputTest, ASecondFingerPinchesAndEndsOnlyAnExclusiveDrag) {
  for (const bool exclusive : {false, true}) {
    node.Require<DragRecognizer>().exclusive = exclusive;
    Press({100, 100});
    Move({200, 100});
    Press({300, 100}, 1);
    Move({350, 100}, 1);
    EXPECT_EQ(last["drag"].phase, exclusive ? GesturePhase::Ended : GesturePhase::Updated);
    EXPECT_EQ(last["pinch"].phase, GesturePhase::Started);
    // The fingers are at 200 and 350, hence 150. They were 100 apart when the second came down, so
    // the spread is the 50 gained since.
    EXPECT_EQ(last["pinch"].gap, 150);
    EXPECT_EQ(last["pinch"].spread, 50);
    Release({350, 100}, 1);
    EXPECT_EQ(last["pinch"].phase, GesturePhase::Ended);
    Release({200, 100});
  }
}

TEST_F(InputTest, ARefusedTouchIsNeverSeenEvenOnceTheFilterRelents) {
  bool isOpen = false;
  Service<Gestures>().SetTouchFilter(node, [&](int, const Vec2&) { return isOpen; });
  Press({100, 100});
  // The filter decides when the finger goes down. Opening it now does not bring back a touch
  // already refused, and only the next press is let in.
  isOpen = true;
  Move({200, 200});
  Release({200, 200});
  EXPECT_THAT(Take(), ElementsAre());
  Tap({100, 100});
  EXPECT_THAT(Take(), ElementsAre("down", "tap", "up"));
}

TEST_F(InputTest, ClicksQuickerThanAFrameAreAllSeen) {
  // All four events wait before a single frame has run, so none may overwrite another and each
  // click must give its full sequence.
  for (const Kind kind : {Kind::Press, Kind::Release, Kind::Press, Kind::Release}) TheInput().Post({kind, 0, {9, 9}});
  RunFrames(4);
  EXPECT_THAT(Take(), ElementsAre("down", "tap", "up", "down", "tap", "up"));
}

TEST_F(InputTest, LosingTheFocusLiftsTheFinger) {
  Press({100, 100});
  Move({200, 100});
  app->SetFocus(false);
  RunFrames();
  // The finger was already lifted when the focus went, so this release must not add a second "up".
  Release({200, 100});
  EXPECT_THAT(Take(), ElementsAre("down", "drag started", "drag ended", "up"));
}

TEST_F(InputTest, AKeyGoesDownForOneFrameHoweverItRepeats) {
  for (const bool isFirst : {true, false}) {
    // A second press without a release between is what a held key sends when it repeats. It must
    // leave the key held without counting as going down again.
    TheInput().Post({Kind::KeyDown, static_cast<int>(Key::X)});
    RunFrames();
    EXPECT_EQ(TheInput().Keys().WentDown(Key::X), isFirst);
    EXPECT_TRUE(TheInput().Keys().IsHeld(Key::X));
  }
}

}  // namespace
}  // namespace engine
