/*
 * Equips one node with the recognisers for drags, presses, taps and finger contacts, then installs
 * a touch filter that accepts everything. Each recogniser is added only if the node lacks it, and
 * is tuned only when added here.
 */
#include "gameplay/input/FingerCtr.h"

#include "core/extensions/NodeExtension.h"
#include "engine/input/Gestures.h"
#include "engine/input/ScreenRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentClass.h"

namespace game {

namespace {

const engine::ComponentClass<FingerCtr> kClass("FingerCtr");

constexpr float kDragTolerance = 0.025F;
constexpr float kLongPressTime = 0.2F;
constexpr float kTapTolerance = 0.1F;
// Longer than the long-press time, so a hold of 0.3 is within the limits of both gestures.
constexpr float kLongestTap = 0.5F;
constexpr float kLongestTapGap = 0.3F;

}  // namespace

void FingerCtr::InitFinger() {
  Singleton = this;
  if (!node().Has<engine::DragRecognizer>()) {
    auto& drag = node().Add<engine::DragRecognizer>();
    drag.moveTolerance = kDragTolerance;
    drag.exclusive = true;
  }
  NodeExtension::GetOrAddComponent<engine::FingerUpDetector>(node());
  NodeExtension::GetOrAddComponent<engine::FingerDownDetector>(node());
  if (!node().Has<engine::LongPressRecognizer>()) {
    auto& longPress = node().Add<engine::LongPressRecognizer>();
    longPress.duration = kLongPressTime;
    longPress.distanceUnit = engine::DistanceUnit::Pixels;
  }
  // The exception to keeping what is there: the camera list is replaced even on an existing
  // raycaster, with the main camera as of this call.
  NodeExtension::GetOrAddComponent<engine::ScreenRaycaster>(node()).cameras = {engine::Camera::Main()};
  if (!node().Has<engine::TapRecognizer>()) {
    auto& tap = node().Add<engine::TapRecognizer>();
    tap.exclusive = true;
    tap.moveTolerance = kTapTolerance;
    tap.maxDuration = kLongestTap;
    tap.maxDelayBetweenTaps = kLongestTapGap;
  }
  Service<engine::Gestures>().SetTouchFilter(*this, [](int, const Vec2&) { return true; });
}

}  // namespace game
