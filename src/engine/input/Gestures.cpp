/*
 * Recognises gestures from the touches of each frame. RunFrame passes those marked as accepted to
 * every enabled recogniser. The finger detectors report single touches as they begin or end. The
 * others share GroupRecognizer, which gathers the required fingers, tracks their middle, and calls
 * Follow while they stay down and Finish when one lifts or an extra one breaks up an exclusive
 * group. Those two decide when to Report.
 */
#include "engine/input/Gestures.h"

#include "engine/base/GameClock.h"
#include "engine/host/Screen.h"
#include "engine/input/ScreenRaycaster.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {

const ComponentClass<FingerDownDetector> kFingerDownClass("FingerDownDetector");
const ComponentClass<FingerUpDetector> kFingerUpClass("FingerUpDetector");
const ComponentClass<DragRecognizer> kDragClass("DragRecognizer");
const ComponentClass<PinchRecognizer> kPinchClass("PinchRecognizer");
const ComponentClass<TapRecognizer> kTapClass("TapRecognizer");
const ComponentClass<LongPressRecognizer> kLongPressClass("LongPressRecognizer");

// The span must not be empty, since its size is the divisor.
Vec2 Middle(std::span<const Touch> touches, Vec2 Touch::*point) {
  Vec2 sum;
  for (const Touch& touch : touches) sum += touch.*point;
  return sum / static_cast<float>(touches.size());
}

bool AnyEnded(std::span<const Touch> touches) {
  return std::any_of(touches.begin(), touches.end(), [](const Touch& touch) { return touch.ended; });
}

}  // namespace

void Gestures::SetTouchFilter(const Object& owner, TouchFilter filter) {
  filterOwner = owner;
  touchFilter = std::move(filter);
}

bool Gestures::Accepts(const Touch& touch) const {
  bool accepts = true;
  if (filterOwner) Guarded([&] { accepts = touchFilter(touch.finger, touch.position); });
  return accepts;
}

void Gestures::RunFrame(std::span<const Touch> touches) {
  accepted.clear();
  for (const Touch& touch : touches) {
    if (touch.accepted) accepted.push_back(touch);
  }
  recognizers.Emit(accepted);
}

void Recognizer::OnEnable() { Service<Gestures>().recognizers.Add({this, &Recognizer::Recognize}); }

void Recognizer::OnDisable() { Service<Gestures>().recognizers.RemoveOwnedBy(*this); }

Gesture Recognizer::Begin(std::span<const Touch> touches) const {
  Gesture gesture{.finger = touches.front().finger,
                  .startPosition = Middle(touches, &Touch::start),
                  .position = Middle(touches, &Touch::position)};
  // Picks where the touches landed, so even FingerUpDetector reports what lies under the start of
  // the touch, not where it lifted.
  if (const auto* raycaster = node().Get<ScreenRaycaster>()) gesture.picked = raycaster->Pick(gesture.startPosition);
  return gesture;
}

void FingerDownDetector::Recognize(std::span<const Touch> touches) {
  for (const Touch& touch : touches) {
    if (touch.began) recognized.Emit(Begin({&touch, 1}));
  }
}

void FingerUpDetector::Recognize(std::span<const Touch> touches) {
  for (const Touch& touch : touches) {
    if (touch.ended) recognized.Emit(Begin({&touch, 1}));
  }
}

void GroupRecognizer::DeclareFields(Fields& fields) {
  fields.Add("requiredFingers", requiredFingers);
  fields.Add("exclusive", exclusive);
  fields.Add("moveTolerance", moveTolerance);
  fields.Add("distanceUnit", distanceUnit);
}

void GroupRecognizer::Recognize(std::span<const Touch> touches) {
  // A group gathered now goes straight on, so its first frame is handled too, with a delta of
  // zero.
  if (group.empty() && !Gather(touches)) return;

  for (Touch& member : group) {
    const auto now = std::find_if(touches.begin(), touches.end(), [&](const Touch& touch) {
      // A finger's number may be used again, so the start time tells a new touch from the gathered
      // one.
      return touch.finger == member.finger && touch.startTime == member.startTime;
    });
    // A finger can only be missing if it lifted while this recogniser was switched off.
    member = now == touches.end() ? Touch{.position = member.position, .ended = true} : *now;
  }
  const Vec2 position = Middle(group, &Touch::position);
  gesture.delta = position - gesture.position;
  gesture.position = position;
  // Stays set once the group has strayed, so coming back to the start does not make a tap of it.
  wandered = wandered || Exceeds(Distance(position, gesture.startPosition));

  const bool lifted = AnyEnded(group);
  if (lifted || (exclusive && touches.size() > group.size())) {
    // Finish runs with the group already empty, and works from the gesture and the saved times.
    group.clear();
    Finish(lifted);
  } else {
    Follow(group);
  }
}

