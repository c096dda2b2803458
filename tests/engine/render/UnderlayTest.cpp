/*
 * Checks that what floors hide can be left out of drawing without a change in the picture. The
 * first tests drive a PatchGrid directly and compare its hidden cells with a drawn map. The
 * fixture then sets a camera above a wide sheet and adds floors that carry both a mesh and an
 * Occluder. Its tests submit to a DrawList of their own to learn how much would be drawn, and
 * compare screenshots taken with the occluders on and off. Turning an Occluder off leaves the
 * floor's mesh in place, so both pictures must be equal.
 */
#include "engine/render/Underlay.h"

#include <fmt/core.h>

#include <string>
#include <vector>

#include "engine/host/Picture.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Occluder.h"
#include "engine/render/PatchGrid.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// The hidden cells, a row a line from the first, '#' for hidden.
std::vector<std::string> Hidden(const PatchGrid& grid) {
  std::vector<std::string> rows;
  for (int row = 0; row < grid.Rows(); ++row) {
    std::string& line = rows.emplace_back();
    for (int column = 0; column < grid.Columns(); ++column) line += grid.IsHidden(column, row) ? '#' : '.';
  }
  return rows;
}

TEST(PatchGridTest, HidesTheCellsThatAShapeHoldsWhollyAndNoneThatAnEdgeTouches) {
  PatchGrid grid;
  // With cells of side 1 from the origin, the column and row of a cell are the whole parts of the
  // points inside it.
  grid.Cover({Vec2(0), Vec2(8)}, 1);
  // An outline through the middles of cells, and a hole that runs the other way along lines of the grid.
  const std::vector<Vec2> points{{0.5F, 0.5F}, {7.5F, 0.5F}, {7.5F, 6.5F}, {0.5F, 6.5F},
                                 {3, 3},       {3, 4},       {4.5F, 4},    {4.5F, 3}};
  // Each entry is the index one past a ring's last point: points 0 to 3 are the outline, 4 to 7
  // the hole.
  const std::size_t ends[] = {4, 8};
  grid.Hide(points, ends);
  // The outline cuts through columns 0 and 7 and rows 0 and 6, which leaves columns 1 to 6 of rows
  // 1 to 5. The hole spans x 3 to 4.5 and y 3 to 4. Its edges along x = 3, y = 3 and y = 4 touch
  // the cells on both sides, so columns 2 to 4 of rows 2 to 4 stay open, not just the cells inside
  // it.
  EXPECT_EQ(Hidden(grid), (std::vector<std::string>{"........",  //
                                                    ".######.",  //
                                                    ".#...##.",  //
                                                    ".#...##.",  //
                                                    ".#...##.",  //
                                                    ".######.",  //
                                                    "........",  //
                                                    "........"}));
}

TEST(PatchGridTest, GrowsItsCellsToStayFewAndNeverPassesItsArea) {
  PatchGrid grid;
  // At the side asked for, this area of 203 by 200 would take 40600 cells. However large the cells
  // become, the first must begin and the last must end exactly on the area's corners.
  grid.Cover({Vec2(-100), Vec2(103, 100)}, 1);
  EXPECT_LE(grid.Columns() * grid.Rows(), PatchGrid::kMostCells);
  EXPECT_EQ(grid.CellArea(0, 0).low, Vec2(-100));
  EXPECT_EQ(grid.CellArea(grid.Columns() - 1, grid.Rows() - 1).high, Vec2(103, 100));

  // An area without width has no cells at all, so there is no cell to ask about afterwards.
  grid.Cover({Vec2(0), Vec2(0, 10)}, 1);
  EXPECT_EQ(grid.Columns() * grid.Rows(), 0);
}

// The sheet fills the whole screen until a floor hides part of it, which makes kWidth * kHeight
// the result of Drawn() for "nothing left out". Sheet and floors are unlit and free of fog, so
// each shows one flat colour that can be compared exactly.
class UnderlayTest : public EngineTest {
 protected:
  static constexpr int kWidth = 360;
  static constexpr int kHeight = 640;

