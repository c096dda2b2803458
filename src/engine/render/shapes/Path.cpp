#include "engine/render/shapes/Path.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

Vec2 Outward(Vec2 from, Vec2 to) {
  const Vec2 way = glm::normalize(to - from);
  return {way.y, -way.x};
}

Vec2 Turned(Vec2 vector, float radians) {
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

/// What the path does at one corner.
struct Bend {
  Vec2 before{0.0F};     ///< Normal of the edge that arrives.
  Vec2 after{0.0F};      ///< Normal of the edge that leaves.
  float turn = 0.0F;     ///< Radians; positive at a convex corner.
  float tangent = 0.0F;  ///< The length that the rounding takes from each of the two edges.
};

std::vector<Bend> FindBends(const Path& path) {
  const auto& corners = path.corners;
  const size_t count = corners.size();
  std::vector<Bend> bends(count);
  for (size_t i = 0; i < count; ++i) {
    const bool isFirst = !path.closed && i == 0;
    const bool isLast = !path.closed && i + 1 == count;
    Bend& bend = bends[i];
    if (!isFirst) bend.before = Outward(corners[(i + count - 1) % count].position, corners[i].position);
    bend.after = isLast ? bend.before : Outward(corners[i].position, corners[(i + 1) % count].position);
    if (isFirst) bend.before = bend.after;
    bend.turn = std::atan2(Wedge(bend.before, bend.after), glm::dot(bend.before, bend.after));
    bend.tangent = corners[i].radius * std::tan(std::abs(bend.turn) / 2.0F);
  }
  return bends;
}

/// The share of its radius that a corner keeps: two roundings that want more than their edge has divide it.
float RoomAt(const Path& path, const std::vector<Bend>& bends, size_t index) {
  const size_t count = bends.size();
  float room = 1.0F;
  for (const size_t neighbour : {(index + count - 1) % count, (index + 1) % count}) {
    const float wanted = bends[index].tangent + bends[neighbour].tangent;
    const float edge = glm::distance(path.corners[index].position, path.corners[neighbour].position);
    if (wanted > edge) room = std::min(room, edge / wanted);
  }
  return room;
}

void TraceCorner(Vec2 position, float radius, const Bend& bend, float tolerance, std::vector<PathPoint>& points) {
  constexpr float kStraight = 1e-4F;
  const Vec2 mitre = (bend.before + bend.after) / std::max(1.0F + glm::dot(bend.before, bend.after), kStraight);
  if (std::abs(bend.turn) < kStraight) {
    points.push_back({position, bend.after, mitre, 0.0F});
    return;
  }
  if (radius < tolerance) {
    points.push_back({position, bend.before, mitre, 0.0F});
    points.push_back({position, bend.after, mitre, 0.0F});
    return;
  }
  const float signedRadius = std::copysign(radius, bend.turn);
  const float reach = bend.turn > 0.0F ? radius : std::numeric_limits<float>::max();
  const Vec2 centre = position - mitre * signedRadius;
  const int segments = ArcSegments(radius, std::abs(bend.turn), tolerance);
  for (int i = 0; i <= segments; ++i) {
    const Vec2 normal = Turned(bend.before, bend.turn * static_cast<float>(i) / static_cast<float>(segments));
    points.push_back({centre + normal * signedRadius, normal, mitre, reach});
  }
}

}  // namespace

void Path::Orient(bool counterClockwise) {
  float area = 0.0F;
  for (size_t i = 0; i < corners.size(); ++i) {
    area += Wedge(corners[i].position, corners[(i + 1) % corners.size()].position);
  }
  if ((area > 0.0F) != counterClockwise) std::reverse(corners.begin(), corners.end());
}

Vec2 PathPoint::Inset(float distance) const {
  if (reach == 0.0F) return position - mitre * distance;
  return position - normal * std::min(distance, reach) - mitre * std::max(distance - reach, 0.0F);
}

int ArcSegments(float radius, float radians, float tolerance) {
  constexpr float kNarrowestSegment = 0.085F;  // About 5 degrees: nobody sees corners finer than that.
  constexpr float kSlack = 0.2F;               // A segment too many costs more than missing the tolerance a little.
  // The eye finds the corners of a wide curve long before those of a small one.
  const float strictness = std::clamp(radius / (30 * tolerance), 1.0F, 4.0F);
  const float segment = 2.0F * std::acos(std::max(1.0F - tolerance / strictness / radius, 0.0F));
  return std::max(1, static_cast<int>(std::ceil(radians / std::max(segment, kNarrowestSegment) - kSlack)));
}

std::vector<PathPoint> Trace(const Path& path, float tolerance) {
  const std::vector<Bend> bends = FindBends(path);
  std::vector<PathPoint> points;
  for (size_t i = 0; i < bends.size(); ++i) {
    const Path::Corner& corner = path.corners[i];
    TraceCorner(corner.position, corner.radius * RoomAt(path, bends, i), bends[i], tolerance, points);
  }
  if (path.closed) points.push_back(points.front());
  return points;
}

}  // namespace engine
