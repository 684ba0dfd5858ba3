#include "game/rules/removal_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/rules/board_fixture.h"

namespace rules {
namespace {

using board::BubbleType;
using board::Index;
using fixtures::cells;

class RemovalListTest : public fixtures::BoardTest {
 protected:
  struct Seen {
    std::size_t i;
    Index cell;
    board::Bubble* bubble;
  };
  std::vector<Seen> seen;
  std::size_t walk(const CellList& list) {
    seen.clear();
    return walkRemovals(*grid, list, [&](std::size_t i, Index cell, board::Bubble& b) {
      EXPECT_EQ(grid->Get(cell), &b);  // still on the board while it is handled
      seen.push_back({i, cell, &b});
    });
  }
};

TEST_F(RemovalListTest, ARepeatRemovesEachCellOnceAndEndsTheWalk) {
  board::Bubble& a = put(0, 0, 1);
  board::Bubble& b = put(0, 1, 1);
  put(0, 2, 1);
  // The bomb's list: its area, then its own cell again.
  EXPECT_EQ(walk({{0, 0}, {0, 1}, {0, 0}, {0, 2}}), 2u);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].bubble, &a);
  EXPECT_EQ(seen[1].bubble, &b);
  EXPECT_EQ(seen[1].i, 1u);
  EXPECT_EQ(grid->Get(0, 0), nullptr);
  EXPECT_EQ(grid->Get(0, 1), nullptr);
  EXPECT_NE(grid->Get(0, 2), nullptr);         // after the repeat: left alone
  EXPECT_FALSE(a.gameObject().isDestroyed());  // the objects are the caller's business
}

TEST_F(RemovalListTest, AnEmptyEntryEndsTheWalkAndAnEmptyListRemovesNothing) {
  fill({"2 2"});
  EXPECT_EQ(walk({{0, 0}, {5, 5}, {0, 1}}), 1u);
  EXPECT_NE(grid->Get(0, 1), nullptr);
  EXPECT_EQ(walk({}), 0u);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(walk({{-1, 0}, {0, 1}}), 0u);  // off the table counts as empty
}

TEST_F(RemovalListTest, PopSoundsAndRipple) {
  struct Case {
    std::size_t n;
    int sound;
  };
  const Case cases[] = {{0, 0}, {3, 0}, {4, 0}, {5, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 3}, {20, 3}};
  for (const Case& c : cases) EXPECT_EQ(popSoundIndex(c.n), c.sound) << c.n;
  EXPECT_FLOAT_EQ(popDelay(0), 0);
  EXPECT_FLOAT_EQ(popDelay(1), 0.05f);
  EXPECT_FLOAT_EQ(popDelay(2), 0.1f);
}

TEST_F(RemovalListTest, TopRowCounterCountsCellsEmptyFromTheStart) {
  EXPECT_EQ(emptyTopCells(*grid), 11);
  fill({"1 1 - 1 1 1 1 1 1 1 -", "1 1"});
  EXPECT_EQ(emptyTopCells(*grid), 2);
  walk({{0, 0}, {0, 1}, {1, 0}});
  EXPECT_EQ(emptyTopCells(*grid), 4);
}

TEST_F(RemovalListTest, TargetsCountedAreTheOnesThatLeave) {
  fill({"51 1 51 - 51"});
  const BubbleType kind = BubbleType::Color51;
  struct Case {
    CellList list;
    int count;
  };
  const Case cases[] = {
      {{{0, 0}, {0, 1}, {0, 2}}, 2},
      {{{0, 0}, {0, 3}, {0, 4}}, 1},          // an empty cell ends the count as it ends the walk
      {{{0, 0}, {0, 1}, {0, 0}, {0, 2}}, 1},  // so does a repeat: (0,2) would not leave
      {{}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(countRemovedOfKind(*grid, c.list, kind), c.count) << cells(c.list);
  EXPECT_EQ(countRemovedOfKind(*grid, {{0, 0}, {0, 2}}, BubbleType::Color53), 0);
}

}  // namespace
}  // namespace rules
