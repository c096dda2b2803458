#pragma once

#include <cmath>

#include "engine/base/Math.h"

namespace engine {

/// An upright rectangle.
struct Area {
  static Area OfSize(Vec2 size) { return {Vec2(0.0F), size}; }
  static Area Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5F, centre + size * 0.5F}; }

  Vec2 Size() const { return max - min; }
  /// The point at `fraction` of the way from `min` to `max`.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  Vec2 Centre() const { return At(Vec2(0.5F)); }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  Area Grown(float margin) const { return {min - margin, max + margin}; }
  Area Overlap(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

  Vec2 min{0.0F};
  Vec2 max{0.0F};
};

/// A 2D affine map: where a space's axes and origin lie in another.
struct Affine {
  static Affine Moving(Vec2 offset) { return {.origin = offset}; }
  static Affine Scaling(float factor, Vec2 about = Vec2(0)) { return {{factor, 0}, {0, factor}, about * (1 - factor)}; }

  Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }

  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// How much longer things come out, averaged over both axes.
  float Magnification() const { return std::sqrt(std::abs(Determinant())); }

  /// The point that maps to `point`. A map that flattens the plane gives a point that no `Area` contains.
  Vec2 Unapply(Vec2 point) const {
    constexpr float kNowhere = 1e30F;
    const float determinant = Determinant();
    if (determinant == 0.0F) return Vec2(kNowhere);
    const Vec2 offset = point - origin;
    return Vec2(offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y) / determinant;
  }

  /// The upright bounds of `area` once mapped.
  Area Bounds(const Area& area) const {
    const Vec2 size = area.Size();
    return Area::Around(*this * area.Centre(), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
  }

  Vec2 xAxis{1.0F, 0.0F};
  Vec2 yAxis{0.0F, 1.0F};
  Vec2 origin{0.0F};
};

}  // namespace engine
