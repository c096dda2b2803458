/*
 * Plays lamp shows by swapping sprites from coroutines built on two steps: SetLamps lights a
 * range, and `wait` holds it and then puts out the whole row. Wave plays the kWave table through
 * Flash, Blinks lights all lamps together, and each show strings these together at its own speed.
 * Routines that overlap share the lamps, so the `wait` of one also darkens what another has lit.
 */
#include "minigames/wheel/LampShow.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/CanvasImage.h"

namespace game {
namespace {

const engine::ComponentClass<_lightFlash> kQuickClass("_lightFlash");
const engine::ComponentClass<light> kSlowClass("light");

struct LampRange {
  int first;
  int last;
};

// An empty range: the loop in SetLamps from 1 to 0 never runs, so the step stays dark but still
// takes its full time.
constexpr LampRange kDark{1, 0};
// Sixteen steps, so a wave lasts 0.8 s at the quick step of 0.05 s and 1.92 s at the slow step of
// 0.12 s.
constexpr auto kWave = std::to_array<LampRange>({
    {1, 1},
    {1, 3},
    {1, 5},
    {2, 7},
    {4, 9},
    {6, 11},
    {8, 11},
    {10, 11},  // Out...
    kDark,
    {10, 11},
    {8, 11},
    {6, 11},
    {4, 9},
    {2, 7},
    {1, 5},
    {1, 3},  // ...and back.
});

constexpr float kBeat = 0.2F;
constexpr int kBlinkCount = 3;

constexpr float kQuickStep = 0.05F;
constexpr float kQuickBlink = 0.4F;
constexpr float kSlowStep = 0.12F;
constexpr float kSlowBlink = 1;
constexpr float kSlowPause = 0.6F;

}  // namespace

void LampShow::DeclareFields(Fields& fields) {
  fields.Require("onLight", onLight);
  fields.Require("offLight", offLight);
  for (std::size_t i = 0; i < lamps.size(); ++i) fields.Require("Light" + std::to_string(i + 1), lamps[i]);
}

void LampShow::OnFrame() {
  if (engine::TheInput().Keys().WentDown(engine::Key::X)) StartRoutine(twoFlash());
}

Routine LampShow::allFlash() {
  SetLamps(1, kLampCount, onLight);
  co_await Wait::NextFrame();
}

Routine LampShow::allClose() {
  SetLamps(1, kLampCount, offLight);
  co_await Wait::NextFrame();
}

Routine LampShow::Flash(int first, int last, float time) {
  SetLamps(first, last, onLight);
  co_await wait(time);
}

Routine LampShow::wait(float time) {
  co_await Wait::Seconds(time);
  SetLamps(1, kLampCount, offLight);
}

Routine LampShow::Wave(float stepTime) {
  for (const LampRange& step : kWave) co_await Flash(step.first, step.last, stepTime);
}

Routine LampShow::Blinks(float onTime, float offTime) {
  co_await Wait::Seconds(kBeat);
  for (int i = 0; i < kBlinkCount; ++i) {
    co_await allFlash();
    co_await wait(onTime);
    co_await Wait::Seconds(offTime);
  }
}

void LampShow::SetLamps(int first, int last, const engine::Asset<engine::Sprite>& sprite) const {
  for (int lamp = first; lamp <= last; ++lamp) lamps[lamp - 1]->SetSprite(sprite);
}

void _lightFlash::OnWake() {
  if (!_int) _int = this;
}

Routine _lightFlash::twoFlash() { return flashFunction(kQuickStep); }

Routine _lightFlash::flashFunction(float time) {
  co_await Wave(time);
  co_await Wave(time);
  // The lamps are out already, so this only adds a pause. With the one that opens Blinks, the row
  // stays dark for 0.4 s.
  co_await wait(kBeat);
  co_await Blinks(kQuickBlink, kBeat);
}

void light::OnWake() {
  if (!_int) _int = this;
}

Routine light::twoFlash() {
  co_await flashFunction(kSlowStep);
  StartRoutine(flashFunction(kSlowStep));
}

Routine light::flashFunction(float time) {
  co_await Wave(time);
  // The wave comes back only as far as lamps 1 to 3, and this ends it on lamp 1, where it began.
  co_await Flash(1, 1, kBeat);
  co_await Blinks(kSlowBlink, kSlowPause);
}

}  // namespace game
