#include "engine/render/Occluder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Drawable.h"
#include "engine/render/PatchGrid.h"
#include "engine/render/View.h"
#include "engine/render/shapes/Shape.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const ComponentClass<Occluder> kClass("Occluder");

/// Within this of the true outline lie the traced one and its rounded corners.
constexpr float kTracing = 0.02F;
/// How much further in the floor is taken to begin, for a drawn mesh that strays inside its outline as far as the
/// coarsest level of detail lets it.
constexpr float kLeeway = 0.1F;
/// How far in front of the eye a floor must be to be worked out where it is seen.
constexpr float kNearest = 0.01F;

/// A sharp corner is traced as two points in one place, so the turns are taken between corners that lie apart.
bool IsConvex(std::span<const Vec2> ring) {
  constexpr float kApart = 1e-4F;
  std::vector<Vec2> corners;
  for (const Vec2& point : ring) {
    if (corners.empty() || Distance(point, corners.back()) > kApart) corners.push_back(point);
  }
  while (corners.size() > 1 && Distance(corners.front(), corners.back()) <= kApart) corners.pop_back();
  float turning = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2& a = corners[i];
    const Vec2& b = corners[(i + 1) % corners.size()];
    const Vec2& c = corners[(i + 2) % corners.size()];
    const float turn = Wedge(b - a, c - b);
    if (std::abs(turn) < kApart * kApart) continue;
    if (turn * turning < 0) return false;
    turning = turn;
  }
  return true;
}

/// The convex hull of `points`, which it sorts, counter-clockwise into `hull`.
void FindHull(std::vector<Vec2>& points, std::vector<Vec2>& hull) {
  std::ranges::sort(points, [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  hull.clear();
  const auto add = [&hull](const Vec2& point, std::size_t floor) {
    while (hull.size() > floor && Wedge(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 0) hull.pop_back();
    hull.push_back(point);
  };
  for (const Vec2& point : points) add(point, 1);
  const std::size_t lower = hull.size();
  for (auto point = points.rbegin() + 1; point != points.rend(); ++point) add(*point, lower);
  hull.pop_back();
}

}  // namespace

void Occluder::DeclareFields(Fields& fields) {
  fields.Require("outline", outline);
  fields.Add("holes", holes);
  fields.Add("inset", inset);
  fields.Add("depth", depth);
  fields.Add("taper", taper);
  for (const auto& [name, value] : {std::pair{"inset", inset}, {"depth", depth}, {"taper", taper}}) {
    if (value < 0) fields.Source()[name].Fail("must not be below 0");
  }
}

void Occluder::OnEnable() {
  seat.Take(*this);
  if (!rings.empty()) return;
  for (const float drawnIn : depth > 0 ? std::vector{inset, taper} : std::vector{inset}) {
    const std::size_t start = rings.size();
    for (std::size_t ring = 0; ring <= holes.size(); ++ring) {
      Path path = ring == 0 ? outline : holes[ring - 1];
      path.closed = true;
      path.Orient(ring == 0);
      const std::vector<PathPoint> traced = Trace(path, kTracing);
      for (std::size_t i = 0; i + 1 < traced.size(); ++i) rings.push_back(traced[i].Inset(drawnIn + kLeeway));
      if (start == 0) ringEnds.push_back(rings.size());
    }
  }
  isConvex = holes.empty() && IsConvex(std::span(rings).first(ringEnds.front()));
  seen.reserve(2 * rings.size());
  seenEnds.reserve(holes.size() + 1);
  hull.reserve(2 * rings.size());
}

void Occluder::Cover(const View& view, const Mat4& toSheet, const Vec2& screen, PatchGrid& grid) const {
  Hide(view, &toSheet, screen, grid);
}

std::optional<float> Occluder::CoverWithTop(const View& view, const Vec2& screen, PatchGrid& grid) const {
  return Hide(view, nullptr, screen, grid);
}

std::optional<float> Occluder::Hide(const View& view, const Mat4* toSheet, const Vec2& screen, PatchGrid& grid) const {
  if (!IsDrawnOpaque()) return {};
  const Mat4 toWorld = node().Matrix();
  if ((glm::inverse(toWorld) * Vec4(view.eye, 1)).y <= 0) return {};  // It sees the floor from below.
  const Mat4 toSheetFromFloor = toSheet ? *toSheet * toWorld : toWorld;
  const Mat4 toClip = view.worldToClip * toWorld;
  const auto toPixels = [&screen](const Vec4& clip) { return (Vec2(clip) / clip.w * 0.5F + 0.5F) * screen; };

  // A sight line that crosses the top or the bottom within its rings has met the floor, and has yet to reach the
  // sheet, which lies below all of it; or, by the top alone, whatever lies lower. Each ring is cut where it passes
  // behind the eye.
  seen.clear();
  float lowest = std::numeric_limits<float>::max();
  const std::size_t layers = toSheet && depth > 0 ? 2 : 1;
  for (std::size_t layer = 0; layer < layers; ++layer) {
    const float height = layer == 0 ? 0 : -depth;
    const std::size_t offset = layer * ringEnds.back();
    if (!isConvex) seen.clear();
    seenEnds.clear();
    for (std::size_t ring = 0; ring < ringEnds.size(); ++ring) {
      const std::size_t start = offset + (ring == 0 ? 0 : ringEnds[ring - 1]);
      const std::size_t end = offset + ringEnds[ring];
      for (std::size_t i = start; i < end; ++i) {
        const Vec4 point(rings[i].x, height, rings[i].y, 1);
        if (toSheet && (toSheetFromFloor * point).y <= 0) return {};
        lowest = std::min(lowest, (toWorld * point).y);
        const Vec4 a = toClip * point;
        const std::size_t next = i + 1 < end ? i + 1 : start;
        const Vec4 b = toClip * Vec4(rings[next].x, height, rings[next].y, 1);
        if (a.w >= kNearest) seen.push_back(toPixels(a));
        if ((a.w >= kNearest) != (b.w >= kNearest))
          seen.push_back(toPixels(glm::mix(a, b, (kNearest - a.w) / (b.w - a.w))));
      }
      seenEnds.push_back(seen.size());
    }
    if (!isConvex) grid.Hide(seen, seenEnds);
  }
  if (isConvex && seen.size() >= 3) {
    FindHull(seen, hull);
    const std::size_t ends[] = {hull.size()};
    grid.Hide(hull, ends);
  }
  return lowest;
}

bool Occluder::IsDrawnOpaque() const {
  const Drawable* look = node().Get<Drawable>();
  if (!look || !look->IsRunning()) return false;
  for (const int slot : {0, 1}) {
    const Material* material = look->SharedMaterial(slot).get();
    if (!material || material->blend != Blend::Opaque || material->cutoff) return false;
  }
  return true;
}

}  // namespace engine
