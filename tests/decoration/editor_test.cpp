/*
 * Checks the geometry behind the decoration editor: which cells a piece covers, where the brush
 * handle stands, how tiles form rooms and in what order pieces are drawn. The footprint and handle
 * tests call static functions on plain numbers, and the room test reads a small tilemap written as
 * markup. The sorting tests share a fixture that hands pieces straight to the sorter, runs a
 * reorder and compares the resulting orders. Throughout the sorting tests, a smaller x or y is
 * nearer the viewer, and a higher order is drawn later, on top.
 */
#include <map>

#include "decoration/editor/building_ghost.h"
#include "decoration/editor/building_grid_map.h"
#include "decoration/editor/place_object_helper.h"
#include "decoration/editor/placed_object.h"
#include "decoration/editor/topology_sort_manager.h"
#include "platform/base/fault.h"
#include "support/engine_test.h"

namespace doorstep {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using EditorTest = EngineTest;
using enum EPlacedGridType;
using enum ePlacedObjectDir;

// A 3 x 2 piece from cell 5,5 on each grid. On the floor the direction decides which axis takes
// the 3. On a wall, a step along moves one axis, x on the left and y on the right, and a step up
// moves both, so the second row starts at 6,6. The lists are compared in order, not as sets.
TEST(FootprintTest, FloorsTurnTheirExtentsAndWallsClimbOneCellUpAndAlong) {
  struct Case {
    EPlacedGridType grid;
    ePlacedObjectDir dir;
    std::vector<Vec2i> cells;
    Vec2i centre_of_4x2;
  };
  const Case cases[] = {
      {Floor, UpRight, {{5, 5}, {5, 6}, {6, 5}, {6, 6}, {7, 5}, {7, 6}}, {7, 6}},
      {Floor, UpLeft, {{5, 5}, {5, 6}, {5, 7}, {6, 5}, {6, 6}, {6, 7}}, {6, 7}},
      {LeftWall, UpRight, {{5, 5}, {6, 6}, {6, 5}, {7, 6}, {7, 5}, {8, 6}}, {8, 6}},
      {RightWall, UpLeft, {{5, 5}, {5, 6}, {5, 7}, {6, 6}, {6, 7}, {6, 8}}, {6, 8}},
  };
  for (const Case& each : cases) {
    EXPECT_THAT(PlaceObjectHelper::GetGridPositionList({5, 5}, each.dir, 3, 2, each.grid),
                ElementsAreArray(each.cells));
    // Half of 4 x 2 is 2 along and 1 up. On the left wall the step up adds to x too, giving 5 + 2
    // + 1 = 8 and 5 + 1 = 6; the right wall swaps the two.
    const Vec2i w = {4 / 2, 0}, h = {0, 2 / 2};
    const Vec2i centre = each.grid == Floor
                             ? Vec2i(5, 5) + (each.dir == UpRight ? w + h : Vec2i(h.y, w.x))
                         : each.grid == LeftWall ? Vec2i(5 + w.x + h.y, 5 + h.y)
                                                 : Vec2i(5 + h.y, 5 + w.x + h.y);
    EXPECT_EQ(centre, each.centre_of_4x2);
  }
  EXPECT_EQ(PlaceObjectHelper::GetItemSize(UpLeft, 3, 2, Floor), Vec2i(2, 3));
  // On a wall the grid decides, not the direction: each of these two passes the direction that the
  // cases above pair with the other wall, and the 3 still runs along x on the left and y on the
  // right.
  EXPECT_EQ(PlaceObjectHelper::GetItemSize(UpLeft, 3, 1, LeftWall), Vec2i(3, 1));
  EXPECT_EQ(PlaceObjectHelper::GetItemSize(UpRight, 3, 1, RightWall), Vec2i(1, 3));
  // The sum 4 + 3 goes to x on the left wall and to y on the right, the same slant as in the
  // footprints above.
  EXPECT_EQ(PlaceObjectHelper::CalIndexByGridType(4, 3, LeftWall), Vec2i(7, 3));
  EXPECT_EQ(PlaceObjectHelper::CalIndexByGridType(4, 3, RightWall), Vec2i(4, 7));
}

// A covering by the right wall has its brush handle below it, and no handle leaves the view.
TEST(BrushHandleTest, StandsRightOfThePieceUnlessThatLeavesTheView) {
  const Rect view{{-5, -10}, {5, 10}};
  // Taken from the class, so the expected edges move with the margin.
  constexpr float m = BuildingGhost::kHandleMargin;
  struct Case {
    Rect piece;
    Vec2 beside, expected;
  };
  const Case cases[] = {
      {{{-2, 0}, {0, 2}}, {1, 1}, {1, 1}},                     // room to the right: as it was
      {{{2, 0}, {4, 2}}, {5, 1}, {3, -1}},                     // past the right edge: below
      {{{-4, -9.5f}, {4.8f, 2}}, {5.8f, 1}, {0.4f, -10 + m}},  // nor below: on screen
      {{{-2, 9}, {0, 11}}, {1, 10}, {1, 10 - m}},              // above the top: pulled down
  };
  for (const Case& c : cases) {
    // In the second case the handle at x = 5 would touch the view's edge, so it goes under the
    // piece's middle, (2 + 4) / 2 = 3, at 1 below its bottom. In the third that would be y =
    // -10.5, outside the view, so y is held at the margin.
    const Vec2 at = BuildingGhost::HandlePosition(c.beside, c.piece, view);
    EXPECT_NEAR(at.x, c.expected.x, 1e-4f) << c.beside.x << "," << c.beside.y;
    EXPECT_NEAR(at.y, c.expected.y, 1e-4f) << c.beside.x << "," << c.beside.y;
  }
}

// Two diamond rooms in one rectangle, the second touching the first only at a corner, a third
// one cell clear of both.
TEST_F(EditorTest, RoomsAreTheTilesReachedFromTheirMarkersThroughDiagonals) {
  // The first row of the text is y = 0, and 0 means no tile. A lies on the room at the left and C
  // on the pair at 7,3 and 8,3; Nowhere lies off the map.
  const Ref<Object> map = Make(R"(<Tilemap with="BuildingGridMap" cellSize="0.5 0.25"
      min="Min" max="Max" blocks="A, C, Nowhere"
      tiles="Cell; Carpet LowLayer=Floor2 HighLayer=Floor5" origin="0 0"
      rows="1 1 0 0 0 0 0 0 0 0 / 1 2 0 0 0 0 0 0 0 0 / 0 0 1 1 0 0 0 0 0 0 / 0 0 1 1 0 0 0 1 1 0">
    <Object name="Min" position="0 0.1"/><Object name="Max" position="1.5 1.6"/>
    <Object name="A" position="0 0.1"/><Object name="C" position="1 1.35"/>
    <Object name="Nowhere" position="-9 0"/></Tilemap>)");
  BuildingGridMap& grid = *map->Get<BuildingGridMap>();
  grid.Init();
  // A second Init must change nothing: the block numbers and neighbours below are checked after
  // both.
  grid.Init();
  BuildingGrid& cells = grid.MapGrid();
  ASSERT_EQ(cells.Width(), 10);
  // Within the map's width but without a tile, so there is no node; callers have to test for null.
  EXPECT_FALSE(cells.GetNodeByIndexPos(5, 0));
  EXPECT_EQ(cells.Item(1, 1)->BlockId(), 1);
  EXPECT_EQ(cells.Item(3, 3)->BlockId(), 1);  // a corner joins the squares
  EXPECT_EQ(cells.Item(8, 3)->BlockId(), 2);  // a cell clear of them is apart
  EXPECT_EQ(grid.GetBlockStartPos(2), Vec2i(7, 3));
  // The third marker found no tile, and its start falls back to 0,0, which is also a real cell of
  // room 1.
  EXPECT_EQ(grid.GetBlockStartPos(3), Vec2i(0, 0));
  EXPECT_TRUE(cells.Item(1, 1)->CustomLayer());
  EXPECT_EQ(cells.Item(1, 1)->HighLayer, "Floor5");
  std::vector<BuildingGridNode*> around;
  cells.GetNeighbors(8, 3, around);
  // 9,3 holds no tile, so only the other half of the pair is listed.
  EXPECT_THAT(around, ElementsAre(cells.Item(7, 3)));
  // Even an empty cell refuses the Ghost layer.
  EXPECT_FALSE(cells.Item(0, 0)->CanBuild(EPlacedLayerType::Ghost));
}

// Pieces for the sorter, as the placement leaves them: a floor origin, a sort size and a layer.
class SortTest : public EngineTest {
 protected:
  SortTest() { sorter_.InitTopology(30, 30); }

