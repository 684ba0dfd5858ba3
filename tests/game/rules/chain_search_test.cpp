#include "game/rules/chain_search.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

#include "game/board/misc.h"
#include "game/core/g.h"
#include "game/rules/removal_list.h"
#include "tests/game/rules/board_fixture.h"

namespace rules {
namespace {

using board::BubbleType;
using fixtures::cells;

class ChainSearchTest : public fixtures::BoardTest {
 protected:
  // The group a shot of `kind` parked at (row, col) makes; the parked bubble is put there first.
  CellList parkAndSearch(int row, int col, int kind) {
    put(row, col, kind);
    CellList out;
    ChainSearch(*grid, visited).GetChain(row, col, static_cast<BubbleType>(kind), out);
    return out;
  }
  std::string chainAfterPark(int row, int col, int kind) { return cells(parkAndSearch(row, col, kind)); }
  std::string unlinked() {
    CellList out;
    ChainSearch(*grid, visited).GetUnlinked(out);
    return cells(out);
  }

  VisitedList visited;
};

TEST_F(ChainSearchTest, IndexValidity) {
  struct Case {
    int row, col;
    bool valid;
  };
  const Case cases[] = {{0, 0, true},   {249, 10, true}, {1, 10, true},    // odd row's last column: valid, always empty
                        {-1, 0, false}, {0, -1, false},  {250, 0, false},  // the table's extra row is not searched
                        {0, 11, false}};
  for (const Case& c : cases) EXPECT_EQ(IsIndexValid(c.row, c.col), c.valid) << c.row << ", " << c.col;
  core::G.rows = 11;
  EXPECT_FALSE(IsIndexValid(11, 0));
  EXPECT_TRUE(IsIndexValid(10, 10));
}

TEST_F(ChainSearchTest, AGroupOfThreeFromTheParkedCellInNeighbourOrder) {
  fill({"3 3 4", "- - 3"});
  // (1,0) is odd: upper left (0,0), upper right (0,1). (1,2) touches (0,2) and (0,3) only.
  EXPECT_EQ(chainAfterPark(1, 0, 3), "1,0 0,0 0,1");
}

TEST_F(ChainSearchTest, APairIsNoBurst) {
  fill({"- 3"});
  EXPECT_EQ(chainAfterPark(1, 0, 3), "1,0 0,1");
}

TEST_F(ChainSearchTest, GroupsOfEightAndNineRippleOutward) {
  struct Case {
    std::initializer_list<const char*> rows;
    int row, col, kind;
    const char* chain;
    int popSound;  // boom2 for 8, boom3 for 9
  };
  const Case cases[] = {
      {{"1 1 1 - 1 1 1 1 5"}, 0, 3, 1, "0,3 0,2 0,4 0,1 0,5 0,0 0,6 0,7", 2},
      {{"2 2 2 5", "2 2 5", "2 2 2 5", "- 5"}, 3, 0, 2, "3,0 2,0 2,1 1,0 1,1 2,2 0,0 0,1 0,2", 3},
  };
  for (const Case& c : cases) {
    SetUp();
    fill(c.rows);
    const CellList chain = parkAndSearch(c.row, c.col, c.kind);
    EXPECT_EQ(cells(chain), c.chain);
    EXPECT_EQ(popSoundIndex(chain.size()), c.popSound);
  }
}

TEST_F(ChainSearchTest, KindsJoinOnlyOnEqualValues) {
  // A plain 1 never takes in its covered 21, nor anything beyond it.
  fill({"1 21 1", "- - 1"});
  EXPECT_EQ(chainAfterPark(1, 0, 1), "1,0 0,0");
  // Covered bubbles only group with the same covered kind.
  CellList out;
  ChainSearch search(*grid, visited);
  EXPECT_TRUE(search.GetWithChain(0, 1, out));
  EXPECT_EQ(cells(out), "0,1");
  EXPECT_FALSE(search.GetWithChain(5, 5, out));  // empty cell: no cluster
  EXPECT_TRUE(out.empty());
  // No kind matches None: only the start cell.
  search.GetChain(0, 0, BubbleType::None, out);
  EXPECT_EQ(cells(out), "0,0");
}

TEST_F(ChainSearchTest, EdgeColumnsAndOddRowsStayOnTheBoard) {
  // (1,9) is the last cell of an odd row: its right neighbour (1,10) is never used, its upper
  // right (0,10) and lower right (2,10) are real cells.
  fill({"- - - - - - - - - 4 4", "- - - - - - - - 4", "- - - - - - - - - - 4"});
  EXPECT_EQ(chainAfterPark(1, 9, 4), "1,9 0,9 0,10 1,8 2,10");
  // Column 0 of an even row and the top row: no negative neighbours looked at.
  SetUp();
  fill({"6 6", "6"});
  EXPECT_EQ(chainAfterPark(2, 0, 6), "2,0 1,0 0,0 0,1");
  // The table's extra row below G.rows is outside every search.
  SetUp();
  put(249, 0, 2);
  put(250, 0, 2);
  put(250, 1, 2);
  EXPECT_EQ(chainAfterPark(249, 1, 2), "249,1 249,0");
}

TEST_F(ChainSearchTest, MarksOfAnEarlierSearchDoNotLeak) {
  fill({"1 1 1 1"});
  ChainSearch search(*grid, visited);
  CellList out;
  search.GetUnlinked(out);  // marks every cell
  search.GetChain(0, 0, BubbleType::Color1, out);
  EXPECT_EQ(cells(out), "0,0 0,1 0,2 0,3");
  search.GetChain(0, 3, BubbleType::Color1, out);
  EXPECT_EQ(cells(out), "0,3 0,2 0,1 0,0");
}

TEST_F(ChainSearchTest, AClusterHangingOnlyFromTheBurstGroupIsUnlinked) {
  fill({"3 3 - - - - - - - - 6", "5 5 - - - - - - - 6", "5 5 - - - - - - - 6",
        "- - - 5 5 5 5 5 5 5",  // hangs from the 6s through the far right
        "-", "1"});             // hangs from nothing at all
  EXPECT_EQ(unlinked(), "5,0");
  grid->Remove(board::Index(0, 0));  // the 3s burst
  grid->Remove(board::Index(0, 1));
  EXPECT_EQ(unlinked(), "1,0 1,1 2,0 2,1 5,0");
  // The marks are what stays: its deepest row is 3, the falling 1 at row 5 not counted.
  EXPECT_EQ(GetMax_Cross(visited), 3);
}

TEST_F(ChainSearchTest, AWindingPathToRowZeroKeepsABubble) {
  // Down the left side, along row 4 and back up the right to hang from (0, 10) only.
  fill({"- - - - - - - - - - 1", "1 - - - - - - - - 1", "1 - - - - - - - - 1", "1 - - - - - - - - 1",
        "1 1 1 1 1 1 1 1 1 1"});
  EXPECT_EQ(unlinked(), "");
  EXPECT_EQ(GetMax_Cross(visited), 4);
  grid->Remove(board::Index(4, 5));  // cut the bottom: the left side falls
  EXPECT_EQ(unlinked(), "1,0 2,0 3,0 4,0 4,1 4,2 4,3 4,4");
}

TEST_F(ChainSearchTest, AnEmptyBoardHasNothingUnlinkedAndScrollsToRowZero) {
  EXPECT_EQ(unlinked(), "");
  EXPECT_EQ(GetMax_Cross(visited), 0);
}

TEST_F(ChainSearchTest, TheMarkGridFollowsGRows) {
  fillFull(12, [](int row, int) { return row < 11 ? 1 : 2; });
  core::G.rows = 11;  // a rotating level loaded after the board was made
  EXPECT_EQ(unlinked(), "");
  EXPECT_EQ(visited.rows(), 11);
  EXPECT_EQ(GetMax_Cross(visited), 10);
  core::G.rows = 400;  // larger than the board's table: searches stop at the table
  EXPECT_EQ(unlinked(), "");
  EXPECT_EQ(GetMax_Cross(visited), 11);
  EXPECT_EQ(chainAfterPark(12, 0, 2), "12,0 11,0 11,1 11,2 11,3 11,4 11,5 11,6 11,7 11,8 11,9");
}

// The hang search grows whole rows at a time; on boards full of winding paths it must still
// find exactly what a plain walk from row 0 over the six neighbours finds.
TEST_F(ChainSearchTest, TheHangSearchAgreesWithACellByCellWalk) {
  std::mt19937 random(8);
  constexpr int rows = 40;
  for (int board = 0; board < 60; ++board) {
    SetUp();
    std::bernoulli_distribution occupied(0.45 + 0.005 * board);
    fillFull(rows, [&](int, int) { return occupied(random) ? 1 : 0; });
    for (int row = 0; row < rows; ++row)
      for (int col = 0; col < 11; ++col)
        if (grid->Get(row, col) != nullptr && grid->Get(row, col)->type() == BubbleType::None)
          grid->Remove(board::Index(row, col));

    std::vector<bool> hangs(rows * 11);
    std::deque<board::Index> queue;
    for (int col = 0; col < 11; ++col)
      if (grid->Get(0, col) != nullptr) queue.emplace_back(0, col), hangs[static_cast<std::size_t>(col)] = true;
    int deepest = 0;
    while (!queue.empty()) {
      const board::Index at = queue.front();
      queue.pop_front();
      deepest = std::max(deepest, at.row);
      for (const board::Index n : board::Misc::GetNeighbours(at)) {
        if (n.row < 0 || n.row >= rows || n.col < 0 || n.col >= 11) continue;
        const std::size_t i = static_cast<std::size_t>(n.row * 11 + n.col);
        if (hangs[i] || grid->Get(n) == nullptr) continue;
        hangs[i] = true;
        queue.push_back(n);
      }
    }
    CellList expected;
    for (int row = 0; row < rows; ++row)
      for (int col = 0; col < 11; ++col)
        if (grid->Get(row, col) != nullptr && !hangs[static_cast<std::size_t>(row * 11 + col)])
          expected.emplace_back(row, col);

    EXPECT_EQ(unlinked(), cells(expected)) << "board " << board;
    EXPECT_EQ(GetMax_Cross(visited), deepest) << "board " << board;
    for (int row = 0; row < rows; ++row)
      for (int col = 0; col < 11; ++col)
        ASSERT_EQ(visited.marked(board::Index(row, col)), hangs[static_cast<std::size_t>(row * 11 + col)])
            << row << "," << col;
  }
}

}  // namespace
}  // namespace rules
