#include "driver/bot/Terrain.h"

#include <algorithm>
#include <numbers>
#include <queue>

#include "driver/bot/Hazards.h"
#include "driver/bot/Novice.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "gameplay/Layers.h"
#include "gameplay/props/MoveBridgeMono.h"
#include "gameplay/props/RotateBridge.h"
#include "gameplay/traps/OnceFloorTrigger.h"

namespace game {

namespace {

constexpr float kCell = 0.3F;
constexpr Vec3 kMargin{16, 0, 10};  // Round the zone's two joints.
constexpr float kWidestMap = 160;   // No zone's map reaches 60 on either side.
constexpr int kSurveysPerSweep = 24;
constexpr int kLanePoses = 40;
constexpr int kLookAhead = 3;  // Cells.
constexpr float kLongestSlide = 14;

constexpr float kProbeReach = 0.25F;
constexpr Vec3 kBodyHalfSize{0.2F, 0.3F, 0.2F};
constexpr float kBodyHeight = 0.6F;

// What a unit of way costs beyond 1.
constexpr float kRimCost = 14;
constexpr float kRimWidth = 1.6F;
constexpr float kLaneCost = 1;
constexpr float kBrittleCost = 10;
constexpr float kCrumblingCost = 10;
constexpr float kTrapCost = 8;
constexpr float kDeathCost = 2000;

engine::LayerMask MaskOf(std::string_view layer) { return engine::LayerMask::Of(engine::LayerNamed(layer)); }

}  // namespace

std::optional<Floor> Floor::At(const Vec3& point) {
  const auto hit =
      Service<engine::Physics>().RayCast(Flat(point) + kUp * kProbeReach, -kUp, 2 * kProbeReach, kGroundMask);
  if (!hit) return std::nullopt;
  const Node& node = hit->collider->node();
  Floor floor;
  if (const auto* ferry = node.GetInParents<MoveBridgeMono>()) floor.mover = &ferry->node();
  if (const auto* swing = node.GetInParents<RotateBridge>()) floor.mover = &swing->node();
  if (const auto* tile = node.GetInParents<OnceFloorTrigger>()) {
    floor.isBrittle = true;
    floor.isCrumbling = tile->IsReadyDown();
  }
  return floor;
}

float Floor::StillFor() const {
  if (!mover) return Terrain::kNoWay;
  const auto* ferry = mover->Get<MoveBridgeMono>();
  return ferry ? ferry->WaitLeft() : mover->Require<RotateBridge>().WaitLeft();
}

Terrain::Terrain(Node& zone, const Vec3& from, Novice* novice)
    : novice(novice), walls(kGroundMask | MaskOf("Wall") | MaskOf("Default")), doors(MaskOf("Door")) {
  // A damaged zone may put its joints anywhere, even at infinity or nowhere. The map keeps within reach of the player,
  // so that it always fits in memory and is felt out in good time; what lies beyond it is no way.
  const auto orHere = [&from](const Vec3& joint) { return glm::any(glm::isnan(joint)) ? from : joint; };
  const Vec3 start = orHere(zone.At("start").Position());
  const Vec3 end = orHere(zone.At("end").Position());
  const Vec3 reach(kWidestMap / 2, 0, kWidestMap / 2);
  const Vec3 low = glm::max(glm::min(glm::min(start, end) - kMargin, from - kOne), from - reach);
  const Vec3 high = glm::min(glm::max(glm::max(start, end) + kMargin, from + kOne), from + reach);
  origin = Flat(low);
  columns = static_cast<int>((high.x - low.x) / kCell);
  rows = static_cast<int>((high.z - low.z) / kCell);
  cells.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));

  std::vector<Node*> movers;
  std::vector<Node*> holders;  // Of riders.
  for (auto* ferry : zone.GetAllInChildren<MoveBridgeMono>()) {
    movers.push_back(&ferry->node());
    for (const std::vector<Ref<Node>>* gates : ferry->Gates()) {
      for (const Ref<Node>& gate : *gates) {
        if (gate) holders.push_back(gate.Get());
      }
    }
  }
  for (auto* swing : zone.GetAllInChildren<RotateBridge>()) movers.push_back(&swing->node());
  holders.insert(holders.end(), movers.begin(), movers.end());
  for (Node* holder : holders) {
    for (const auto* rail : holder->GetAllInChildren<engine::BoxCollider>(engine::Inactive::Include)) {
      if (doors.Has(rail->node().Layer())) riders.push_back(rail);
    }
  }
  for (int index = 0; index < CellCount(); ++index) Probe(index);
  for (const Node* mover : movers) MarkLanes(*mover);
}