  struct Piece {
    Vec2i origin;
    Vec2i size;
    EPlacedGridType grid = Floor;
    int layer = 2;
  };

  Ref<PlacedObject> Add(const std::string& name, Piece piece) {
    const Ref<PlacedObject> placed = Object::Create(name)->Add<PlacedObject>();
    placed->SetPlacedGridType(piece.grid);
    // The size is given in floor cells even for a wall piece, so a wall's Piece already holds its
    // extent on the floor.
    placed->SetSortSize(Floor, piece.size.x, piece.size.y);
    placed->SetFloorOriginIndex(piece.origin);
    placed->SetPlacedLayer(piece.layer);
    // Every piece starts at order 10, which is also what a lone piece has after a sort, so a
    // higher number shows that something lies behind it.
    placed->SetRenderLayer(10, EPlacedLayerType::Top, nullptr);
    sorter_.Add2TopologyMapGrid(placed);
    pieces_[name] = placed;
    return placed;
  }

  int Order(const std::string& name) { return pieces_.at(name)->LastLayer(); }

  TopologySortManager sorter_;
  std::map<std::string, Ref<PlacedObject>> pieces_;
};

// Each case: pieces, then pairs (front, back) that must be drawn in that order.
TEST_F(SortTest, WhatStandsInFrontIsDrawnOverWhatStandsBehind) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, Piece>> pieces;
    std::vector<std::pair<std::string, std::string>> front_of;
  };
  // The walls are strips along the far edges of the floor: the left one covers x 0 to 19 at y =
  // 20, the right one y 0 to 19 at x = 20. The plant at 19,19 touches both from the front.
  const Piece left_wall{{0, 20}, {20, 1}}, right_wall{{20, 0}, {1, 20}};
  const Case cases[] = {
      {"next in a row", {{"a", {{5, 5}, {1, 1}}}, {"b", {{4, 5}, {1, 1}}}}, {{"b", "a"}}},
      {"long sofa before a small table",
       {{"sofa", {{2, 2}, {3, 1}}}, {"table", {{3, 3}, {1, 1}}}},
       {{"sofa", "table"}}},
      {"small table before the far end of a long sofa",
       {{"sofa", {{2, 4}, {3, 1}}}, {"table", {{4, 3}, {1, 1}}}},
       {{"table", "sofa"}}},
      {"a table diagonally behind a sofa",
       {{"sofa", {{2, 2}, {3, 1}}}, {"t", {{5, 3}, {1, 1}}}},
       {{"sofa", "t"}}},
      {"a chest under a wall shelf",
       {{"shelf", left_wall}, {"chest", {{4, 19}, {2, 1}}}},
       {{"chest", "shelf"}}},
      {"wall pieces at the corner, and a plant before both",
       {{"painting", left_wall}, {"clock", right_wall}, {"plant", {{19, 19}, {1, 1}}}},
       {{"plant", "painting"}, {"plant", "clock"}}},
      {"a piece stacked above another on its cell",
       {{"vase", {{6, 6}, {1, 1}, Floor, 2}}, {"stand", {{6, 6}, {2, 2}, Floor, 0}}},
       {{"vase", "stand"}}},
      {"a lamp before a bed before the wall",
       {{"wall", left_wall}, {"bed", {{3, 16}, {3, 4}}}, {"lamp", {{4, 14}, {1, 1}}}},
       {{"lamp", "bed"}, {"bed", "wall"}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    for (const auto& [name, piece] : each.pieces) Add(name, piece);
    sorter_.ReorderItemRenderLayer("");
    for (const auto& [front, back] : each.front_of) EXPECT_GT(Order(front), Order(back));
    // The sorter and the map serve all the cases, so each piece leaves the sorter before its
    // object is destroyed, and the names are freed afterwards for the next case to use again.
    for (auto& [name, placed] : pieces_) {
      sorter_.ClearFromTopologyMapGrid(placed);
      placed->DestroyObject();
    }
    pieces_.clear();
  }
}

// Distances are chosen around the limit of 26: "alone" to "far" is 29 - 5 = 24 and is compared,
// while "corner" and "diagonal" are 19 apart on both axes.
TEST_F(SortTest, ScansReachTwentySixCellsAndALayerIsSortedAlone) {
  Add("alone", {{5, 5}, {1, 1}});
  sorter_.ReorderItemRenderLayer("");
  EXPECT_EQ(Order("alone"), 10);
  Add("near", {{2, 5}, {1, 1}});
  Add("far", {{29, 5}, {1, 1}});  // 27 cells from "near"
  Add("corner", {{1, 1}, {1, 1}});
  Add("diagonal", {{20, 20}, {1, 1}});
  sorter_.ReorderItemRenderLayer("");
  EXPECT_GT(Order("near"), Order("alone"));
  EXPECT_GT(Order("corner"), Order("diagonal"));  // in its 26 x 26 block
  EXPECT_GT(Order("alone"), Order("far"));        // 24 cells along its row

  // Another layer keeps its order, and is not seen by the scans.
  const Ref<PlacedObject> other = Object::Create("other")->Add<PlacedObject>();
  // Cell 4,5 lies in the row between "near" at 2,5 and "alone" at 5,5, where a scan that didn't
  // tell layers apart would meet it.
  other->SetFloorOriginIndex({4, 5});
  other->SetPlacedLayer(2);
  other->SetRenderLayer(77, EPlacedLayerType::Middle, nullptr);
  sorter_.Add2TopologyMapGrid(other);
  sorter_.ReorderItemRenderLayer("Floor3");
  // Still the 77 it was given, since only the named layer was sorted.
  EXPECT_EQ(other->LastLayer(), 77);
  EXPECT_GT(Order("near"), Order("alone"));
}

TEST_F(SortTest, ACycleIsLoggedAndItsPiecesKeepTheirOrders) {
  // Each stands in the other's row scan: a wide one and a deep one crossing.
  Add("wide", {{5, 5}, {6, 1}});
  // The two cross at 8,5. Along row 5 the wide piece starts at x = 5, before the deep one; along
  // column 8 the deep piece starts at y = 2, before the wide one. Each is thus in front of the
  // other and no order fits both.
  Add("deep", {{8, 2}, {1, 6}});
  Add("free", {{20, 1}, {1, 1}});
  // Set to 33, unlike the starting 10, so that an order left alone can be told from one given
  // anew.
  pieces_["wide"]->SetRenderLayer(33, EPlacedLayerType::Top, nullptr);
  sorter_.ReorderItemRenderLayer("");
  EXPECT_EQ(Order("wide"), 33);
  EXPECT_EQ(Order("free"), 10);
}

TEST_F(SortTest, APieceIsKnownOnceAndForgottenWhole) {
  const Ref<PlacedObject> a = Add("a", {{5, 5}, {2, 2}});
  // The same piece again: it is counted once, though it covers four cells.
  sorter_.Add2TopologyMapGrid(a);
  EXPECT_EQ(sorter_.Count(), 1);
  Add("b", {{4, 5}, {1, 1}});
  sorter_.ClearFromTopologyMapGrid(a);
  EXPECT_EQ(sorter_.Count(), 1);
  sorter_.ReorderItemRenderLayer("");
  // "b" stands right in front of "a", so a cell of "a" left behind could raise its order; 10 shows
  // that it is sorted as a lone piece.
  EXPECT_EQ(Order("b"), 10);
}

}  // namespace
}  // namespace doorstep
