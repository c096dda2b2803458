#pragma once

#include "core/Basics.h"

namespace engine {
class CanvasImage;
}

namespace game {

/// Turns the wheel: a race of about six seconds, then a slow settle on the drawn piece in one of three ways, which
/// differ in suspense and never in the prize. It also keeps the mark that blinks on that piece.
class WheelMotion final : public Object {
 public:
  void DeclareFields(Fields& fields);

  Node& Wheel() const { return *WheelParent; }
  /// From `Start` until `Advance` reports the arrival.
  bool IsTurning() const { return phase != Phase::Rest; }
  bool IsTurningBack() const { return isTurningBack; }

  /// Starts towards an angle of several clockwise turns.
  void Start(float landingAngle);
  /// One frame. True once for each spin: on the frame after the wheel has come to rest.
  bool Advance();
  /// Blinks the stop mark once more in every frame, for as long as it runs.
  Routine flashLight(bool isOn);

  int randomChange = 0;  ///< The settle variant, drawn by `Start` and read when the race is over.

 private:
  enum class Phase { Rest, Racing, Settling, Settled };

  void Blink();
  void Race();
  void Settle();
  void TurnTo(float angle, float seconds, Callback then);
  void ComeToRest();

  Ref<Node> WheelParent;
  Ref<engine::CanvasImage> stopImage;
  float ColorAlpha = 0.9F;  ///< Of the stop mark.
  float speed = 0.01F;      ///< Half of what the alpha moves in a frame.
  float temp = 0;           ///< The blink's clock, in half seconds.

  Phase phase = Phase::Rest;
  bool isTurningBack = false;
  float currentLerpRotationTime = 0;
  float AngleTem = 0;  ///< Where the wheel rested after the last spin.
  float finalAngle = 0;
};

}  // namespace game
