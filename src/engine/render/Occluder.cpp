#include "engine/render/Occluder.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Drawable.h"
#include "engine/render/PatchGrid.h"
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
/// Nearer to the eye's height than this, a floor's shadow on the plane below reaches too far to be worth working out.
constexpr float kLeastRise = 0.1F;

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
  shadows.resize(rings.size());
  hull.reserve(rings.size());
}

void Occluder::Cover(const Mat4& toPlane, const Vec3& eye, PatchGrid& grid) const {
  if (!IsDrawnOpaque()) return;
  const Mat4 floorToPlane = toPlane * node().Matrix();
  if ((glm::inverse(floorToPlane) * Vec4(eye, 1)).y <= 0) return;  // It sees the floor from below.
  const std::size_t topEnd = ringEnds.back();
  for (std::size_t i = 0; i < rings.size(); ++i) {
    const float height = i < topEnd ? 0 : -depth;
    const Vec3 point(floorToPlane * Vec4(rings[i].x, height, rings[i].y, 1));
    const float rise = eye.y - point.y;
    if (point.y <= 0 || rise < kLeastRise) return;
    const Vec3 shadow = eye + (point - eye) * (eye.y / rise);
    shadows[i] = {shadow.x, shadow.z};
  }
  if (isConvex) {
    FindHull(shadows, hull);
    const std::size_t ends[] = {hull.size()};
    grid.Hide(hull, ends);
    return;
  }
  // A sight line that crosses the top or the bottom within its rings has met the floor on the way.
  grid.Hide(std::span(shadows).first(topEnd), ringEnds);
  if (depth > 0) grid.Hide(std::span(shadows).subspan(topEnd), ringEnds);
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
