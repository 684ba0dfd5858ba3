#include "game/play/parking_choice.h"

#include <gtest/gtest.h>

#include "tests/game/play/play_fixture.h"

namespace play {
namespace {

using Parking = testing_support::PlayFixture;

TEST_F(Parking, AFreeCellIsTakenAsItIs) {
  put(0, 5);
  const std::optional<ParkingSpot> spot = cells.choose(cell(1, 5) + engine::Vec3(5, 10, 0));
  ASSERT_TRUE(spot);
  EXPECT_EQ(spot->idx, board::Index(1, 5));
  EXPECT_EQ(spot->position, cell(1, 5));
}

TEST_F(Parking, ATakenCellGivesWayToTheNearestReachableFreeNeighbour) {
  // The shot sits inside taken cell (2, 5), 20 below its centre, offset sideways.
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    engine::Vec3 offset;
    std::optional<board::Index> expected;
  } cases[] = {
      {"both lower cells free, right one nearer",
       {"ooooooooooo", "oooooooooo", "ooooooooooo"},
       {10, -20, 0},
       board::Index(3, 5)},
      {"both lower cells free, left one nearer",
       {"ooooooooooo", "oooooooooo", "ooooooooooo"},
       {-10, -20, 0},
       board::Index(3, 4)},
      {"only lower left free",
       {"ooooooooooo", "oooooooooo", "ooooooooooo", ".....o"},
       {-10, -20, 0},
       board::Index(3, 4)},
      // (2, 4) is free but lies beyond the bubble the shot is pressed against.
      {"the free side cell would mean pushing through",
       {"ooooooooooo", "oooooooooo", "oooo.oooooo", "....oo"},
       {10, -20, 0},
       std::nullopt},
      {"every neighbour taken", {"ooooooooooo", "oooooooooo", "ooooooooooo", "....oo"}, {0, -20, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    grid->Reset();
    engine.frame(0.02f);
    board(c.rows);
    const std::optional<ParkingSpot> spot = cells.choose(cell(2, 5) + c.offset);
    ASSERT_EQ(spot.has_value(), c.expected.has_value());
    if (spot) {
      EXPECT_EQ(spot->idx, *c.expected);
      EXPECT_EQ(spot->position, cell(c.expected->row, c.expected->col));
    }
  }
}

TEST_F(Parking, ANeighbourBehindAnotherBubbleIsOutOfReach) {
  // (3, 4) is free, but the shot is pressed against (3, 5) from the wrong side: going there
  // would push into it.
  board({"ooooooooooo", "oooooooooo", "ooooooooooo", ".....o"});
  const std::optional<ParkingSpot> spot = cells.choose(cell(2, 5) + engine::Vec3(30, -25, 0));
  EXPECT_FALSE(spot);
}

TEST_F(Parking, CellsOffTheBoardAreNeverChosen) {
  EXPECT_FALSE(ParkingChoice::IsIndexValid({-1, 0}));
  EXPECT_FALSE(ParkingChoice::IsIndexValid({0, 11}));
  EXPECT_FALSE(ParkingChoice::IsIndexValid({1, 10}));  // odd rows hold 10
  EXPECT_FALSE(ParkingChoice::IsIndexValid({core::G.rows, 0}));
  EXPECT_TRUE(ParkingChoice::IsIndexValid({0, 10}));
  EXPECT_TRUE(ParkingChoice::IsIndexValid({1, 9}));
  // A taken corner cell: its neighbours above and to the left are off the board.
  board({"oo", "o"});
  contact.refresh();
  const std::optional<ParkingSpot> spot = cells.spotFor({0, 0}, cell(0, 0) + engine::Vec3(-5, -20, 0));
  EXPECT_FALSE(spot);  // (0, 1) and (1, 0) taken, (1, -1) off the board
}

}  // namespace
}  // namespace play
