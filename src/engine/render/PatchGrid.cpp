#include "engine/render/PatchGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How near, in cells, an edge may pass to a cell and still be taken to touch it: more than rounding can move it.
constexpr float kSlack = 1e-3F;

/// The cell that holds `x`, kept within `count` before it becomes an integer, since a shape may reach far out.
int CellOf(float x, int count) { return static_cast<int>(std::floor(std::clamp(x, -1.0F, static_cast<float>(count)))); }

}  // namespace

PatchGrid::PatchGrid() {
  hidden.reserve(kMostCells);
  touched.reserve(kMostCells);
}

void PatchGrid::Cover(const Area& area, float smallest) {
  bounds = area;
  columns = 0;
  rows = 0;
  if (area.low.x < area.high.x && area.low.y < area.high.y) {
    for (cell = smallest;; cell *= 2) {
      const glm::ivec2 count(glm::ceil((area.high - area.low) / cell));
      columns = count.x;
      rows = count.y;
      if (columns * rows <= kMostCells) break;
    }
  }
  hidden.assign(static_cast<std::size_t>(columns * rows), 0);
}

PatchGrid::Area PatchGrid::CellArea(int column, int row) const {
  const Vec2 low = bounds.low + Vec2(column, row) * cell;
  return {glm::max(low, bounds.low), glm::min(low + cell, bounds.high)};
}

bool PatchGrid::IsHidden(const Area& area) const {
  if (rows == 0 || area.high.x < area.low.x || area.high.y < area.low.y) return false;
  const auto cellOf = [this](const Vec2& point) {
    const Vec2 inCells = (point - bounds.low) / cell;
    return glm::clamp(glm::ivec2(CellOf(inCells.x, columns), CellOf(inCells.y, rows)), glm::ivec2(0),
                      glm::ivec2(columns - 1, rows - 1));
  };
  const glm::ivec2 first = cellOf(area.low);
  const glm::ivec2 last = cellOf(area.high);
  for (int row = first.y; row <= last.y; ++row) {
    for (int column = first.x; column <= last.x; ++column) {
      if (!IsHidden(column, row)) return false;
    }
  }
  return true;
}

void PatchGrid::Hide(std::span<const Vec2> points, std::span<const std::size_t> ringEnds) {
  if (points.empty() || rows == 0) return;
  inCells.clear();
  for (const Vec2& point : points) inCells.push_back((point - bounds.low) / cell);
  Vec2 low(inCells.front());
  Vec2 high(low);
  for (const Vec2& point : inCells) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  if (high.x < 0 || low.x > static_cast<float>(columns)) return;
  const int lastRow = std::min(rows - 1, CellOf(high.y, rows));
  for (int row = std::max(0, CellOf(low.y, rows)); row <= lastRow; ++row) HideRow(row, inCells, ringEnds);
}

void PatchGrid::HideRow(int row, std::span<const Vec2> points, std::span<const std::size_t> ringEnds) {
  const float top = static_cast<float>(row) - kSlack;
  const float bottom = static_cast<float>(row + 1) + kSlack;
  const float middle = static_cast<float>(row) + 0.5F;
  touched.assign(static_cast<std::size_t>(columns), 0);
  crossings.clear();

  std::size_t ringStart = 0;
  for (const std::size_t ringEnd : ringEnds) {
    for (std::size_t i = ringStart; i < ringEnd; ++i) {
      const Vec2& a = points[i];
      const Vec2& b = points[i + 1 < ringEnd ? i + 1 : ringStart];
      if (std::max(a.y, b.y) < top || std::min(a.y, b.y) > bottom) continue;

      // Every cell of the row that the part of the edge within the row passes through, or comes near.
      const auto xAt = [&](float y) {
        return a.y == b.y ? a.x : a.x + (b.x - a.x) * std::clamp((y - a.y) / (b.y - a.y), 0.0F, 1.0F);
      };
      const float from = a.y == b.y ? std::min(a.x, b.x) : std::min(xAt(top), xAt(bottom));
      const float to = a.y == b.y ? std::max(a.x, b.x) : std::max(xAt(top), xAt(bottom));
      const int last = std::min(columns - 1, CellOf(to + kSlack, columns));
      for (int column = std::max(0, CellOf(from - kSlack, columns)); column <= last; ++column) {
        touched[static_cast<std::size_t>(column)] = 1;
      }

      if ((a.y <= middle) != (b.y <= middle)) crossings.push_back(a.x + (b.x - a.x) * (middle - a.y) / (b.y - a.y));
    }
    ringStart = ringEnd;
  }

  // Between each pair of crossings the middle of the row is inside, and so is every untouched cell there.
  std::ranges::sort(crossings);
  for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
    const int last = std::min(columns - 1, CellOf(crossings[i + 1] - 0.5F, columns));
    for (int column = std::max(0, CellOf(crossings[i] - 0.5F, columns) + 1); column <= last; ++column) {
      if (!touched[static_cast<std::size_t>(column)]) hidden[static_cast<std::size_t>(row * columns + column)] = 1;
    }
  }
}

}  // namespace engine
