#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// An enabled control of either UI system, and a screen point at which a touch reaches it.
struct ReachableControl {
  std::string path;
  Vec2 point;
};

/// Offers every finger to the canvas, then to the toolkit. The one that takes a finger keeps it until it lifts.
/// Points are screen pixels from the bottom left. The gesture recogniser comes after, and asks `IsTouchOnUi`.
class TouchRouter {
 public:
  void Press(int finger, Vec2 point);
  void Move(int finger, Vec2 point);
  void Release(int finger, Vec2 point);

  /// Ends a touch without a click.
  void Cancel(int finger);

  /// Whether either system has something that takes touches at this point.
  bool IsOverUi(Vec2 point) const;

  /// Whether the finger of the latest press, move or release was over the UI, or had landed on something still shown.
  bool IsTouchOnUi() const { return isTouchOnUi; }

  /// The canvas's controls, then the toolkit's.
  std::vector<ReachableControl> Controls() const;

 private:
  bool isTouchOnUi = false;
};

}  // namespace engine
