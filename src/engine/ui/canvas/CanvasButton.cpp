/*
 * Loads a button's fields, animates its press and decides whether it may take a touch. The canvas
 * calls `SetHeld` as a press begins and ends, then `Click` if it counts; the scale is applied in
 * drawing alone, so the touch area keeps its size.
 */
#include "engine/ui/canvas/CanvasButton.h"

#include "engine/base/GameClock.h"
#include "engine/scene/Fields.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/canvas/Popup.h"

namespace engine {
namespace {

const ComponentClass<CanvasButton> kClass("CanvasButton");

constexpr float kHeldScale = 0.92F;
constexpr float kPressSeconds = 0.08F;
constexpr float kReboundSeconds = 0.45F;

}  // namespace

void CanvasButton::DeclareFields(Fields& fields) {
  Handler<> action;
  fields.Add("onClick", action);
  if (action) onClick.Add(action);
  fields.Add("interactable", interactable);
  fields.Add("sound", sound);
  fields.Add("bounce", bounces);
}

void CanvasButton::SetHeld(bool value) {
  if (!bounces) return;
  const auto show = [this](float scale) { pressScale = scale; };
  PanelTween().CancelOn(*this);
  if (value) {
    PanelTween().Value(*this, pressScale, kHeldScale, kPressSeconds, show);
  } else {
    PanelTween().Value(*this, kHeldScale, 1.0F, kReboundSeconds, show).SetEase(Ease::OutElastic);
  }
}

bool CanvasButton::IsSettled() const {
  const Popup* popup = Popup::Around(node());
  return !popup || (popup->HasSettled() && sighting.IsSettled(Time().Frame()));
}

void CanvasButton::Click() const {
  Service<ClickSound>().Play(sound);
  onClick.Emit();
}

}  // namespace engine
