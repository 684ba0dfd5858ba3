#include "game/play/flight.h"

#include <gtest/gtest.h>

#include "tests/game/play/play_fixture.h"

namespace play {
namespace {

using FlightTest = testing_support::PlayFixture;

TEST_F(FlightTest, AShotIntoAnEmptyColumnParksInRowZeroUnderItsCentre) {
  board({"ooooo.ooooo", "oooo..oooo", "ooooo.ooooo"});
  for (float x : {0.0f, -12.0f, 12.0f}) {
    const Shot shot = fly(90, {x, -520, 0});
    ASSERT_TRUE(shot.parked) << x;
    ASSERT_TRUE(shot.spot) << x;
    EXPECT_EQ(shot.spot->idx, board::Index(0, 5)) << x;
    EXPECT_FLOAT_EQ(shot.spot->position.x, cell(0, 5).x);
    EXPECT_FLOAT_EQ(shot.spot->position.y, kTop - r);
    EXPECT_EQ(events.rebounds, 0);
  }
}

TEST_F(FlightTest, AFifteenDegreeShotReboundsAndStaysInsideTheWalls) {
  board({"ooooooooooo", "oooooooooo"});
  const Shot shot = fly(15, slot);
  ASSERT_TRUE(shot.parked);
  EXPECT_GE(events.rebounds, 2);  // off the right wall, then the left one
  EXPECT_GE(shot.minX, -396 + r);
  EXPECT_LE(shot.maxX, 396 - r);
  EXPECT_FLOAT_EQ(shot.maxX, 396 - r);
  EXPECT_FLOAT_EQ(shot.minX, -396 + r);
  ASSERT_TRUE(shot.spot);
  EXPECT_EQ(shot.spot->idx.row, 2);
}

TEST_F(FlightTest, EachWallTouchAsksForTheReboundOnceAndOnlyWhenSoundIsWanted) {
  // One step from just left of the right wall: mirrored, clamped, one request.
  FlightStepResult step = flight.IsFinalParkingIndex(30, 0.82f, 350, 0, 1, 0.1f, true);
  EXPECT_EQ(events.rebounds, 1);
  EXPECT_FLOAT_EQ(step.info.x, 396 - r);
  EXPECT_FLOAT_EQ(step.info.dx, -1);
  EXPECT_FALSE(step.info.final);
  step = flight.IsFinalParkingIndex(30, 0.82f, -350, 0, -1, 0.1f, false);
  EXPECT_EQ(events.rebounds, 1);
  EXPECT_FLOAT_EQ(step.info.x, -396 + r);
  EXPECT_FLOAT_EQ(step.info.dx, 1);
}

TEST_F(FlightTest, ContactParksInTheCellUnderTheBubbleAndRemembersTheBubbleTouched) {
  board::Bubble& target = put(0, 5);
  // From 90 below the bubble: the step ends 60 below (free), the next at 30 below (contact).
  FlightStepResult step = flight.IsFinalParkingIndex(30, 0.82f, cell(0, 5).x, cell(0, 5).y - 90, 0, 1, true);
  EXPECT_FALSE(step.info.final);
  step = flight.IsFinalParkingIndex(30, 0.82f, step.info.x, step.info.y, 0, 1, true);
  ASSERT_TRUE(step.info.final);
  EXPECT_EQ(state.collider_ball.get(), &target);
  // The cell under the contact point is (0, 5) itself, so the shot backs off to 60 below
  // it, which is over (1, 5).
  EXPECT_EQ(board::Misc::PositionToIndex(state._boundRect, {step.info.x, step.info.y, 0}), board::Index(1, 5));
  const std::optional<ParkingSpot> spot = cells.choose({step.info.x, step.info.y, 0});
  ASSERT_TRUE(spot);
  EXPECT_EQ(spot->idx, board::Index(1, 5));
  EXPECT_FLOAT_EQ(step.info.x, cell(1, 5).x);
  EXPECT_FLOAT_EQ(step.info.y, cell(1, 5).y);
}

TEST_F(FlightTest, AShotThatSlipsPastTheScannedRowsIsDiscarded) {
  // 14 rows with a shaft up column 5 wide enough to touch nothing: the scan only reaches row 1,
  // so once the shot is above row 1's bubbles it has escaped.
  std::vector<std::string> rows;
  for (int row = 0; row < 14; ++row) rows.push_back(row % 2 == 0 ? "ooooo.ooooo" : "oooo..oooo");
  rows[0] = "ooooooooooo";
  board(rows);
  const Shot shot = fly(90, slot);
  EXPECT_TRUE(shot.escaped);
  EXPECT_FALSE(shot.parked);
  ASSERT_FALSE(shot.path.empty());
  EXPECT_GE(shot.path.back().y, cell(1, 0).y);
}

TEST_F(FlightTest, AShotStartingInsideATakenCellParksInTheNearestNeighbourItCanReach) {
  board({"ooooooooooo", "oooooooooo", ".....o"});
  // 20 below (2, 5)'s centre, straight up: contact over (2, 5), which is taken, and backing off
  // ends at the start, still touching. The cells beside it would mean pushing into the bubble;
  // the two below are equally near and the neighbour order keeps lower left.
  const engine::Vec3 start = cell(2, 5) + engine::Vec3(0, -20, 0);
  const FlightStepResult step = flight.IsFinalParkingIndex(30, 0.82f, start.x, start.y, 0, 1, true);
  ASSERT_TRUE(step.info.final);
  EXPECT_NEAR(step.info.y, start.y, 0.01f);  // not snapped into the taken cell
  const std::optional<ParkingSpot> spot = cells.choose({step.info.x, step.info.y, 0});
  ASSERT_TRUE(spot);
  EXPECT_EQ(spot->idx, board::Index(3, 4));
  EXPECT_EQ(spot->position, cell(3, 4));

  // Hemmed in below as well: nowhere to go, the shot is discarded.
  put(3, 4);
  put(3, 5);
  EXPECT_FALSE(cells.choose({step.info.x, step.info.y, 0}));
}

TEST_F(FlightTest, TheRotatingBoardBouncesOffItsCeilingAndDiscardsAShotBelowItsFloor) {
  core::Commondata.current_game_type = core::GoalType::Rotating;
  FlightStepResult step = flight.IsFinalParkingIndex(30, 0.82f, 0, kTop - 10, 0, 1, true);
  EXPECT_FALSE(step.escaped);
  EXPECT_FLOAT_EQ(step.info.dy, -1);
  EXPECT_FLOAT_EQ(step.info.y, kTop + 20);  // no ceiling clamp on the wheel
  step = flight.IsFinalParkingIndex(30, 0.82f, 0, kBottom - 8 * r + 10, 0, -1, true);
  EXPECT_TRUE(step.escaped);
  // The cannon stands lower than that line: a shot on its way up is not lost there.
  step = flight.IsFinalParkingIndex(30, 0.82f, 0, kBottom - 8 * r - 40, 0, 1, true);
  EXPECT_FALSE(step.escaped);
}

}  // namespace
}  // namespace play