  UnderlayTest() {
    app->Resize(kWidth, kHeight);
    Build(R"({"position": [0, 14, -12], "rotation": [50, 0, 0], "components": {"Camera": {"main": true}}})");
    sheet = &Build(R"({"position": [0, -5, 0], "components": {
      "Underlay": {"mesh": {"shape": "quad", "size": 120}, "material": {"color": "#ff4010", "lit": false, "fog": false}}}})");
  }

  /// A floor with its top at y = 0, on a solid that reaches one unit down.
  Node& AddFloor(const Vec3& position, float turn, std::string_view shape = kHoledSquare) {
    // The shape goes in twice, so that the mesh and the occluder have the same outline and holes.
    // The mesh is 1 high and centred at -0.5, which puts its top at the node's own height. Doubled
    // braces are literal ones for fmt.
    return Build(fmt::format(R"({{"position": [{}, {}, {}], "rotation": [0, {}, 0], "components": {{
      "MeshRenderer": {{"material": {{"color": "#30c050", "lit": false, "fog": false}},
                       "mesh": {{"shape": "extrude", {}, "height": 1, "position": [0, -0.5, 0]}}}},
      "Occluder": {{{}, "depth": 1}}}}}})",
                             position.x, position.y, position.z, turn, shape, shape));
  }

  static constexpr std::string_view kHoledSquare =
      R"("outline": {"size": [12, 12], "round": 1}, "holes": [{"radius": 2.5}])";
  static constexpr std::string_view kSquare = R"("outline": {"size": [12, 12], "round": 1})";
  /// An L, whose corners become sharp where the top draws in from them.
  static constexpr std::string_view kCorner = R"("outline": {"round": 0.1, "points": [
      [0, 0], [10, 0], [10, 3], [3, 3], [3, 10], [0, 10]]})";

  /// The pixels that the sheet is drawn within.
  int Drawn(std::size_t* calls = nullptr) const {
    // A fresh list takes the camera as it stands now, so a test may change the scene and simply
    // call this again. The areas of the items are added up; an item whose box has no width is not
    // limited to a box and counts as the whole screen.
    DrawList list;
    list.Begin(View::Of(*Camera::Main(), Lighting{}, kBlack));
    sheet->Require<Underlay>().Submit(list);
    if (calls) *calls = list.Seen().size();
    int pixels = 0;
    for (const DrawList::Item& item : list.Seen())
      pixels += item.within.z > 0 ? item.within.z * item.within.w : kWidth * kHeight;
    return pixels;
  }

  Color Seen(const Vec3& point) {
    const Vec2 pixel = TheScreen().Flip(Camera::Main()->WorldToScreen(point));
    return app->Screenshot().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }

  Node* sheet = nullptr;
};

TEST_F(UnderlayTest, LeavesOutWhatTheFloorsHideAndLooksTheSameForIt) {
  ASSERT_EQ(Drawn(), kWidth * kHeight);
  Node& level = AddFloor({-7, 0, 2}, 0);
  Node& turned = AddFloor({6, 1, 12}, 30);
  Node& whole = AddFloor({-8, 0.5F, 22}, -15, kSquare);
  Node& corner = AddFloor({-10, 0, -6}, 0, kCorner);
  // Nine tenths of 360 by 640 is 207360 pixels. The bound asks for a real saving without fixing
  // the exact boxes.
  EXPECT_LT(Drawn(), kWidth * kHeight * 9 / 10);
  const Color sheetColor = Seen({4, -5, 34});
  // The turned floor is centred here and its hole has a radius of 2.5, so the sheet shows. The
  // next point lies 4 units from the centre, past the hole but within the 12 by 12 square, so the
  // floor shows.
  EXPECT_EQ(Seen({6, 1, 12}), sheetColor) << "through the hole";
  EXPECT_NE(Seen({6, 1, 16}), sheetColor);

  const Picture withHiding = app->Screenshot();
  // Only the occluders go; the floors are still drawn over the sheet, which is now submitted
  // whole.
  for (Node* floor : {&level, &turned, &whole, &corner}) floor->Require<Occluder>().SetEnabled(false);
  EXPECT_EQ(Drawn(), kWidth * kHeight);
  EXPECT_TRUE(app->Screenshot().rgba == withHiding.rgba) << "the same picture when nothing is left out";
}

TEST_F(UnderlayTest, AFloorHidesNothingWhileItIsNotDrawnOpaqueOrIsSeenFromBelow) {
  Node& floor = AddFloor({0, 0, 4}, 0);
  ASSERT_LT(Drawn(), kWidth * kHeight);

  // Each state is undone before the next is tried, so that every expectation has a single cause.
  floor.Require<MeshRenderer>().OwnMaterial().cutoff = 0.5F;
  EXPECT_EQ(Drawn(), kWidth * kHeight) << "dissolving";
  floor.Require<MeshRenderer>().OwnMaterial().cutoff.reset();
  floor.Require<MeshRenderer>().SetEnabled(false);
  EXPECT_EQ(Drawn(), kWidth * kHeight) << "not drawn";
  floor.Require<MeshRenderer>().SetEnabled(true);
  // The camera is at a height of 14, so a floor at 20 is seen from its underside.
  floor.SetPosition({0, 20, 4});
  EXPECT_EQ(Drawn(), kWidth * kHeight) << "above the eye";
}

