/*
 * Builds the widget animations from a few small parts. `Later` waits and then acts on a widget;
 * `ShowLater` adds hiding it first, and the delayed entrances differ in the step they pass to it.
 * The bounces are chains in which the completion of one tween starts the next, with the caller's
 * handler at the end.
 */
#include "ui/UIAnimTool.h"

namespace game::UIAnimTool {

using engine::Widget;

namespace {

/// Does something to a widget after a delay, if it is still there.
template <class Step>
TweenId Later(const Ref<Widget>& obj, float delay, Step step) {
  if (!obj) return kNoTween;
  return Tween().Delay(*obj, delay, [obj, step] {
    // The captured reference may outlast the widget's use, hence the test when the wait is over.
    if (!obj->IsDisposed()) step(*obj);
  });
}

template <class Entrance>
TweenId ShowLater(const Ref<Widget>& obj, float delay, Entrance entrance) {
  // The widget becomes visible again inside the delayed step, so cancelling the returned id leaves
  // it hidden.
  if (obj) obj->SetVisible(false);
  return Later(obj, delay, [entrance](Widget& widget) {
    widget.SetVisible(true);
    entrance(widget);
  });
}

void FadeShow(Widget& widget, const FadeIn& fade) {
  // Set in the same step that makes the widget visible, so it does not flash up opaque.
  widget.SetAlpha(fade.fromAlpha);
  widget.TweenAlpha(1, fade.time).SetEase(fade.ease);
}

}  // namespace

TweenId DelayShow(const Ref<Widget>& obj, float delay) {
  return ShowLater(obj, delay, [](Widget& /*widget*/) {});
}

TweenId DelayScaleShow(const Ref<Widget>& obj, float delay, const ScaleIn& scale) {
  return ShowLater(obj, delay, [scale](Widget& widget) { ScaleShow(widget, scale); });
}

TweenId DelayFadeShow(const Ref<Widget>& obj, float delay, const FadeIn& fade) {
  return ShowLater(obj, delay, [fade](Widget& widget) { FadeShow(widget, fade); });
}

TweenId DelayScaleFadeShow(const Ref<Widget>& obj, float delay, const ScaleIn& scale, const FadeIn& fade) {
  return ShowLater(obj, delay, [scale, fade](Widget& widget) {
    ScaleShow(widget, scale);
    FadeShow(widget, fade);
  });
}

TweenId DelayScaleFadeHide(const Ref<Widget>& obj, float delay, float toScale, float scaleTime, Ease scaleEase,
                           float toAlpha, Ease fadeEase) {
  return Later(obj, delay, [=](Widget& widget) {
    const TweenId fade = widget.TweenAlpha(toAlpha, scaleTime).SetEase(fadeEase);
    widget.TweenScale(toScale, scaleTime)
        .SetEase(scaleEase)
        .OnComplete([&widget, fade, scale = widget.Scale(), alpha = widget.Alpha()] {
          // Fade and shrink last equally long. A fade still alive here could overwrite the alpha
          // restored below.
          WidgetTween().Cancel(fade);
          widget.SetVisible(false);
          widget.SetScale(scale);
          widget.SetAlpha(alpha);
        });
  });
}

void ScaleShow(const Ref<Widget>& obj, const ScaleIn& scale) {
  if (!obj) return;
  obj->SetScale(scale.fromScale);
  // Ends at 1, whatever scale the widget had before.
  obj->TweenScale(1, scale.time).SetEase(scale.ease);
}

void DoRubberAnim(const Ref<Widget>& obj, const Rubber& rubber, const Handler<>& animCmp) {
  if (!obj) return;
  // With the default values: 0.95 after 0.1 s, 1.05 after 0.2 s, and 1 after 0.25 s, when
  // `animCmp` runs.
  obj->TweenScale(rubber.min, rubber.time1).OnComplete([obj, rubber, animCmp] {
    Bump(*obj, rubber.max, rubber.time2, rubber.time3, animCmp);
  });
}

void Bump(Widget& obj, float max, float upTime, float backTime, const Handler<>& animCmp) {
  obj.TweenScale(max, upTime).OnComplete([&obj, backTime, animCmp] {
    // Rest means a scale of 1, not the one the widget started from.
    obj.TweenScale(1, backTime).OnComplete(animCmp);
  });
}

}  // namespace game::UIAnimTool
