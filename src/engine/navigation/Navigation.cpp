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
constexpr float kNeighbourRange = 1;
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
  avoidance->init(kMostNeighbours, 1);
  walkers.reserve(kUsualAgents);
}

Navigation::~Navigation() = default;

void Navigation::Add(NavAgent& agent) {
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
    if (nearest) break;
  }
  return nearest;
}

void Navigation::Step() {
  ++step;
  SortWalkers();
  for (std::size_t i = 0; i < walkers.size(); ++i) {
    if ((walkers[i].agent->turn + step) % kStepsPerTurn == 0) Steer(i);
  }
  for (const Walker& walker : walkers) walker.agent->Walk();
}

// By insertion, because hardly anyone has overtaken anyone since the last step.
void Navigation::SortWalkers() {
  for (auto next = walkers.begin(); next != walkers.end(); ++next) {
    next->position = next->agent->node().Position();
    for (auto at = next; at != walkers.begin() && at->position.x < (at - 1)->position.x; --at)
      std::iter_swap(at, at - 1);
  }
}

void Navigation::Steer(std::size_t index) {
  NavAgent& agent = *walkers[index].agent;
  agent.Plan();
  agent.chosen = agent.desired;
  if (agent.desired == kZero || ShowNeighbours(index) == 0) return;
  avoidance->sampleVelocityAdaptive(&walkers[index].position.x, agent.radius, agent.speed, &agent.velocity.x,
                                    &agent.desired.x, &agent.chosen.x, &kAvoidance);
}

/// Makes the nearest agents the obstacles to avoid, and counts them.
int Navigation::ShowNeighbours(std::size_t index) {
  struct Neighbour {
    float distanceSquared = kNeighbourRange * kNeighbourRange;
    const Walker* walker = nullptr;
  };
  std::array<Neighbour, kMostNeighbours> nearest;
  const Vec3& position = walkers[index].position;
  // Keeps `nearest` in order. False once the walkers in this direction are all too far away.
  const auto consider = [&](const Walker& other) {
    const Vec3 between = other.position - position;
    Neighbour candidate{Dot(between, between), &other};
    if (candidate.distanceSquared >= nearest.back().distanceSquared) {
      return between.x * between.x < nearest.back().distanceSquared;
    }
    for (Neighbour& held : nearest) {
      if (candidate.distanceSquared < held.distanceSquared) std::swap(candidate, held);
    }
    return true;
  };
  for (std::size_t east = index + 1; east < walkers.size() && consider(walkers[east]);) ++east;
  for (std::size_t west = index; west > 0 && consider(walkers[west - 1]);) --west;

  avoidance->reset();
  for (const Neighbour& neighbour : nearest) {
    if (!neighbour.walker) break;
    const NavAgent& other = *neighbour.walker->agent;
    // Agents that overlap would match each other's velocity for ever, so to one another they never quite touch.
    const float room = std::sqrt(neighbour.distanceSquared) - walkers[index].agent->radius - kLeastGap;
    avoidance->addCircle(&neighbour.walker->position.x, std::min(other.radius, room), &other.velocity.x,
                         &other.desired.x);
  }
  return avoidance->getObstacleCircleCount();
}

}  // namespace engine
