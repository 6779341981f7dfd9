/*
 * Tests the walking grid and its path search on small maps, without a district. Random grids are
 * searched both by the game and by a slow reference, and the paths must agree cell for cell; a
 * tiny fixed map covers lines of sight, nearest cells and a patch that comes and goes. The search
 * is one shared object that keeps its last path and a running count, and paths are remembered
 * between calls, so a test has to forget them or compare counts before and after.
 */
#include <map>

#include "characters/grid/a_star.h"
#include "characters/grid/game_map.h"
#include "platform/base/random.h"
#include "platform/scene/template.h"
#include "support/engine_test.h"

namespace doorstep {
namespace {

using WalkGridTest = EngineTest;

// The search as plainly as it can be written: the first of the cheapest in a list.
GridPath ReferencePath(const GridNode* start, const GridNode* end) {
  // A diagonal step costs 14 and a straight one 10. The same formula prices a step and estimates
  // the rest of the way: from (0, 0) to (10, 15) it gives 10 * 14 + 5 * 10 = 190.
  const auto cost = [](const GridNode* a, const GridNode* b) {
    const int dx = std::abs(a->x - b->x), dy = std::abs(a->y - b->y);
    return 14 * std::min(dx, dy) + 10 * std::abs(dx - dy);
  };
  std::map<const GridNode*, int> g{{start, 0}};
  std::map<const GridNode*, const GridNode*> from;
  for (GridPath open{start}; !open.empty();) {
    // Of equally cheap nodes the earliest in the list wins. Erasing keeps the others in order and
    // new nodes go to the end, so this order settles every tie.
    const auto best =
        std::ranges::min_element(open, {}, [&](auto* node) { return g[node] + cost(node, end); });
    const GridNode* current = *best;
    open.erase(best);
    if (current == end) {
      GridPath path;
      // The start has no entry in the map, so looking it up gives null and ends the walk back.
      for (const GridNode* node = end; node; node = from[node]) path.insert(path.begin(), node);
      return path;
    }
    for (const GridNode* next : current->neighbors) {
      // The neighbours are packed to the front, and the first null ends them.
      if (!next) break;
      const int through = g[current] + cost(current, next);
      if (!g.contains(next)) {
        // Only a node not met before joins the list; one that gets cheaper keeps its place. A node
        // already taken out cannot get cheaper, as the estimate never exceeds the cost of a
        // detour.
        open.push_back(next);
      } else if (through >= g[next]) {
        continue;
      }
      g[next] = through;
      from[next] = current;
    }
  }
  return {};
}

TEST_F(WalkGridTest, TheSearchBreaksTiesAsAPlainListWould) {
  int found = 0;
  for (int round = 0; round < 60; ++round) {
    // Enough searches of one grid, at times, to use up its notes' stamps.
    const int repeats = round % 20 == 0 ? 300 : 1;
    MapGrid grid(nullptr, {0, 0}, {16, 16});
    for (int i = 0; i < 256; ++i) {
      // Cells 0 and 250 are the start and the end, since 250 = 15 * 16 + 10, and are always laid.
      // The others grow rarer with each round: nearly all in round 0, about two in five in round
      // 59.
      if (i == 0 || i == 250 || Random::Range(0, 100) > round)
        grid.AddGirdNode({i % 16, i / 16}, {});
    }
    grid.RefreshAllNodeNeighbors();
    GridNode* start = grid.GetWalkableNodeByIndexPos({0, 0});
    GridNode* end = grid.GetWalkableNodeByIndexPos({10, 15});
    const GridPath expected = ReferencePath(start, end);
    for (int repeat = 0; repeat < repeats; ++repeat) {
      // Without this, a repeat could be answered from a remembered path and never reach the
      // search.
      grid.ForgetPaths();
      ASSERT_EQ(AStar::Instance().Search(grid, start, end), !expected.empty());
      if (!expected.empty()) ASSERT_EQ(AStar::Instance().Path(), expected) << round;
    }
    found += !expected.empty();
  }
  // Makes sure that the random grids gave enough solvable cases, and at least one without a way
  // through.
  EXPECT_GT(found, 30);
  EXPECT_LT(found, 60);
}

// A row with a gap at x = 3 and a sorting tile at x = 1, and a patch that bridges the gap.
constexpr char kMaps[] = R"(
  <GameMapManager>
    <GameMap name="RoleMap" origin="0 0" tiles="Path; Sort Layer=Floor2 SortInLayer=7"
             rows="1 2 1 0 1 1 / 1*3 0 1 1 / 1*3 0 1 1">
      <Object name="MinTile" position="0 0.25"/><Object name="MaxTile" position="1.5 2"/>
    </GameMap>
    <DynamicGameMap name="Patch" origin="2 0" tiles="Path" rows="1 1" active="false">
      <Object name="MinTile" position="1 0.75"/><Object name="MaxTile" position="1.5 1"/>
    </DynamicGameMap>
  </GameMapManager>)";

TEST_F(WalkGridTest, StraightLinesStopAtGapsAndSpecialTiles) {
  Template::FromXml(kMaps).Instantiate();
  const MapGrid& grid = GameMapManager::Instance()->GetGameMap(GameMapType::eRole)->Grid();
  EXPECT_TRUE(grid.CanDirectSeeByIndex({0, 1}, {2, 1}));
  EXPECT_TRUE(grid.CanDirectSeeByIndex({0, 0}, {2, 2}));
  EXPECT_FALSE(grid.CanDirectSeeByIndex({0, 0}, {2, 0}));
  EXPECT_FALSE(grid.CanDirectSeeByIndex({0, 1}, {5, 1}));
  // Every cell in between can be walked, but two across and one along is neither a straight line
  // nor an even diagonal.
  EXPECT_FALSE(grid.CanDirectSeeByIndex({0, 1}, {2, 2}));
  EXPECT_EQ(grid.GetNodeByWorldPos(grid.GetCellCenterWorld({1, 0}))->tile.layer,
            BuildingLayer::Floor2);
  EXPECT_EQ(grid.GetNearestNodeByWorldPos(grid.GetCellCenterWorld({3, 1}), 0)->ToString(), "2,0");
  EXPECT_EQ(grid.GetNearestNodeByWorldPos({1000, 1000}, 0), nullptr);
}

// As a pet left swimming in the spa's pool: three cells past the rows' ends, the nearest cell (by
// the world's measure, on this slanted grid) is found within three cells' reach, and none within
// two.
TEST_F(WalkGridTest, OneWhereNobodyWalksFindsTheNearestCellWithinReach) {
  Template::FromXml(kMaps).Instantiate();
  const MapGrid& grid = GameMapManager::Instance()->GetGameMap(GameMapType::eRole)->Grid();
  const Vec2 in_the_water = grid.GetCellCenterWorld({8, 1});
  EXPECT_EQ(grid.GetNearestNodeByWorldPos(in_the_water, 0), nullptr);
  ASSERT_NE(grid.GetNearestNodeWithin(in_the_water, 3), nullptr);
  EXPECT_EQ(grid.GetNearestNodeWithin(in_the_water, 3)->ToString(), "5,0");
  EXPECT_EQ(grid.GetNearestNodeWithin(in_the_water, 2), nullptr);
  // On the grid it is the position's own cell.
  EXPECT_EQ(grid.GetNearestNodeWithin(grid.GetCellCenterWorld({4, 2}), 3)->ToString(), "4,2");
}

TEST_F(WalkGridTest, APatchComesAndGoesAndTakesRememberedPathsWithIt) {
  const Ref<Object> patch = Template::FromXml(kMaps).Instantiate()->Find("Patch");
  MapGrid& grid = GameMapManager::Instance()->GetGameMap(GameMapType::eRole)->Grid();
  AStar& search = AStar::Instance();
  const auto crosses = [&] {
    return search.Search(grid, grid.GetWalkableNodeByIndexPos({0, 0}),
                         grid.GetWalkableNodeByIndexPos({5, 2}));
  };
  EXPECT_FALSE(crosses());
  for (int round = 0; round < 2; ++round) {
    patch->SetActive(true);
    const int64_t before = search.SearchCount();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(crosses());
    // Two of the five calls are answered from memory. That the second round needs 3 searches again
    // shows that switching the patch made the grid forget.
    EXPECT_EQ(search.SearchCount() - before, 3);
    patch->SetActive(false);
    EXPECT_FALSE(crosses());
    // The patch also covers (2, 0), which belongs to the map itself and must stay when the patch
    // goes.
    EXPECT_NE(grid.GetWalkableNodeByIndexPos({2, 0}), nullptr);
  }
}

}  // namespace
}  // namespace doorstep
