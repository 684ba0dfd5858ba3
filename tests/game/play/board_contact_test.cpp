/*
 * Checks when a point counts as touching a board bubble, and which bubble is then reported. The
 * tests place bubbles in known cells, refresh the contact data and query points at chosen offsets
 * from the cell centres. Of the two queries, one records the bubble it hit in the shared state and
 * the other leaves that state alone. Scan order and scan depth are pinned too, since they decide
 * which bubble a shot meets.
 */
#include "game/play/board_contact.h"

#include <gtest/gtest.h>

#include "tests/game/play/play_fixture.h"

namespace play {
namespace {

using Contact = testing_support::PlayFixture;

TEST(BoardContactDistance, TouchesBelowTwoRadiiTimesTheFactor) {
  // 2 x 36 x 0.82 = 59.04
  struct Case {
    float distance;
    bool touching;
  } cases[] = {{0, true}, {59, true}, {59.03f, true}, {59.1f, false}, {60, false}, {72, false}};
  for (const Case& c : cases) {
    // The points also differ by 5 in z, which must not count: with it, 59.03 would grow to about
    // 59.24 and miss the 59.04 limit.
    EXPECT_EQ(BoardContact::IsCloseEnough({10, 20, 0}, {10 + c.distance, 20, 5}, 0.82f), c.touching) << c.distance;
    // Diagonal too: the test is on the distance, not per axis.
    const float d = c.distance / std::sqrt(2.0f);
    EXPECT_EQ(BoardContact::IsCloseEnough({0, 0, 0}, {d, d, 0}, 0.82f), c.touching) << c.distance;
  }
}

TEST_F(Contact, ABoardBubbleAt59IsTouchedAt60NotAndColliderBallStaysTheLastHit) {
  board::Bubble& b = put(3, 4);
  contact.refresh();
  const engine::Vec3 centre = cell(3, 4);
  EXPECT_FALSE(contact.IsCollidingOthers(centre + engine::Vec3(0, -60, 0), 0.82f));
  EXPECT_FALSE(state.collider_ball);
  EXPECT_TRUE(contact.IsCollidingOthers2(centre + engine::Vec3(0, -59, 0), 0.82f));
  EXPECT_FALSE(state.collider_ball);  // the trace's test stores nothing
  EXPECT_TRUE(contact.IsCollidingOthers(centre + engine::Vec3(0, -59, 0), 0.82f));
  EXPECT_EQ(state.collider_ball.get(), &b);
}

TEST_F(Contact, TheFirstInScanOrderWinsNotTheNearest) {
  // A point between (2, 4) and (2, 5), nearer to (2, 5), touching both; and one touching the
  // deeper (3, 5) and the shallower (2, 5): the deeper row is scanned first.
  board::Bubble& left = put(2, 4);
  board::Bubble& right = put(2, 5);
  contact.refresh();
  // The centres are 72 apart, so the point is 40 from (2, 4) and 32 from (2, 5), both under 59.04.
  const engine::Vec3 between = cell(2, 4) + engine::Vec3(40, 0, 0);
  ASSERT_TRUE(BoardContact::IsCloseEnough(between, cell(2, 5), 0.82f));
  EXPECT_TRUE(contact.IsCollidingOthers(between, 0.82f));
  EXPECT_EQ(state.collider_ball.get(), &left);

  board::Bubble& deep = put(3, 5);
  contact.refresh();
  const engine::Vec3 p = cell(2, 5) + engine::Vec3(30, -20, 0);  // 36 from (2, 5), 50 from (3, 5)
  ASSERT_TRUE(BoardContact::IsCloseEnough(p, cell(2, 5), 0.82f));
  ASSERT_TRUE(BoardContact::IsCloseEnough(p, cell(3, 5), 0.82f));
  EXPECT_TRUE(contact.IsCollidingOthers(p, 0.82f));
  EXPECT_EQ(state.collider_ball.get(), &deep);
  (void)right;
}

TEST_F(Contact, OnlyTheDeepest13RowsAreScanned) {
  put(0, 0);
  put(13, 10);
  put(1, 3);
  contact.refresh();
  EXPECT_FALSE(contact.IsCollidingOthers2(cell(0, 0), 0.82f));  // row 0 is 13 rows above row 13
  EXPECT_TRUE(contact.IsCollidingOthers2(cell(1, 3), 0.82f));
  EXPECT_TRUE(contact.IsCollidingOthers2(cell(13, 10), 0.82f));
  ASSERT_TRUE(contact.escapeHeight());
  // The scan covers rows 13 down to 1, so the escape height is that of row 1 and not of the bubble
  // in row 0.
  EXPECT_FLOAT_EQ(*contact.escapeHeight(), cell(1, 3).y);
}

TEST_F(Contact, AnEmptyBoardTouchesNothingAndHasNoEscapeHeight) {
  contact.refresh();
  EXPECT_FALSE(contact.IsCollidingOthers({0, 0, 0}, 0.82f));
  EXPECT_FALSE(contact.escapeHeight());
}

TEST_F(Contact, ADestroyedBubbleIsGoneAfterTheFrame) {
  board::Bubble& b = put(2, 2);
  engine::Destroy(b.gameObject());
  // Destruction completes during the frame, so the frame has to run before the refresh.
  engine.frame(0.02f);
  contact.refresh();
  EXPECT_FALSE(contact.IsCollidingOthers2(cell(2, 2), 0.82f));
}

}  // namespace
}  // namespace play
