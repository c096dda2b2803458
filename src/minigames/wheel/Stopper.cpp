/*
 * Turns contacts with the wheel's pins into feedback: it works out which piece comes under the
 * pointer, tells the wheel through TickOnto and swings the flapper. It has no say in the prize,
 * which is fixed when the spin starts.
 */
#include "minigames/wheel/Stopper.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Fields.h"
#include "minigames/wheel/FortuneWheelManager.h"
#include "minigames/wheel/PieceObject.h"
#include "minigames/wheel/WheelOdds.h"

namespace game {
namespace {

const engine::ComponentClass<Stopper> kClass("Stopper");

constexpr std::string_view kPinTag = "PinPoint";
constexpr float kFlickAngle = 24;
constexpr float kFlickTime = 0.35F;

}  // namespace

void Stopper::DeclareFields(Fields& fields) { fields.Require("flapper", flapper); }

void Stopper::OnWake() {
  if (!ins) ins = this;
}

void Stopper::OnContact2D(engine::Collider2D& other) {
  if (isStop || other.node().Tag() != kPinTag) return;
  FortuneWheelManager& wheel = *FortuneWheelManager::ins;
  const int spriteIndex = other.node().Parent()->Require<PieceObject>().index;
  // A pin stands on the leading edge of its piece, so passing it backwards leads into the piece before.
  const bool isBackwards = wheel.motion.IsTurningBack();
  // Adding the count before the modulo keeps piece 0 from giving -1: going backwards past its pin
  // leads to the last piece.
  wheel.TickOnto(isBackwards ? (spriteIndex + WheelOdds::kPieceCount - 1) % WheelOdds::kPieceCount : spriteIndex);
  Flick(isBackwards);
}

void Stopper::Flick(bool isBackwards) {
  // The next pin may come before the 0.35 s swing is over, and the old tween would pull against
  // the new one.
  PanelTween().CancelOn(*flapper);
  flapper->SetLocalEuler({0, 0, isBackwards ? -kFlickAngle : kFlickAngle});
  PanelTween().RotateLocal(*this, *flapper, kZero, kFlickTime).SetEase(Ease::OutBack);
}

}  // namespace game
