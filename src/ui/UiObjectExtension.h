#pragma once

#include "core/Basics.h"
#include "engine/ui/widgets/Widget.h"

namespace game {

enum class TapAnim { no = 0, scale = 1 };

/// How a button answers a finger: down to `min` in `time1` as it lands, and up to `max` in `time2` as it lifts.
struct TapBounce {
  TapAnim anim = TapAnim::scale;
  float min = 0.95F;
  float time1 = 0.1F;
  float max = 1.05F;
  float time2 = 0.1F;
};

/// Makes widgets into lively buttons. An empty `obj` is ignored; `animCmp` runs when a bounce has settled.
namespace UiObjectExtension {

/// Makes `callback` the widget's only click handler, and adds the bounce.
void Set(const Ref<engine::Widget>& obj, Handler<> callback, const TapBounce& bounce = {},
         const Handler<>& animCmp = nullptr);

/// Takes over the widget's touch-begin and touch-end handlers, unless the animation is `no`.
void AddAnim(const Ref<engine::Widget>& obj, const TapBounce& bounce = {}, const Handler<>& animCmp = nullptr);

}  // namespace UiObjectExtension
}  // namespace game
