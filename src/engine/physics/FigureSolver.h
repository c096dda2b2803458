#pragma once

#include <span>
#include <vector>

#include "engine/physics/NeighbourGrid.h"
#include "engine/physics/Proxy.h"

namespace engine {

class ContactLog;
class Scenery;
struct PhysicsRules;

/// Moves all figures through one step.
///
/// Figures and pushers only ever argue about where a figure would like to end up. Walls and floors have the last word,
/// on the way there from where it stood, so no crush can put anyone through a wall or into the ground.
class FigureSolver {
 public:
  FigureSolver(Scenery& scenery, ContactLog& contacts);

  /// Enters a figure for the next `Solve`.
  void Add(Body& body, Proxy& proxy);

  /// Moves the figures' nodes, notes their contacts and forgets them.
  void Solve(const PhysicsRules& stepRules);

 private:
  /// A stretch of one of the lists of colliders near the figures.
  struct Run {
    std::size_t first = 0;
    std::size_t count = 0;
  };

  /// One kind of collider near the figures, figure after figure.
  struct Nearby {
    void Add(Run& run, Proxy& proxy);
    std::span<Proxy* const> Of(const Run& run) const { return {all.data() + run.first, run.count}; }

    std::vector<Proxy*> all;
  };

  struct Figure {
    Upright shape;  ///< Where it would like to end up.
    float lightness = 1;
    int layer = 0;
    bool isHeld = false;  ///< Its node is below another body's.
    Body* body = nullptr;
    Proxy* proxy = nullptr;
    Vec3 footToNode = kZero;
    Vec3 start = kZero;     ///< Where the last step left its foot.
    Vec3 placed = kZero;    ///< Where the game has put it since.
    Vec3 carried = kZero;   ///< And its floor.
    Vec3 unpushed = kZero;  ///< And its own motion.
    Run floors, walls, pushers, triggers;
  };

  struct Pair {
    Figure* first;
    Figure* second;
    float gap;  ///< The smallest of this step.
  };

  void Advance(Figure& figure) const;
  void LookAround(Figure& figure);
  void FindPairs();
  void GiveWayToPushers(Figure& figure) const;
  static void Separate(Pair& pair);
  void Travel(Figure& figure) const;
  Vec3 Sweep(const Figure& figure, const Vec3& to) const;
  bool IsSafeStep(const Figure& figure, const Vec3& to) const;
  void Land(Figure& figure) const;
  void MoveNode(const Figure& figure) const;
  void NoteContacts(const Figure& figure);

  Scenery* scenery;
  ContactLog* contacts;
  const PhysicsRules* rules = nullptr;
  std::int64_t step = 0;  ///< How many have been solved.
  std::vector<Figure> figures;
  NeighbourGrid grid;
  std::vector<Pair> pairs;
  Nearby floors, walls, pushers, triggers;
};

}  // namespace engine
