#include "engine/physics/FigureSolver.h"

#include <algorithm>

#include "engine/base/GameClock.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/ContactLog.h"
#include "engine/physics/Footing.h"
#include "engine/physics/PhysicsRules.h"
#include "engine/physics/Scenery.h"

namespace engine {
namespace {

constexpr int kIterations = 4;
/// The most that figures and pushers together move a figure in one step, so a deep overlap opens without a bang.
constexpr float kLongestShove = 0.25F;
/// A figure that is swung round by its parent may go this far in a step, and still be stopped by walls.
constexpr float kLongestSwing = 6;
/// The most speed that a pusher hands on, however sharply it is swung.
constexpr float kHardestPush = 7;
/// Figures this far apart may yet be pushed together within the step.
constexpr float kPairMargin = 0.1F;
/// Anything gentler is a jostle, which moves a figure aside but hands on no speed: a ripple dies out in a few rows.
constexpr float kLeastBlow = 1.5F;
/// The share of the closing speed that comes back from another figure, and from a wall.
constexpr float kFigureBounce = 0.4F;
constexpr float kWallBounce = 0.25F;
/// A move is swept in slices of this many radii, so the figure's middle never gets inside a wall.
constexpr float kSliceRadii = 0.8F;
constexpr float kShortestSlice = 0.05F;
/// How fast a figure whose middle is past the rim slips off, or scrambles back if it minds the edge.
constexpr float kTeeterSpeed = 1.2F;
/// How far ahead a figure that minds the edge wants to see floor.
constexpr float kLookAhead = 0.3F;
constexpr std::size_t kUsualFigures = 512;

bool IsHeld(const Node& node) { return node.Parent() && node.Parent()->GetInParents<Body>(); }

bool AreClose(const Upright& a, const Upright& b) {
  const Vec3 between = Flat(b.foot - a.foot);
  const float range = a.radius + b.radius + kPairMargin;
  return Dot(between, between) <= range * range && a.foot.y < b.foot.y + b.height && b.foot.y < a.foot.y + a.height;
}

}  // namespace

void FigureSolver::Nearby::Add(Run& run, Proxy& proxy) {
  if (run.count++ == 0) run.first = all.size();
  all.push_back(&proxy);
}

FigureSolver::FigureSolver(Scenery& scenery, ContactLog& contacts) : scenery(&scenery), contacts(&contacts) {
  figures.reserve(kUsualFigures);
  pairs.reserve(kUsualFigures * 4);
  for (Nearby* nearby : {&floors, &walls, &pushers, &triggers}) nearby->all.reserve(kUsualFigures * 2);
}

void FigureSolver::Add(Body& body, Proxy& proxy) {
  const Node& node = body.node();
  const Vec2 size = body.capsule->SizeAt(node.Scale());
  const Vec3 foot = node.PointToWorld(body.capsule->Center()) - kUp * (size.y / 2);
  const bool isCarried = Distance(body.lastLocalPosition, node.LocalPosition()) <= kLongestStride;
  const bool hasStridden =
      body.lastStep == step && Distance(body.lastFoot, foot) <= (isCarried ? kLongestSwing : kLongestStride);
  if (!hasStridden) body.floor = nullptr;
  figures.push_back({.shape = {foot, size.x, size.y},
                     .lightness = 1 / body.mass,
                     .layer = node.Layer(),
                     .isHeld = IsHeld(node),
                     .body = &body,
                     .proxy = &proxy,
                     .footToNode = node.Position() - foot,
                     .start = hasStridden ? Vec3(body.lastFoot.x, foot.y, body.lastFoot.z) : foot,
                     .placed = foot});
}

void FigureSolver::Solve(const PhysicsRules& stepRules) {
  rules = &stepRules;
  for (Figure& figure : figures) {
    Advance(figure);
    LookAround(figure);
  }
  FindPairs();
  for (int i = 0; i < kIterations; ++i) {
    for (Pair& pair : pairs) Separate(pair);
    if (pushers.all.empty()) continue;
    for (Figure& figure : figures) GiveWayToPushers(figure);
  }
  for (Figure& figure : figures) {
    Travel(figure);
    Land(figure);
    NoteContacts(figure);
  }
  ++step;
  // A figure may hang below another, whose node must be in place first.
  for (const bool isHeld : {false, true}) {
    for (const Figure& figure : figures) {
      if (figure.isHeld == isHeld) MoveNode(figure);
    }
  }
  for (const Pair& pair : pairs) contacts->Note(*pair.first->proxy, *pair.second->proxy, pair.gap);

  figures.clear();
  pairs.clear();
  for (Nearby* nearby : {&floors, &walls, &pushers, &triggers}) nearby->all.clear();
}

void FigureSolver::Advance(Figure& figure) const {
  const Body& body = *figure.body;
  figure.carried = figure.placed;
  Vec3 pace = Flat(body.velocity + body.walk);
  if (const Collider* floor = body.floor.Get()) {
    const Proxy& ground = Proxy::Of(*floor);
    // A rider that hangs below its floor's node has been taken along already.
    if (floor->IsRunning() && ground.IsMoving() && !body.node().IsInside(floor->node())) {
      figure.carried += Flat(ground.MotionAt(figure.placed));
    }
    pace += body.inward * (body.mindsEdges ? kTeeterSpeed : -kTeeterSpeed);
  }
  figure.unpushed = figure.carried + pace * kFixedStep;
  figure.shape.foot = figure.unpushed;
}

void FigureSolver::LookAround(Figure& figure) {
  const Upright atStart{figure.start, figure.shape.radius, figure.shape.height};
  Extent region = figure.shape.Bounds().Joined(atStart.Bounds()).Grown(kLongestShove + kLookAhead);
  region.min.y += std::min(figure.body->velocity.y * kFixedStep, 0.0F);
  scenery->ForEachIn(region, [&](Proxy& other) {
    const int layer = other.Layer();
    if (!rules->Meet(figure.layer, layer) || &other.node() == &figure.proxy->node()) return;
    if (other.IsTrigger()) {
      triggers.Add(figure.triggers, other);
      return;
    }
    if (rules->floors.Has(layer)) {
      floors.Add(figure.floors, other);
      if (other.volume.Bounds().max.y <= figure.start.y + kStepHeight) return;
    }
    if (rules->walls.Has(layer) && !other.IsMoving()) {
      walls.Add(figure.walls, other);
    } else {
      pushers.Add(figure.pushers, other);
    }
  });
}

void FigureSolver::FindPairs() {
  float widest = 0;
  for (const Figure& figure : figures) widest = std::max(widest, figure.shape.radius);
  grid.Reset(2 * widest + kPairMargin);
  for (Figure& second : figures) {
    grid.ForEachNear(second.shape.foot, [&](std::size_t earlier) {
      Figure& first = figures[earlier];
      if (AreClose(first.shape, second.shape) && rules->Meet(first.layer, second.layer)) {
        pairs.push_back({&first, &second, kPairMargin});
      }
    });
    grid.Add(second.shape.foot);
  }
}

void FigureSolver::Separate(Pair& pair) {
  Figure& first = *pair.first;
  Figure& second = *pair.second;
  const Vec3 between = Flat(second.shape.foot - first.shape.foot);
  const float distance = Length(between);
  const float gap = distance - first.shape.radius - second.shape.radius;
  pair.gap = std::min(pair.gap, gap);
  if (gap >= 0) return;

  const Vec3 normal = distance > 0 ? between / distance : kRight;
  const float firstShare = first.lightness / (first.lightness + second.lightness);
  first.shape.foot += normal * (gap * firstShare);
  second.shape.foot -= normal * (gap * (1 - firstShare));

  const float closing = Dot(first.body->velocity - second.body->velocity, normal);
  if (closing < kLeastBlow || (first.body->mindsEdges && second.body->mindsEdges)) return;
  const Vec3 blow = normal * (closing * (1 + kFigureBounce));
  first.body->AddVelocity(-blow * firstShare);
  second.body->AddVelocity(blow * (1 - firstShare));
}

void FigureSolver::GiveWayToPushers(Figure& figure) const {
  for (const Proxy* pusher : pushers.Of(figure.pushers)) {
    const Clearance clearance = pusher->volume.ClearanceOf(figure.shape);
    if (clearance.depth <= 0) continue;
    figure.shape.foot += clearance.away * std::min(clearance.depth, kLongestShove);
    const float push = std::min(Dot(pusher->MotionAt(figure.shape.foot), clearance.away) / kFixedStep, kHardestPush);
    const float lag = std::max(push, 0.0F) - Dot(figure.body->velocity, clearance.away);
    if (lag > 0) figure.body->AddVelocity(clearance.away * lag);
  }
}

void FigureSolver::Travel(Figure& figure) const {
  const Vec3 goal = figure.unpushed + ClampLength(figure.shape.foot - figure.unpushed, kLongestShove);
  if (!figure.body->mindsEdges || !figure.body->floor) {
    figure.shape.foot = Sweep(figure, goal);
    return;
  }
  // Where the whole step is unsafe, a part of it may lead along the edge.
  const Vec3& here = figure.carried;
  for (const Vec3& choice : {goal, Vec3(goal.x, here.y, here.z), Vec3(here.x, here.y, goal.z), here}) {
    figure.shape.foot = Sweep(figure, choice);
    if (IsSafeStep(figure, figure.shape.foot)) return;
  }
  figure.shape.foot = figure.start;
}

Vec3 FigureSolver::Sweep(const Figure& figure, const Vec3& to) const {
  if (figure.walls.count == 0) return to;
  Upright moving{figure.start, figure.shape.radius, figure.shape.height};
  const float longest = std::max(moving.radius * kSliceRadii, kShortestSlice);
  const int slices = 1 + static_cast<int>(std::min(Distance(figure.start, to), kLongestSwing) / longest);
  const Vec3 slice = (to - figure.start) / static_cast<float>(slices);
  for (int i = 0; i < slices; ++i) {
    moving.foot += slice;
    for (const Proxy* wall : walls.Of(figure.walls)) {
      const Clearance clearance = wall->volume.ClearanceOf(moving);
      if (clearance.depth <= 0) continue;
      moving.foot += clearance.away * std::min(clearance.depth, moving.radius);
      const float closing = -Dot(figure.body->velocity, clearance.away);
      if (closing > 0) figure.body->AddVelocity(clearance.away * (closing * (1 + kWallBounce)));
    }
  }
  return moving.foot;
}

bool FigureSolver::IsSafeStep(const Figure& figure, const Vec3& to) const {
  const std::span<Proxy* const> ground = floors.Of(figure.floors);
  const Vec3 ahead = to + Normalized(to - figure.carried) * kLookAhead;
  return FindFooting(ground, to, kStepHeight) && FindFooting(ground, ahead, kStepHeight);
}

void FigureSolver::Land(Figure& figure) const {
  Body& body = *figure.body;
  Vec3& foot = figure.shape.foot;
  const float drop = -body.velocity.y * kFixedStep;
  const float depth = body.floor ? std::max(drop, kStepHeight) : drop;
  const std::optional<Footing> footing = drop > 0 ? FindFooting(floors.Of(figure.floors), foot, depth) : std::nullopt;
  body.floor = footing ? footing->floor->collider : nullptr;
  body.inward = footing ? footing->inward : kZero;
  foot.y = footing ? footing->height : foot.y - drop;
  if (footing) body.velocity.y = 0;
}

void FigureSolver::MoveNode(const Figure& figure) const {
  Body& body = *figure.body;
  body.node().SetPosition(figure.shape.foot + figure.footToNode);
  body.lastStep = step;
  body.lastFoot = figure.shape.foot;
  body.lastLocalPosition = body.node().LocalPosition();
}

void FigureSolver::NoteContacts(const Figure& figure) {
  for (Proxy* const& floor : floors.Of(figure.floors)) {
    const bool isUnderfoot = floor->collider == figure.body->floor.Get() ||
                             (figure.body->floor && FindFooting({&floor, 1}, figure.shape.foot, ContactLog::kEndGap));
    if (isUnderfoot) contacts->Note(*figure.proxy, *floor, 0);
  }
  const Extent region = figure.shape.Bounds().Grown(ContactLog::kEndGap);
  for (const auto& others : {walls.Of(figure.walls), pushers.Of(figure.pushers), triggers.Of(figure.triggers)}) {
    for (const Proxy* other : others) {
      if (!other->volume.Bounds().Meets(region)) continue;
      contacts->Note(*figure.proxy, *other, other->volume.GapTo(figure.shape, ContactLog::kEndGap));
    }
  }
}

}  // namespace engine
