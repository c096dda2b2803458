/*
 * Turns a share of time into a share of the way by closed formulas without state, so the same
 * input gives the same result at any frame rate.
 */
#include "engine/animation/Ease.h"

#include "engine/base/Math.h"

namespace engine {
namespace {

float InBack(float t) {
  constexpr float kOvershoot = 1.70158F;  // A tenth of the way.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three ever lower hops, all pieces of one parabola.
float OutBounce(float t) {
  const float x = t * 2.75F;
  // Each hop is as wide as twice the root of its height, which makes the pieces meet at 1: at x =
  // 2, both 0.5² + 0.75 and 0.25² + 0.9375 give 1.
  const auto hop = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
  if (x < 1) return x * x;
  if (x < 2) return hop(1.5F, 0.25F);
  return x < 2.5F ? hop(2.25F, 0.0625F) : hop(2.625F, 0.015625F);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  // The end must be exact: the formula of `OutElastic` would give about 1.0005 here, and a tween
  // compares the result with 1. `Shake` ends where it began.
  if (t >= 1) return ease == Ease::Shake ? 0 : 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5F ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::OutCirc: return std::sqrt(1 - left * left);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(left);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * kPi / 3);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::Shake: return std::sin(t * 2 * kPi);
  }
  return t;
}

}  // namespace engine
