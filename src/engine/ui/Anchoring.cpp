/*
 * Reads an anchor and a stretch by name and turns each into a vector, by treating the enum's order
 * as cells of a square table. Reordering either enum would therefore change the layout.
 */
#include "engine/ui/Anchoring.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// Row by row from the top left.
enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
// Bit 0 of the value is the width and bit 1 the height, which makes it a two by two table.
enum class Stretch { None, Width, Height, Both };

constexpr auto EnumNames(Anchor /*tag*/) {
  using enum Anchor;
  return std::to_array<EnumName<Anchor>>({{"topLeft", TopLeft},
                                          {"top", Top},
                                          {"topRight", TopRight},
                                          {"left", Left},
                                          {"centre", Centre},
                                          {"right", Right},
                                          {"bottomLeft", BottomLeft},
                                          {"bottom", Bottom},
                                          {"bottomRight", BottomRight}});
}

constexpr auto EnumNames(Stretch /*tag*/) {
  using enum Stretch;
  return std::to_array<EnumName<Stretch>>({{"none", None}, {"width", Width}, {"height", Height}, {"both", Both}});
}

/// The column and row of an entry in a square table.
Vec2 CellOf(int index, int side) { return {index % side, index / side}; }

}  // namespace

void Anchoring::DeclareFields(Fields& fields) {
  Anchor anchor = Anchor::Centre;
  Stretch axes = Stretch::None;
  fields.Add("anchor", anchor);
  fields.Add("stretch", axes);
  fields.Add("inset", inset);
  // Columns and rows 0 to 2 become 0, 0.5 and 1: `BottomLeft` is 6, cell (0, 2), point (0, 1).
  point = CellOf(static_cast<int>(anchor), 3) * 0.5F;
  // `Height` is 2, cell (0, 1), so only the vertical axis stretches.
  stretch = CellOf(static_cast<int>(axes), 2);
}

}  // namespace engine
