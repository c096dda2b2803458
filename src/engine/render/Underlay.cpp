#include "engine/render/Underlay.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "engine/host/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Occluder.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const ComponentClass<Underlay> kClass("Underlay");

/// The side of the squares of pixels that the floors must hide whole for them to be left out.
constexpr float kSquare = 32;
constexpr float kLargestSquare = 128;
/// Each box is a draw call of its own.
constexpr std::size_t kMostOpenings = 12;

}  // namespace

Underlay::Underlay() { openings.reserve(PatchGrid::kMostCells); }

void Underlay::Submit(DrawList& list) const {
  if (!GetMesh()) return;
  DrawList::Model model{*GetMesh(), Materials()};
  const Mat4 toWorld = node().Matrix();
  const View& view = list.GetView();
  const Vec2 screen = TheScreen().Size();
  const Mat4 toSheet = glm::inverse(toWorld);
  const bool isAbove = (toSheet * Vec4(view.eye, 1)).y > 0;
  // Where small squares would take too many boxes, larger ones may not.
  for (float square = kSquare; isAbove && square <= kLargestSquare; square *= 2) {
    grid.Cover({Vec2(0), screen}, square);
    for (const Occluder* occluder : Roster<Occluder>::All()) occluder->Cover(view, toSheet, screen, grid);
    if (!FindOpenings()) continue;
    for (const glm::ivec4& opening : openings) {
      model.within = opening;
      list.Add(model, toWorld);
    }
    return;
  }
  list.Add(model, toWorld);
}

bool Underlay::FindOpenings() const {
  // The fewer squares a box takes in beyond its own, the more are left out; but the boxes must be few.
  for (int slack = 1; slack < 2 * grid.Columns(); slack *= 2) {
    if (FindOpenings(slack * static_cast<int>(grid.CellSize()))) return true;
  }
  return false;
}

bool Underlay::FindOpenings(int slack) const {
  // A row's runs of open squares become boxes, from the low corner to the high one. A row whose runs begin and end
  // within `slack` pixels of those of the row before it widens that row's boxes instead, unless they would overlap.
  openings.clear();
  std::size_t bandStart = 0;
  std::size_t bandRuns = 0;
  bool isAnyHidden = false;
  for (int row = 0; row < grid.Rows(); ++row) {
    const std::size_t rowStart = openings.size();
    for (int column = 0; column < grid.Columns();) {
      if (grid.IsHidden(column, row)) {
        isAnyHidden = true;
        ++column;
        continue;
      }
      const int first = column;
      while (column < grid.Columns() && !grid.IsHidden(column, row)) ++column;
      const Vec2 low = grid.CellArea(first, row).low;
      const Vec2 high = grid.CellArea(column - 1, row).high;
      openings.emplace_back(low.x, low.y, high.x, high.y);
    }
    const std::size_t runs = openings.size() - rowStart;
    const auto band = std::span(openings).subspan(bandStart, bandRuns);
    const auto widened = [&](std::size_t run) {
      const glm::ivec4& own = openings[rowStart + run];
      const glm::ivec4& box = band[run];
      return glm::ivec4(std::min(box.x, own.x), std::min(box.y, own.y), std::max(box.z, own.z), std::max(box.w, own.w));
    };
    bool joins = runs > 0 && runs == bandRuns;
    for (std::size_t run = 0; joins && run < runs; ++run) {
      const glm::ivec4& own = openings[rowStart + run];
      joins = std::abs(own.x - band[run].x) <= slack && std::abs(own.z - band[run].z) <= slack &&
              (run + 1 == runs || widened(run).z <= widened(run + 1).x);
    }
    if (joins) {
      for (std::size_t run = 0; run < runs; ++run) band[run] = widened(run);
      openings.resize(rowStart);
    } else {
      bandStart = rowStart;
      bandRuns = runs;
    }
    if (openings.size() > kMostOpenings) break;
  }
  if (!isAnyHidden || openings.size() > kMostOpenings) return false;
  for (glm::ivec4& box : openings) box = {box.x, box.y, box.z - box.x, box.w - box.y};
  return true;
}

}  // namespace engine
