#pragma once

#include "core/Basics.h"
#include "engine/ui/widgets/Widget.h"

namespace game {

/// A squash and stretch: down to `min` in `time1`, up to `max` in `time2`, and back to rest in `time3`.
struct Rubber {
  float min = 0.95F;
  float time1 = 0.1F;
  float max = 1.05F;
  float time2 = 0.1F;
  float time3 = 0.05F;
};

/// How a widget grows into view.
struct ScaleIn {
  float fromScale = 0.1F;
  float time = 0.5F;
  Ease ease = Ease::OutBack;
};

/// How a widget fades into view.
struct FadeIn {
  float fromAlpha = 0.1F;
  float time = 0.5F;
  Ease ease = Ease::Linear;
};

/// Entrances, exits and bounces for widgets. An empty `obj` is ignored. The delayed ones give the id of their wait,
/// which ends with the widget.
namespace UIAnimTool {

/// These hide the widget now, and bring it in after the delay.
TweenId DelayShow(const Ref<engine::Widget>& obj, float delay = 0.5F);
TweenId DelayScaleShow(const Ref<engine::Widget>& obj, float delay = 0.5F, const ScaleIn& scale = {});
TweenId DelayFadeShow(const Ref<engine::Widget>& obj, float delay = 0.5F, const FadeIn& fade = {});
TweenId DelayScaleFadeShow(const Ref<engine::Widget>& obj, float delay = 1, const ScaleIn& scale = {},
                           const FadeIn& fade = {.time = 0.15F});

/// Shrinks and fades it after the delay, then leaves it invisible with the scale and alpha that it had.
TweenId DelayScaleFadeHide(const Ref<engine::Widget>& obj, float delay = 1, float toScale = 0.1F,
                           float scaleTime = 0.3F, Ease scaleEase = Ease::Linear, float toAlpha = 0,
                           Ease fadeEase = Ease::Linear);

void ScaleShow(const Ref<engine::Widget>& obj, const ScaleIn& scale = {});

/// Leaves the widget's other tweens running.
void DoRubberAnim(const Ref<engine::Widget>& obj, const Rubber& rubber = {}, const Handler<>& animCmp = nullptr);

/// The second half of the rubber: up to `max`, and back to rest.
void Bump(engine::Widget& obj, float max, float upTime, float backTime, const Handler<>& animCmp = nullptr);

}  // namespace UIAnimTool
}  // namespace game
