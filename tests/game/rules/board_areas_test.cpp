#include "game/rules/board_areas.h"

#include <gtest/gtest.h>

#include "game/board/lb_rect.h"
#include "game/board/misc.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "tests/game/rules/board_fixture.h"

namespace rules {
namespace {

using board::Index;
using fixtures::cells;

class BoardAreasTest : public fixtures::BoardTest {};

int colsOf(int row) { return row % 2 == 1 ? core::G.cols - 1 : core::G.cols; }

TEST_F(BoardAreasTest, CellStepsOnTheShiftedRows) {
  struct Case {
    Index a, b;
    int steps;
  };
  const Case cases[] = {
      {{4, 5}, {4, 5}, 0}, {{4, 5}, {3, 4}, 1}, {{4, 5}, {3, 5}, 1}, {{4, 5}, {3, 6}, 2},  // even row: upper are c-1, c
      {{5, 5}, {4, 5}, 1}, {{5, 5}, {4, 6}, 1}, {{5, 5}, {4, 4}, 2},                       // odd row: upper are c, c+1
      {{4, 5}, {4, 7}, 2}, {{4, 5}, {2, 4}, 2}, {{4, 5}, {2, 7}, 3}, {{0, 0}, {2, 2}, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cellSteps(c.a, c.b), c.steps) << c.a.row << "," << c.a.col << " to " << c.b.row << "," << c.b.col;
    EXPECT_EQ(cellSteps(c.b, c.a), c.steps);
  }
  for (const Index n : board::Misc::GetNeighbours(Index(7, 3))) EXPECT_EQ(cellSteps(Index(7, 3), n), 1);
}

TEST_F(BoardAreasTest, TheBombWithTwoFullRingsTakesNineteen) {
  fillFull(12, [](int, int) { return 1; });
  const CellList area = GetDoubleRange(*grid, 4, 5);
  EXPECT_EQ(area.size(), 19u);
  // Row by row, columns ascending; the six corners 4 radii away are (2,4) (2,6) (4,3) (4,7) (6,4) (6,6).
  EXPECT_EQ(cells(area), "2,4 2,5 2,6 3,3 3,4 3,5 3,6 4,3 4,4 4,5 4,6 4,7 5,3 5,4 5,5 5,6 6,4 6,5 6,6");
}

TEST_F(BoardAreasTest, TheBombAreaIsTheFourRadiusDiscOnThePlayField) {
  // Cell steps and the distance test must agree everywhere, the exactly-4r corners included,
  // with positions as far down the field as a tall board goes.
  fillFull(30, [](int, int) { return 2; });
  const board::LBRect field(-396, -7779, 792, 570.8f + 7779);
  const Index bombs[] = {{0, 0}, {0, 10}, {1, 0}, {1, 9}, {4, 5}, {5, 5}, {12, 10}, {27, 0}, {29, 9}};
  for (const Index bomb : bombs) {
    CellList expected;
    const engine::Vec3 at = board::Misc::IndexToPosition(field, bomb, -1);
    for (int row = 0; row < 30; ++row)
      for (int col = 0; col < colsOf(row); ++col)
        if (IsDoubleRangeCloseEnough(at, board::Misc::IndexToPosition(field, Index(row, col), -1)))
          expected.emplace_back(row, col);
    EXPECT_EQ(cells(GetDoubleRange(*grid, bomb.row, bomb.col)), cells(expected)) << bomb.row << "," << bomb.col;
  }
}

TEST_F(BoardAreasTest, TheBombAreaTakesOnlyOccupiedCellsAndSparesTheCore) {
  fill({"1 1 1", "- 53", "1 - 1"});
  EXPECT_EQ(cells(GetDoubleRange(*grid, 0, 0)), "0,0 0,1 0,2 1,1 2,0");
  EXPECT_EQ(cells(GetDoubleRange(*grid, 2, 2)), "0,1 0,2 1,1 2,0 2,2");
  core::Commondata.current_game_type = core::GoalType::Rotating;
  EXPECT_EQ(cells(GetDoubleRange(*grid, 2, 2)), "0,1 0,2 2,0 2,2");
}

TEST_F(BoardAreasTest, GetRangeOrder) {
  fillFull(12, [](int, int) { return 3; });
  struct Case {
    int row, col;
    const char* range;
  };
  const Case cases[] = {
      {4, 5, "4,4 4,6 5,4 5,5 3,4 3,5"},  // even: left, right, lower left, lower, upper left, upper
      {5, 5, "5,4 5,6 6,6 6,5 4,6 4,5"},  // odd: left, right, lower right, lower, upper right, upper
      {0, 0, "0,1 1,0"},                  // top row, first column: nothing above or to the left
      {0, 10, "0,9 1,9"},                 // (1,10) is never occupied
      {5, 9, "5,8 6,10 6,9 4,10 4,9"},    // odd row's last cell: no (5,10)
      {6, 10, "6,9 7,9 5,9"},
  };
  for (const Case& c : cases) EXPECT_EQ(cells(GetRange(*grid, c.row, c.col)), c.range) << c.row << "," << c.col;
}

TEST_F(BoardAreasTest, GetRangeHasTheGroupSearchNeighboursAndSkipsHolesAndTheCore) {
  fillFull(8, [](int, int) { return 4; });
  for (const Index cell : {Index(3, 4), Index(4, 4)}) {
    const CellList range = GetRange(*grid, cell.row, cell.col);
    for (const Index n : board::Misc::GetNeighbours(cell))
      EXPECT_NE(std::find(range.begin(), range.end(), n), range.end()) << n.row << "," << n.col;
  }
  grid->Remove(Index(4, 6));
  put(3, 4, 53);
  EXPECT_EQ(cells(GetRange(*grid, 4, 5)), "4,4 5,4 5,5 3,4 3,5");
  core::Commondata.current_game_type = core::GoalType::Rotating;
  EXPECT_EQ(cells(GetRange(*grid, 4, 5)), "4,4 5,4 5,5 3,5");
}

}  // namespace
}  // namespace rules
