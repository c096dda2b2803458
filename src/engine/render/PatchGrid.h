#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Square cells over a rectangle of a plane, which shapes lying on the plane hide. A cell is hidden only when one
/// shape holds all of it: no edge of the shape may so much as touch it.
class PatchGrid {
 public:
  /// The most cells that a grid holds: `Cover` makes them larger to keep within it.
  static constexpr int kMostCells = 1024;

  /// A rectangle in the plane, as (x, z).
  struct Area {
    Vec2 low{0.0F};
    Vec2 high{0.0F};
  };

  PatchGrid();

  /// Lays cells of side `smallest` over `area` from its low corner, doubled in size until they are few enough. Those at
  /// the high edges are cut to fit. None are hidden yet.
  void Cover(const Area& area, float smallest);

  /// Hides the cells that lie wholly inside a shape: its rings are an outline and its holes, one after another, each
  /// ending before the index that `ringEnds` gives. Which way they run does not matter.
  void Hide(std::span<const Vec2> points, std::span<const std::size_t> ringEnds);

  float CellSize() const { return cell; }
  int Columns() const { return columns; }
  int Rows() const { return rows; }
  bool IsHidden(int column, int row) const { return hidden[static_cast<std::size_t>(row * columns + column)] != 0; }

  /// Whether all the cells are hidden that `area` reaches into, of those within the grid.
  bool IsHidden(const Area& area) const;

  /// The part of the plane that a cell covers.
  Area CellArea(int column, int row) const;

 private:
  void HideRow(int row, std::span<const Vec2> points, std::span<const std::size_t> ringEnds);

  Area bounds;
  float cell = 1;
  int columns = 0;
  int rows = 0;
  std::vector<std::uint8_t> hidden;
  std::vector<std::uint8_t> touched;  ///< Of one row, by an edge.
  std::vector<float> crossings;       ///< Of one row's middle, by the edges.
  std::vector<Vec2> inCells;          ///< The shape's points, measured in cells from the low corner.
};

}  // namespace engine