void Terrain::Probe(int index) {
  const int column = index % columns;
  const int row = index / columns;
  if (column == 0 || column == columns - 1 || row == 0 || row == rows - 1) return;

  Cell& cell = CellAt(index);
  const std::optional<Floor> floor = Floor::At(PointOf(index));
  if (novice && floor && floor->isCrumbling && Novice::InSight(PointOf(index))) novice->SawTileGiveWay();
  const bool knowsTiles = !novice || novice->KnowsTiles();
  cell.hasFloor = floor.has_value();
  cell.isBrittle = floor && floor->isBrittle && knowsTiles;
  cell.isCrumbling = floor && floor->isCrumbling && knowsTiles;
  const auto holds = [&](engine::LayerMask mask) {
    return Service<engine::Physics>().CheckBox(PointOf(index) + kUp * kBodyHeight, kBodyHalfSize, mask);
  };
  cell.isWall = holds(walls);
  cell.isDoor = holds(doors) && !IsOnRider(PointOf(index) + kUp * kBodyHeight);
  cell.isVolatile = cell.isVolatile || cell.isDoor || cell.isWall || (floor && floor->isBrittle);
}

/// A ferry's lane is all its way. A swing bridge's is only where it rests: it can be left nowhere else.
void Terrain::MarkLanes(const Node& mover) {
  const auto* ferry = mover.Get<MoveBridgeMono>();
  const auto* swing = mover.Get<RotateBridge>();
  for (int index = 0; index < CellCount(); ++index) {
    const std::optional<Floor> floor = CellAt(index).hasFloor ? Floor::At(PointOf(index)) : std::nullopt;
    if (!floor || floor->mover != &mover) continue;
    for (int pose = 0; pose <= kLanePoses; ++pose) {
      const float t = static_cast<float>(pose) / kLanePoses;
      Vec3 arm = PointOf(index) - mover.Position();
      if (ferry) arm += Lerp(ferry->WaysToEnds()[0], ferry->WaysToEnds()[1], t);
      if (swing) arm = Yaw(Lerp(swing->TurnsToEnds().x, swing->TurnsToEnds().y, t)) * arm;
      // Half a cell to each side leaves no holes in a lane that was turned.
      for (const Vec3& nudge : {kZero, kRight, kForward, -kRight, -kForward}) {
        const int reached = IndexOf(mover.Position() + arm + nudge * (kCell / 2));
        if (reached == 0) continue;
        CellAt(reached).isVolatile = true;
        if (ferry || pose == 0 || pose == kLanePoses) CellAt(reached).isLane = true;
      }
    }
  }
}

/// A barrier that rides on a bridge only keeps the player on its deck, and goes where the deck goes. Taken as fixed
/// where it stands now, it would cut across the lanes that the deck will turn to, and so the way to wherever they
/// lead. The lanes already say where the deck will be, and the drop beside it stops a way off its side without them.
/// A ferry's gate is the same: it stands only while the lane beyond it holds no deck to step onto.
bool Terrain::IsOnRider(const Vec3& body) const {
  // The body is upright and the rail may be turned any way: wide enough to hold the body's box however it is turned.
  const float reach = std::hypot(kBodyHalfSize.x, kBodyHalfSize.z);
  return std::ranges::any_of(riders, [&](const engine::BoxCollider* rail) {
    if (!rail->node().IsActive() || !rail->IsRunning()) return false;
    const Vec3 offset = glm::abs(rail->node().PointToLocal(body) - rail->Center());
    const Vec3 half = rail->Size() / 2.0F;
    return offset.x <= half.x + reach && offset.y <= half.y + kBodyHalfSize.y && offset.z <= half.z + reach;
  });
}

void Terrain::Survey(const Vec3& from, const Hazards& hazards) {
  for (int index = 0; index < CellCount(); ++index) {
    Cell& cell = CellAt(index);
    if (cell.isVolatile || index % kSurveysPerSweep == surveys % kSurveysPerSweep) Probe(index);
    if (!cell.IsOpen()) continue;
    const Hazards::Threat threat = hazards.ThreatAt(PointOf(index));
    const bool isTrap = threat != Hazards::Threat::None || cell.danger > 0;
    cell.danger = threat == Hazards::Threat::Always ? kDeathCost : isTrap ? kTrapCost : 0;
  }
  ++surveys;
  MeasureClearance();
  FindWays(IndexOf(from));
}