TEST_F(UnderlayTest, ScatteredFloorsStillTakeFewBoxes) {
  std::vector<Node*> floors;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // Places run from -12 to 12 in x and from -2 to 22 in z, 8 apart, so squares of side 6 leave
      // gaps between them. Each is turned 10 degrees further than the last, up to 150, so few
      // edges line up with the screen.
      const Vec3 place(static_cast<float>(column * 8 - 12), 0, static_cast<float>(row * 8 - 2));
      floors.push_back(&AddFloor(place, static_cast<float>(10 * (row * 4 + column)), R"("outline": {"size": [6, 6]})"));
    }
  }
  std::size_t calls = 0;
  EXPECT_LT(Drawn(&calls), kWidth * kHeight * 19 / 20);
  // Sixteen scattered floors could cut the sheet into many small boxes. The limit keeps the number
  // of draws low even if some hidden pixels are drawn for it.
  EXPECT_LE(calls, 12U);

  const Picture withHiding = app->Screenshot();
  for (Node* floor : floors) floor->Require<Occluder>().SetEnabled(false);
  EXPECT_TRUE(app->Screenshot().rgba == withHiding.rgba) << "the same picture when nothing is left out";
}

TEST_F(UnderlayTest, WhatStandsBelowTheFloorsIsLeftOutWhereTheirTopsHideItAndLooksTheSameForIt) {
  // Covers x from -16 to 0 and z from -5 to 25, with a hole around (-4, 6).
  Node& floor =
      AddFloor({-8, 0, 10}, 0, R"("outline": {"size": [16, 30]}, "holes": [{"radius": 2.5, "position": [4, -4]}])");
  // The height is a parameter so that a box can reach through the floor's top. A bool is formatted
  // as true or false, which is valid JSON as it stands.
  const auto add = [this](const Vec3& position, float height, bool isBelowFloors = true) -> Node& {
    return Build(fmt::format(R"({{"position": [{}, {}, {}], "components": {{"MeshRenderer": {{
      "mesh": {{"shape": "box", "size": [0.6, {}, 0.6]}}, "belowFloors": {}, "castsShadow": false,
      "material": {{"color": "#4060ff", "lit": false, "fog": false}}}}}}}})",
                             position.x, position.y, position.z, height, isBelowFloors));
  };
  // Submits this one renderer to an empty list: if the list is still empty afterwards, the
  // renderer has left itself out.
  const auto isDrawn = [](const Node& node) {
    DrawList list;
    list.Begin(View::Of(*Camera::Main(), Lighting{}, kBlack));
    node.Require<MeshRenderer>().Submit(list);
    return !list.Seen().empty();
  };
  // What counts is where the line from the eye at (0, 14, -12) crosses the floor's top at y = 0.
  // For the box at (-4.9, -3, 9.9) that is 14/17 of the way, at about (-4, 6), the middle of the
  // hole. For the one at x = 4 it is x = 3.3, past the floor's edge at 0. The box at y = -0.5 is
  // 1.4 high and so reaches up to 0.2.
  const struct {
    Node& node;
    bool isDrawn;
    const char* what;
  } cases[] = {
      {add({-8, -3, 20}, 1), false, "under the floor"},
      {add({-4.9F, -3, 9.9F}, 1), true, "seen through the hole"},
      {add({4, -3, 14}, 1), true, "beside the floor"},
      {add({-8, -0.5F, 18}, 1.4F), true, "rising through the floor's top"},
      {add({-6, -3, 18}, 1, false), true, "not marked as below the floors"},
  };
  for (const auto& [node, drawn, what] : cases) EXPECT_EQ(isDrawn(node), drawn) << what;

  const Picture withHiding = app->Screenshot();
  floor.Require<Occluder>().SetEnabled(false);
  // The first box was left out above, so this shows that the occluder alone was the reason.
  EXPECT_TRUE(isDrawn(cases[0].node));
  EXPECT_TRUE(app->Screenshot().rgba == withHiding.rgba) << "the same picture when nothing is left out";
}

}  // namespace
}  // namespace engine
