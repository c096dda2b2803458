#pragma once

#include <span>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace engine {

enum class GesturePhase { Started, Updated, Ended };

/// What every recogniser reports. Positions are screen points; with several fingers, their middle.
struct Gesture {
  GesturePhase phase = GesturePhase::Started;  ///< Only drags and pinches have more than one.
  int finger = 0;                              ///< The first of its fingers.
  Vec2 startPosition;
  Vec2 position;
  Vec2 delta;        ///< Pixels moved since the last frame.
  float gap = 0;     ///< Of a pinch: pixels between the two fingers.
  float spread = 0;  ///< Of a pinch: how much the gap grew since the last frame.
  Ref<Node> picked;  ///< What the gesture began on, when the recogniser's node has a `ScreenRaycaster`.
};

/// Hands each frame's touches to the recognisers that are running. A service.
class Gestures {
 public:
  using TouchFilter = Delegate<bool(int finger, const Vec2& position)>;

  /// Asked once about each new touch, for as long as `owner` lives; no recogniser sees a touch that it refuses.
  /// It replaces the filter before it.
  void SetTouchFilter(const Object& owner, TouchFilter filter);

  bool Accepts(const Touch& touch) const;
  void RunFrame(std::span<const Touch> touches);

 private:
  friend class Recognizer;

  Ref<const Object> filterOwner;
  TouchFilter touchFilter;
  std::vector<Touch> accepted;
  Signal<std::span<const Touch>> recognizers;
};

/// A component that watches the touches for one kind of gesture.
class Recognizer : public Component {
 public:
  Signal<const Gesture&> recognized;

 protected:
  /// Once a frame, with the accepted touches, oldest first.
  virtual void Recognize(std::span<const Touch> touches) = 0;

  /// A gesture that begins with these touches.
  Gesture Begin(std::span<const Touch> touches) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Reports each finger that lands.
class FingerDownDetector final : public Recognizer {
  void Recognize(std::span<const Touch> touches) override;
};

/// Reports each finger that lifts, or that the window loses.
class FingerUpDetector final : public Recognizer {
  void Recognize(std::span<const Touch> touches) override;
};

enum class DistanceUnit { Centimetres, Pixels };

constexpr auto EnumNames(DistanceUnit) {
  return std::to_array<EnumName<DistanceUnit>>(
      {{"centimetres", DistanceUnit::Centimetres}, {"pixels", DistanceUnit::Pixels}});
}

/// A recogniser that follows one group of fingers, from when the last of them lands until the first lifts.
class GroupRecognizer : public Recognizer {
 public:
  void DeclareFields(Fields& fields) override;

  int requiredFingers = 1;
  bool exclusive = false;       ///< Gives up when there are more fingers than that.
  float moveTolerance = 0.25F;  ///< How far the fingers may wander and still count as resting.
  DistanceUnit distanceUnit = DistanceUnit::Centimetres;

 protected:
  /// Each frame, the first included, while the whole group is down.
  virtual void Follow(std::span<const Touch> group) = 0;

  /// The group is over, because a finger lifted or else because one too many landed.
  virtual void Finish(bool lifted) = 0;

  bool Exceeds(float pixels) const;
  bool HasWandered() const { return wandered; }
  float SecondsHeld() const;
  void Report(GesturePhase phase);

  Gesture gesture;
  bool hasFired = false;  ///< Something was reported for this group.

 private:
  void Recognize(std::span<const Touch> touches) final;
  bool Gather(std::span<const Touch> touches);

  std::vector<Touch> group;
  double startTime = 0;
  bool wandered = false;
};

/// Starts once the fingers have moved beyond the tolerance, and updates in every frame from then until they lift.
class DragRecognizer final : public GroupRecognizer {
  void Follow(std::span<const Touch> group) override;
  void Finish(bool lifted) override;
};

/// Starts once the gap between two fingers has changed by more than the tolerance, and updates whenever it changes.
class PinchRecognizer final : public GroupRecognizer {
 public:
  PinchRecognizer() { requiredFingers = 2; }

 private:
  void Follow(std::span<const Touch> group) override;
  void Finish(bool lifted) override;

  float startGap = 0;
};

/// Reports when resting fingers lift.
class TapRecognizer final : public GroupRecognizer {
 public:
  void DeclareFields(Fields& fields) override;

  int requiredTaps = 1;
  float maxDuration = 0;  ///< Seconds that the fingers may stay down; 0 for any time.
  float maxDelayBetweenTaps = 0.25F;

 private:
  void Follow(std::span<const Touch> /*group*/) override {}
  void Finish(bool lifted) override;

  int taps = 0;
  double lastTapTime = 0;
};

/// Reports once the fingers have rested for a time.
class LongPressRecognizer final : public GroupRecognizer {
 public:
  void DeclareFields(Fields& fields) override;

  float duration = 1;

 private:
  void Follow(std::span<const Touch> group) override;
  void Finish(bool /*lifted*/) override {}
};

}  // namespace engine
