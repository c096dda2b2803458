/*
 * Replaces a widget's click and touch handlers so that it shrinks under the finger and bounces on
 * release.
 */
#include "ui/UiObjectExtension.h"

#include "ui/UIAnimTool.h"

namespace game::UiObjectExtension {

using engine::Widget;

void Set(const Ref<Widget>& obj, Handler<> callback, const TapBounce& bounce, const Handler<>& animCmp) {
  if (!obj) return;
  obj->onClick.Set(std::move(callback));
  AddAnim(obj, bounce, animCmp);
}

void AddAnim(const Ref<Widget>& obj, const TapBounce& bounce, const Handler<>& animCmp) {
  if (!obj || bounce.anim == TapAnim::no) return;
  const auto press = [obj, bounce] {
    obj->StopTweens();
    obj->TweenScale(bounce.min, bounce.time1);
  };
  const auto release = [obj, bounce, animCmp] {
    // Stops a shrink still running after a quick tap, which would otherwise pull the scale against
    // the bump.
    obj->StopTweens();
    UIAnimTool::Bump(*obj, bounce.max, bounce.time2, bounce.time2 / 2, animCmp);
  };
  obj->onTouchBegin.Set({obj.Get(), press});
  obj->onTouchEnd.Set({obj.Get(), release});
}

}  // namespace game::UiObjectExtension
