/*
 * Finds the mesh point nearest to a position and chooses the velocities with which agents avoid
 * each other. A step first records where all agents are in a neighbour grid, then lets those whose
 * turn it is plan and sample a velocity among their neighbours, and last has every agent walk. The
 * grid knows agents by index alone, so the list of walkers must keep its order from the filling of
 * the grid until the last agent has steered.
 */
#include "engine/navigation/Navigation.h"

#include <DetourObstacleAvoidance.h>

#include <array>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavSurface.h"

namespace engine {
namespace {

constexpr unsigned kStepsPerTurn = 4;
constexpr std::size_t kMostNeighbours = 6;
constexpr float kNeighbourRange = 0.8F;
constexpr float kLeastGap = 0.02F;
constexpr std::size_t kUsualAgents = 512;
/// Nearly every agent is found at the first reach; the second brings back one that was shoved onto a bridge.
constexpr std::array<float, 2> kReaches = {0.5F, 10};

/// Short-sighted and pushy: a horde should pour in, and the physics keeps it from overlapping.
constexpr dtObstacleAvoidanceParams kAvoidance{.velBias = 0.4F,
                                               .weightDesVel = 2,
                                               .weightCurVel = 0.75F,
                                               .weightSide = 0.2F,
                                               .weightToi = 0.75F,
                                               .horizTime = 0.6F,
                                               .adaptiveDivs = 5,
                                               .adaptiveRings = 2,
                                               .adaptiveDepth = 1};

}  // namespace

Navigation::Navigation() : avoidance(std::make_unique<dtObstacleAvoidanceQuery>()) {
  // Room for the six circles that ShowNeighbours can add, and for one segment, though walls are
  // not shown to the query here.
  avoidance->init(kMostNeighbours, 1);
  walkers.reserve(kUsualAgents);
}

Navigation::~Navigation() = default;

void Navigation::Add(NavAgent& agent) {
  // Consecutive numbers spread agents that are added together over the four steps of a cycle.
  agent.turn = nextTurn++;
  walkers.push_back({agent.node().Position(), &agent});
}

void Navigation::Remove(NavAgent& agent) {
  std::erase_if(walkers, [&agent](const Walker& walker) { return walker.agent == &agent; });
}

std::optional<NavPoint> Navigation::Locate(const Vec3& position) const {
  std::optional<NavPoint> nearest;
  for (const float reach : kReaches) {
    for (const NavSurface* surface : surfaces) {
      const std::optional<NavPoint> point = surface->mesh ? surface->mesh->Nearest(position, reach) : std::nullopt;
      if (!point) continue;
      if (!nearest || Distance(point->position, position) < Distance(nearest->position, position)) nearest = point;
    }
    // The wide reach is tried only when the narrow one found nothing on any surface, which spares
    // the costlier search for agents that stand where they should.
    if (nearest) break;
  }
  return nearest;
}

void Navigation::RelocateLostAgents() const {
  for (const Walker& walker : walkers) {
    if (!walker.agent->IsOnMesh()) walker.agent->Relocate();
  }
}

void Navigation::Step() {
  ++step;
  grid.Reset(kNeighbourRange);
  for (Walker& walker : walkers) {
    walker.position = walker.agent->node().Position();
    // Added in the order of the list, so that an index from the grid is also the walker's index.
    grid.Add(walker.position);
  }
  for (const Walker& walker : walkers) {
    // An agent with turn 5 steers in steps 3, 7 and 11, since 5 + 3 = 8 divides by 4. Either
    // counter may wrap round without upsetting the rhythm, as 2^32 is a multiple of 4.
    if ((walker.agent->turn + step) % kStepsPerTurn == 0) Steer(walker);
  }
  for (const Walker& walker : walkers) walker.agent->Walk();
}

void Navigation::Steer(const Walker& walker) {
  NavAgent& agent = *walker.agent;
  agent.Plan();
  agent.chosen = agent.desired;
  // An agent that wants to stand still skips the neighbour search, and one with nobody near keeps
  // the desired velocity as it is. Otherwise the call has just filled the query with the circles
  // that the sampling below works on.
  if (agent.desired == kZero || ShowNeighbours(walker) == 0) return;
  avoidance->sampleVelocityAdaptive(&walker.position.x, agent.radius, agent.speed, &agent.velocity.x, &agent.desired.x,
                                    &agent.chosen.x, &kAvoidance);
}

/// Makes the nearest agents the obstacles to avoid, and counts them.
int Navigation::ShowNeighbours(const Walker& walker) {
  struct Neighbour {
    // An empty place counts as a neighbour at the very edge of the range, so the test against the
    // last place also turns away whoever is 0.8 or more away.
    float distanceSquared = kNeighbourRange * kNeighbourRange;
    const Walker* walker = nullptr;
  };
  std::array<Neighbour, kMostNeighbours> nearestFirst;
  grid.ForEachNear(walker.position, [&](std::size_t index) {
    const Vec3 between = walkers[index].position - walker.position;
    Neighbour candidate{Dot(between, between), &walkers[index]};
    if (candidate.distanceSquared >= nearestFirst.back().distanceSquared || candidate.walker == &walker) return;
    // The candidate takes the first place whose holder is farther, and the one pushed out moves on
    // down the list. With 0.1, 0.3 and 0.5 held, 0.2 swaps with 0.3, 0.3 with 0.5, and 0.5 goes on
    // to the next place or drops off the end.
    for (Neighbour& held : nearestFirst) {
      if (candidate.distanceSquared < held.distanceSquared) std::swap(candidate, held);
    }
  });

  avoidance->reset();
  for (const Neighbour& neighbour : nearestFirst) {
    if (!neighbour.walker) break;
    const NavAgent& other = *neighbour.walker->agent;
    // Agents that overlap would match each other's velocity for ever, so to one another they never quite touch.
    const float room = std::sqrt(neighbour.distanceSquared) - walker.agent->radius - kLeastGap;
    // With radii of 0.3 and middles 0.5 apart, the room is 0.5 - 0.3 - 0.02 = 0.18, so the other
    // is shown with radius 0.18 and not 0.3.
    avoidance->addCircle(&neighbour.walker->position.x, std::min(other.radius, room), &other.velocity.x,
                         &other.desired.x);
  }
  return avoidance->getObstacleCircleCount();
}

}  // namespace engine