void Terrain::MeasureClearance() {
  for (Cell& cell : cells) cell.clearance = cell.hasFloor || cell.isLane ? kRimWidth : 0;
  const auto relax = [this](int index, int side) {
    float& clearance = CellAt(index).clearance;
    if (clearance == 0) return;
    for (const int step : {1, columns}) clearance = std::min(clearance, CellAt(index + side * step).clearance + kCell);
    for (const int step : {columns - 1, columns + 1}) {
      clearance = std::min(clearance, CellAt(index + side * step).clearance + kCell * std::numbers::sqrt2_v<float>);
    }
  };
  for (int index = 0; index < CellCount(); ++index) relax(index, -1);
  for (int index = CellCount() - 1; index >= 0; --index) relax(index, 1);
}

float Terrain::StepCost(const Cell& cell) {
  const float exposure = 1 - cell.clearance / kRimWidth;
  return 1 + kRimCost * exposure * exposure * exposure + cell.danger + (cell.isLane ? kLaneCost : 0) +
         (cell.isBrittle ? kBrittleCost : 0) + (cell.isCrumbling ? kCrumblingCost : 0);
}

void Terrain::FindWays(int start) {
  for (Cell& cell : cells) {
    cell.cost = kNoWay;
    cell.previous = -1;
  }
  if (start == 0) return;
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
  CellAt(start).cost = 0;
  frontier.emplace(0, start);
  while (!frontier.empty()) {
    const auto [cost, index] = frontier.top();
    frontier.pop();
    if (cost > CellAt(index).cost) continue;
    for (const int step : {1, -1, columns, -columns, columns + 1, columns - 1, 1 - columns, -1 - columns}) {
      Cell& next = CellAt(index + step);
      if (!next.IsOpen()) continue;
      const float total = cost + Distance(PointOf(index), PointOf(index + step)) * StepCost(next);
      if (total >= next.cost) continue;
      next.cost = total;
      next.previous = index;
      frontier.emplace(total, index + step);
    }
  }
}

float Terrain::CostTo(const Vec3& point) const { return CellAt(IndexOf(point)).cost; }

float Terrain::Unease(const Vec3& point) const { return StepCost(CellAt(IndexOf(point))) - 1; }

bool Terrain::IsWayBrittle(const Vec3& point) const {
  for (int index = IndexOf(point); index >= 0; index = CellAt(index).previous) {
    if (CellAt(index).isBrittle) return true;
  }
  return false;
}

Vec3 Terrain::NextToward(const Vec3& point) const {
  std::vector<int> way;
  for (int index = IndexOf(point); index >= 0; index = CellAt(index).previous) way.push_back(index);
  return way.size() > kLookAhead ? PointOf(way[way.size() - 1 - kLookAhead]) : Flat(point);
}

std::optional<Vec3> Terrain::Approach(const Vec3& point, float radius) const {
  constexpr float kDistanceWeight = 20;  // Closeness counts for more than all but a deadly step.
  std::optional<Vec3> best;
  float bestScore = kNoWay;
  const int reach = static_cast<int>(radius / kCell);
  for (int z = -reach; z <= reach; ++z) {
    for (int x = -reach; x <= reach; ++x) {
      const Vec3 offset = Vec3(x, 0, z) * kCell;
      const float score = CostTo(point + offset) + Length(offset) * kDistanceWeight;
      if (Length(offset) > radius || score >= bestScore) continue;
      bestScore = score;
      best = Flat(point) + offset;
    }
  }
  return best;
}

std::optional<float> Terrain::DistanceToDrop(const Vec3& from, const Vec3& direction) const {
  for (int step = 1; step < kLongestSlide / kCell; ++step) {
    const float distance = static_cast<float>(step) * kCell;
    const Cell& cell = CellAt(IndexOf(from + direction * distance));
    if (cell.isWall && step > 1) return std::nullopt;
    if (!cell.hasFloor || cell.danger == kDeathCost) return distance;
  }
  return kLongestSlide;
}

/// All that lies on the border or beyond it is cell 0.
int Terrain::IndexOf(const Vec3& point) const {
  const auto column = static_cast<int>(std::lround((point.x - origin.x) / kCell));
  const auto row = static_cast<int>(std::lround((point.z - origin.z) / kCell));
  return column > 0 && column < columns - 1 && row > 0 && row < rows - 1 ? row * columns + column : 0;
}

Vec3 Terrain::PointOf(int index) const { return origin + Vec3(index % columns, 0, index / columns) * kCell; }

}  // namespace game
