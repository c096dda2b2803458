/*
 * Turns the wheel in two stages. `Start` records the landing angle and draws a settle variant;
 * `Advance`, called once a frame, eases the wheel through the race until `Settle` hands it to
 * tweens that end in `ComeToRest`. `phase` joins the stages: the last tween's callback marks the
 * spin as Settled, and the next `Advance` turns that into Rest and returns true.
 */
#include "minigames/wheel/WheelMotion.h"

#include <array>

#include "engine/scene/Fields.h"
#include "engine/ui/canvas/CanvasImage.h"
#include "minigames/wheel/Stopper.h"
#include "minigames/wheel/WheelOdds.h"

namespace game {
namespace {

constexpr float kSpinTime = 7;
constexpr float kRaceShare = 0.85F;  ///< Of the spin time, after which the settle takes over.
constexpr float kSettleTime = 10;
constexpr float kSwingBackTime = 1.8F;

struct SettleVariant {
  float overshoot;  ///< Degrees past the middle of the piece.
  float swingBack;  ///< Degrees that it then comes back.
  Vec3 markPosition;
  float markAngle;
};

// Overshoot less swing-back is how far off the middle the wheel rests: 13, 0 and 30 - 15 = 15
// degrees. It must stay below 22.5, half a piece, or a neighbour would be under the pointer.
constexpr std::array<SettleVariant, 3> kVariants{{
    {13, 0, {46, 193.1F, 0}, -13},
    {0, 0, {0, 215.4F, 0}, 0},
    {30, 15, {50.3F, 185.28F, 0}, -15.706F},
}};

constexpr float SmootherStep(float t) { return t * t * t * (t * (6 * t - 15) + 10); }

}  // namespace

void WheelMotion::DeclareFields(Fields& fields) {
  fields.Require("WheelParent", WheelParent);
  fields.Require("stopImage", stopImage);
  fields.Add("ColorAlpha", ColorAlpha);
  fields.Add("speed", speed);
}

void WheelMotion::Start(float landingAngle) {
  Stopper::ins->isStop = false;
  stopImage->node().SetActive(false);
  randomChange = Random().Range(0, static_cast<int>(kVariants.size()));
  currentLerpRotationTime = 0;
  finalAngle = landingAngle;
  isTurningBack = false;
  phase = Phase::Racing;
}

bool WheelMotion::Advance() {
  Blink();
  if (phase == Phase::Racing) Race();
  if (phase != Phase::Settled) return false;
  phase = Phase::Rest;
  stopImage->node().SetActive(true);
  return true;
}

Routine WheelMotion::flashLight(bool isOn) {
  temp = 0;
  if (!isOn) co_return;
  for (;;) {
    Blink();
    co_await Wait::NextFrame();
  }
}

void WheelMotion::Blink() {
  temp += 2 * Time().Delta();
  // The whole part of `temp` grows every half second: 0 fades, 1 brightens, 2 fades again.
  const bool isFading = static_cast<int>(temp) % 2 == 0;
  ColorAlpha += isFading ? -2 * speed : 2 * speed;
  stopImage->SetTint(engine::kWhite.WithAlpha(ColorAlpha));
}

void WheelMotion::Race() {
  currentLerpRotationTime += Time().Delta();
  const float share = currentLerpRotationTime / kSpinTime;
  if (share > kRaceShare) {
    Settle();
    return;
  }
  // The race stops short of twice the angle: at share 0.85 the curve stands at about 0.973.
  WheelParent->SetEuler({0, 0, Lerp(AngleTem, 2 * finalAngle, SmootherStep(share))});
}

void WheelMotion::Settle() {
  phase = Phase::Settling;
  const SettleVariant& variant = kVariants.at(randomChange);
  // A landing angle of -1485 rests at -45. The third variant goes on to -75 and returns to -60,
  // which `AngleTem` keeps as the start of the next race.
  const float farthest = WheelOdds::RestAngle(finalAngle) - variant.overshoot;
  AngleTem = farthest + variant.swingBack;
  TurnTo(farthest, kSettleTime, [this, swingsBack = variant.swingBack > 0] {
    if (swingsBack) {
      TurnTo(AngleTem, kSwingBackTime, [this] { ComeToRest(); });
    } else {
      ComeToRest();
    }
  });
}

void WheelMotion::TurnTo(float angle, float seconds, Callback then) {
  isTurningBack = engine::DeltaAngle(WheelParent->LocalEuler().z, angle) > 0;
  PanelTween().RotateLocal(*this, *WheelParent, {0, 0, angle}, seconds).OnComplete(std::move(then));
}

void WheelMotion::ComeToRest() {
  const SettleVariant& variant = kVariants.at(randomChange);
  stopImage->node().SetLocalPosition(variant.markPosition);
  stopImage->node().SetLocalEuler({0, 0, variant.markAngle});
  Stopper::ins->isStop = true;
  phase = Phase::Settled;
}

}  // namespace game