bool GroupRecognizer::Gather(std::span<const Touch> touches) {
  // Zero or less counts as one finger, so a gathered group is never empty.
  const auto count = static_cast<std::size_t>(std::max(requiredFingers, 1));
  if (touches.size() < count || (exclusive && touches.size() > count)) return false;
  // The group forms only in the frame when the last touch listed begins. With two required and
  // three down, a recogniser that is not exclusive takes the last two.
  const std::span<const Touch> newest = touches.last(count);
  if (!newest.back().began || AnyEnded(newest)) return false;

  group.assign(newest.begin(), newest.end());
  gesture = Begin(group);
  startTime = Time().Realtime();
  wandered = false;
  hasFired = false;
  return true;
}

bool GroupRecognizer::Exceeds(float pixels) const {
  // At 96 dpi, a tolerance of 0.5 centimetres is 0.5 * 37.8, about 19 pixels.
  return pixels > moveTolerance * (distanceUnit == DistanceUnit::Pixels ? 1 : TheScreen().pixelsPerCentimetre);
}

float GroupRecognizer::SecondsHeld() const { return static_cast<float>(Time().Realtime() - startTime); }

void GroupRecognizer::Report(GesturePhase phase) {
  hasFired = true;
  gesture.phase = phase;
  recognized.Emit(gesture);
}

void DragRecognizer::Follow(std::span<const Touch> /*group*/) {
  // The phase is chosen before Report sets hasFired, so the first is Started and the later ones
  // Updated, even in frames without movement.
  if (HasWandered()) Report(hasFired ? GesturePhase::Updated : GesturePhase::Started);
}

void DragRecognizer::Finish(bool /*lifted*/) {
  if (hasFired) Report(GesturePhase::Ended);
}

void PinchRecognizer::Follow(std::span<const Touch> group) {
  const float gap = Distance(group.front().position, group.back().position);
  // The first gap serves as the previous one too, so the first spread is 0. Moving from 200 to 230
  // pixels apart gives a spread of 30, and starts the pinch if the tolerance is below 30.
  if (group.back().began) startGap = gesture.gap = gap;
  gesture.spread = gap - gesture.gap;
  gesture.gap = gap;
  if (!hasFired && Exceeds(std::abs(gap - startGap))) {
    Report(GesturePhase::Started);
  } else if (hasFired && gesture.spread != 0) {
    Report(GesturePhase::Updated);
  }
}

void PinchRecognizer::Finish(bool /*lifted*/) {
  if (hasFired) Report(GesturePhase::Ended);
}

void TapRecognizer::DeclareFields(Fields& fields) {
  GroupRecognizer::DeclareFields(fields);
  fields.Add("requiredTaps", requiredTaps);
  fields.Add("maxDuration", maxDuration);
  fields.Add("maxDelayBetweenTaps", maxDelayBetweenTaps);
}

void TapRecognizer::Finish(bool lifted) {
  const bool isTap = lifted && !HasWandered() && (maxDuration <= 0 || SecondsHeld() <= maxDuration);
  // The delay runs from the end of one tap to the end of the next. With two required, the first
  // leaves taps at 1 and a timely second reports; a late one counts as a first again.
  if (!isTap || Time().Realtime() - lastTapTime > maxDelayBetweenTaps) taps = 0;
  if (!isTap) return;
  lastTapTime = Time().Realtime();
  if (++taps < requiredTaps) return;
  taps = 0;
  Report(GesturePhase::Ended);
}

void LongPressRecognizer::DeclareFields(Fields& fields) {
  GroupRecognizer::DeclareFields(fields);
  fields.Add("duration", duration);
}

void LongPressRecognizer::Follow(std::span<const Touch> /*group*/) {
  // Fires while the fingers are still down, and once for each group, as only Gather clears
  // hasFired.
  if (!hasFired && !HasWandered() && SecondsHeld() >= duration) Report(GesturePhase::Ended);
}

}  // namespace engine
