#pragma once

#include <array>
#include <vector>

#include "core/Basics.h"
#include "engine/navigation/NavSurface.h"

namespace game {

/// A ferry: shuttles on the level between two points, and waits at each.
///
/// Each end may have gates: barriers that stand whenever the ferry is not at that end, such as a rope across its
/// landing and another across the ferry's own bow. They shut the moment it leaves, so that whoever fought beside the
/// berth does not follow it into the gap, and nobody on board walks off the end that faces nothing.
class MoveBridgeMono final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// Goes to the end that `isToEnd` starts from, and sets off at once.
  void Play();
  void SetMoveToEnd(bool toEnd);
  void ResetAtStart() { PlaceAt(startNode); }
  void ResetAtEnd() { PlaceAt(endNode); }

  /// One step toward a point, never past it. True when it is there, or there is no such point.
  bool MoveTo(const Ref<Node>& point);
  void RebuildSurface() const;

  /// Seconds until it leaves the end where it waits; 0 while it is under way.
  float WaitLeft() const { return std::max(curTime, 0.0F); }
  /// The gates of its start and of its end.
  std::array<const std::vector<Ref<Node>>*, 2> Gates() const { return {&startGates, &endGates}; }
  /// The way from here to each of its two ends.
  std::array<Vec3, 2> WaysToEnds() const {
    return {Flat(startNode->Position() - node().Position()), Flat(endNode->Position() - node().Position())};
  }

 private:
  void OnStart() override { Play(); }
  void OnStep() override;
  void PlaceAt(const Ref<Node>& point);
  /// Opens the gates of the end where it now rests, and shuts all others; none opens while it is under way.
  void Berth(const std::vector<Ref<Node>>* gates);

  Ref<engine::NavSurface> surface;  ///< Rebuilt on each arrival, so that enemies can board.
  Ref<Node> startNode;
  Ref<Node> endNode;
  std::vector<Ref<Node>> startGates;
  std::vector<Ref<Node>> endGates;
  float curSpeed = 3;
  float interval = 10;  ///< Seconds at each end.
  bool isWork = true;
  bool isToEnd = true;

  Ref<Node> target;
  float curTime = 0;
  const std::vector<Ref<Node>>* berth = nullptr;  ///< The gates that stand open while it waits.
};

}  // namespace game
