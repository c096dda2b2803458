/*
 * A countdown and a target drive the ferry. OnStep waits while curTime is above zero, then moves
 * toward the target on each fixed step; on arrival it opens that end's gates, rebuilds the
 * surface, flips the target and restarts the countdown. Play puts all of this in its starting
 * state.
 */
#include "gameplay/props/MoveBridgeMono.h"

#include "engine/scene/Fields.h"

namespace game {
namespace {

const engine::ComponentClass<MoveBridgeMono> kClass("MoveBridgeMono");

constexpr float kArrivalDistance = 0.05F;

}  // namespace

void MoveBridgeMono::DeclareFields(Fields& fields) {
  fields.Add("surface", surface);
  fields.Add("startNode", startNode);
  fields.Add("endNode", endNode);
  fields.Add("startGates", startGates);
  fields.Add("endGates", endGates);
  fields.Add("curSpeed", curSpeed);
  fields.Add("interval", interval);
  fields.Add("isWork", isWork);
  fields.Add("isToEnd", isToEnd);
}

void MoveBridgeMono::Play() {
  isToEnd ? ResetAtStart() : ResetAtEnd();
  SetMoveToEnd(isToEnd);
  curTime = 0;
  Berth(nullptr);
}

void MoveBridgeMono::SetMoveToEnd(bool toEnd) {
  isToEnd = toEnd;
  target = toEnd ? endNode : startNode;
}

bool MoveBridgeMono::MoveTo(const Ref<Node>& point) {
  if (!point) return true;
  const Vec3 way = Flat(point->Position() - node().Position());
  node().SetPosition(node().Position() + ClampLength(way, curSpeed * kFixedStep));
  // This is the distance from before the step, so a step that reaches the point from farther than
  // 0.05 away reports arrival only on the next one.
  return Length(way) < kArrivalDistance;
}

void MoveBridgeMono::RebuildSurface() const {
  if (surface) surface->Build();
}

void MoveBridgeMono::OnStep() {
  if (!isWork) return;
  curTime -= kFixedStep;
  if (curTime > 0) return;
  // The berth is set only while the ferry rests, so the gates are shut once on departure and not
  // again on each step under way.
  if (berth) Berth(nullptr);
  if (!MoveTo(target)) return;
  Berth(isToEnd ? &endGates : &startGates);  // First, so that the way it opens is on the new surface.
  RebuildSurface();
  SetMoveToEnd(!isToEnd);
  curTime = interval;
}

void MoveBridgeMono::Berth(const std::vector<Ref<Node>>* gates) {
  for (const std::vector<Ref<Node>>* each : {&startGates, &endGates}) {
    for (const Ref<Node>& gate : *each) {
      // A null argument matches neither list, so all gates stand. A gate named in both lists
      // follows endGates, which is handled last.
      if (gate) gate->SetActive(each != gates);
    }
  }
  berth = gates;
}

void MoveBridgeMono::PlaceAt(const Ref<Node>& point) {
  if (point) node().SetPosition(point->Position());
}

}  // namespace game
