#include "game/play/aim_trace.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/play/play_fixture.h"

namespace play {
namespace {

using Aim = testing_support::PlayFixture;

TEST(AimAngle, FollowsTheFingerWithinFifteenAndOneSixtyFive) {
  const engine::Vec3 slot(0, -520, 0);
  auto at = [&](float degrees) {
    const float rad = degrees * 0.017453292f;
    return slot + engine::Vec3(300 * std::cos(rad), 300 * std::sin(rad), 0);
  };
  struct Case {
    engine::Vec3 finger;
    std::optional<float> angle;
  } cases[] = {
      {at(90), 90.0f},
      {at(60), 60.0f},
      {at(10), 15.0f},
      {at(170), 165.0f},
      {at(15), 15.0f},
      {at(165), 165.0f},
      {slot + engine::Vec3(-50, 0, 0), 165.0f},  // level with the slot
      {slot + engine::Vec3(50, 0, 0), 15.0f},
      {slot + engine::Vec3(0, -1, 0), std::nullopt},  // below: keep
  };
  for (const Case& c : cases) {
    const std::optional<float> got = AimTrace::aimAngle(c.finger, slot);
    ASSERT_EQ(got.has_value(), c.angle.has_value()) << c.finger.x << ", " << c.finger.y;
    if (got) {
      EXPECT_NEAR(*got, *c.angle, 1e-3f);
    }
  }
}

TEST_F(Aim, TheTraceEndsWhereTheShotParksAndKeepsAtMost25Points) {
  // A ragged board with a gap, a hanging tongue and overhangs, so that angles meet bubbles
  // from below, from the side, after one wall or two, and the ceiling through the gap.
  board({
      "ooooo.ooooo",
      "oooo..oooo",
      "ooo....oooo",
      "oo.....ooo",
      "ooo...ooooo",
      ".o......oo",
      "........ooo",
  });
  for (float angle : {15.0f, 22.5f, 30.0f, 41.0f, 55.0f, 70.0f, 75.0f, 84.0f, 90.0f, 93.0f, 105.0f, 118.0f, 135.0f,
                      150.0f, 160.0f, 165.0f}) {
    SCOPED_TRACE(angle);
    state._shootingAngle = angle;
    aim.trace(slot, -3);
    const Shot shot = fly(angle, slot);
    ASSERT_TRUE(shot.parked);
    ASSERT_TRUE(shot.spot);
    EXPECT_FLOAT_EQ(state.current_x, shot.spot->position.x);
    EXPECT_FLOAT_EQ(state.current_y, shot.spot->position.y);

    const std::size_t kept = std::min<std::size_t>(shot.path.size(), 25);
    ASSERT_EQ(state.current_line_point, static_cast<int>(kept));
    ASSERT_LE(state.current_line_point, state.linepoint_numner);
    for (std::size_t i = 0; i < kept; ++i) {
      EXPECT_EQ(state.linearray_position[i].x, shot.path[i].x) << i;
      EXPECT_EQ(state.linearray_position[i].y, shot.path[i].y) << i;
      EXPECT_EQ(state.linearray_position[i].z, -3) << i;
    }
  }
}

TEST_F(Aim, ALongTraceStoresOnly25PointsAndRemembersTheLastWall) {
  board({"ooooooooooo"});
  state._shootingAngle = 15;  // about 140 steps to the top, over several walls
  aim.trace(slot, 0);
  EXPECT_EQ(state.current_line_point, 25);
  EXPECT_EQ(state.linearray_position.size(), 25u);
  const Shot shot = fly(15, slot);
  ASSERT_GT(shot.path.size(), 25u);
  EXPECT_FLOAT_EQ(state.current_y, shot.spot->position.y);
  // The last wall touched before the end decides isRight: walk the flight to see which it was.
  float lastWallX = 0;
  for (const engine::Vec3& p : shot.path)
    if (std::fabs(std::fabs(p.x) - (396 - r)) < 1e-3f) lastWallX = p.x;
  ASSERT_NE(lastWallX, 0);
  EXPECT_EQ(state.isRight, lastWallX > 0);
}

TEST_F(Aim, AnEmptyBoardTracesToTheCeiling) {
  state._shootingAngle = 90;
  aim.trace(slot, 0);
  EXPECT_FLOAT_EQ(state.current_x, cell(0, 5).x);
  EXPECT_FLOAT_EQ(state.current_y, kTop - r);
  EXPECT_EQ(state.current_line_point, 25);
}

TEST_F(Aim, ABubbleRightInFrontOfTheSlotStoresNoPoint) {
  put(17, 5);  // just above the firing slot
  ASSERT_LT(std::fabs(cell(17, 5).y - slot.y), 59);
  state._shootingAngle = 90;
  aim.trace(slot, 0);
  EXPECT_EQ(state.current_line_point, 0);
}

}  // namespace
}  // namespace play
