#include "game/rules/power_bubble_areas.h"

#include <gtest/gtest.h>

#include "tests/game/rules/board_fixture.h"

namespace rules {
namespace {

using fixtures::cells;

class SpecialsAreasTest : public fixtures::BoardTest {};

TEST_F(SpecialsAreasTest, CleanBallStripRunsEightRowsUpItsColumn) {
  fillFull(14, [](int, int) { return 1; });
  struct Case {
    int row, col;
    const char* strip;
  };
  const Case cases[] = {
      // Even row at the right wall: the odd rows have no column 10, only the cell left of it.
      {6, 10, "6,10 5,9 4,10 3,9 2,10 1,9 0,10"},
      // Odd row: the even rows give the column and the one to its right.
      {5, 4, "5,4 4,4 4,5 3,4 2,4 2,5 1,4 0,4 0,5"},
      // Eight rows only.
      {12, 0, "12,0 11,0 10,0 9,0 8,0 7,0 6,0 5,0"},
      {13, 9, "13,9 12,9 12,10 11,9 10,9 10,10 9,9 8,9 8,10 7,9 6,9 6,10"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cells(GetClearobstacles(*grid, c.row, c.col)), c.strip) << c.row << "," << c.col;
}

TEST_F(SpecialsAreasTest, CleanBallAndLightningTakeOnlyOccupiedCellsAndNeverTheCore) {
  fill({"1 - 1 1 53 2", "- 53 - 4", "3 3 3"});
  core::Commondata.current_game_type = core::GoalType::TimeLimit;  // the core is spared in every goal type
  EXPECT_EQ(cells(GetClearobstacles(*grid, 2, 2)), "2,2 0,2");
  EXPECT_EQ(cells(Gethorizontal(*grid, 0, 7)), "0,0 0,2 0,3 0,5");
  EXPECT_EQ(cells(Gethorizontal(*grid, 1, 0)), "1,3");
  EXPECT_EQ(cells(Gethorizontal(*grid, 5, 0)), "");
}

TEST_F(SpecialsAreasTest, BubbleBallGrowsIntoCellsThatExist) {
  struct Case {
    int row, col;
    const char* grows;
  };
  const Case cases[] = {
      {4, 5, "4,4 4,6 5,5 5,4 3,4 3,5"},  // even: left, right, below, lower left, upper left, above
      {5, 5, "5,4 5,6 6,5 6,6 4,6 4,5"},  // odd: left, right, below, lower right, upper right, above
      {0, 0, "0,1 1,0"},                  // no row above, no column left
      {1, 9, "1,8 2,9 2,10 0,10 0,9"},    // odd row ends at column 9
      {2, 10, "2,9 3,9 1,9"},
  };
  for (const Case& c : cases) EXPECT_EQ(cells(bubbleBallCells(*grid, c.row, c.col)), c.grows) << c.row << "," << c.col;
}

}  // namespace
}  // namespace rules
