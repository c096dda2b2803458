#pragma once

#include "engine/base/EnumNames.h"

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InQuart,
  InOutSine,
  OutCirc,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
  Shake,  ///< Swings to the end, as far the other way, and back to the start.
};

constexpr auto EnumNames(Ease /*tag*/) {
  using enum Ease;
  return std::to_array<EnumName<Ease>>({
      {"linear", Linear},
      {"inQuad", InQuad},
      {"outQuad", OutQuad},
      {"inOutQuad", InOutQuad},
      {"inCubic", InCubic},
      {"outCubic", OutCubic},
      {"inQuart", InQuart},
      {"inOutSine", InOutSine},
      {"outCirc", OutCirc},
      {"inBack", InBack},
      {"outBack", OutBack},
      {"outElastic", OutElastic},
      {"outBounce", OutBounce},
      {"shake", Shake},
  });
}

/// How far along its way a motion is at `t` of its time. `t` is clamped to 0..1; the result may overshoot.
float Eased(Ease ease, float t);

}  // namespace engine
