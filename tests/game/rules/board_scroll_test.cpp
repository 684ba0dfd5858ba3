#include "game/rules/board_scroll.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "game/attempt/level_state.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/board/misc.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/rules/visited_list.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kPitch = core::G.radius * 1.7320508f;
constexpr float kBottom = -7779.0f;

// A headless controller: the board, the field, the bubbles' parent, and the scroll over them.
class BoardScrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetCommondata();
    core::resetG();
    auto& controller = engine.scenes().active().createObject("Controller");
    grid = &controller.addBehaviour<board::BubbleGrid>();
    owner = &controller.addBehaviour<engine::Behaviour>();
    level._grid = grid;
    parent = &engine.scenes().active().createObject("ball_parent");
    scroll.ball_parent = parent->ref();
    board.emplace(level, scroll, *owner);
  }
  void TearDown() override {
    core::resetCommondata();
    core::resetG();
  }

  // The field and the parent at the height that shows `rows`, as after an earlier scroll.
  void scrolledTo(int rows) {
    const float top = rules::BoardScroll::topFor(rows);
    level._boundRect = board::LBRect(-396, kBottom, 792, top - kBottom);
    parent->transform().setPosition({0, top, 0});
    scroll.current_max_rows = scroll.last_row_count = rows;
    scroll.is_first_loader = false;
  }
  // The hang search left marks down to `row`.
  void hangingDownTo(int row) {
    visited.ClearVisitedList();
    visited.mark({0, 0});
    visited.mark({row, 0});
  }

  // Frames of 1/60 s from now on, noting when the parent first rests at `top` and when input
  // comes back, for `seconds`.
  struct Timeline {
    std::optional<double> arrived;
    std::optional<double> reopened;
    std::vector<float> heights;
  };
  Timeline run(float seconds, float top) {
    Timeline out;
    const double start = engine.time().preciseTime();
    while (engine.time().preciseTime() - start < seconds) {
      engine.frame(kFrame);
      const double t = engine.time().preciseTime() - start;
      const float y = parent->transform().position().y;
      out.heights.push_back(y);
      if (!out.arrived && std::abs(y - top) < 1e-3f) out.arrived = t;
      if (!out.reopened && scroll.ball_is_move) out.reopened = t;
    }
    return out;
  }

  engine::Engine engine;
  board::BubbleGrid* grid = nullptr;
  engine::Behaviour* owner = nullptr;
  engine::GameObject* parent = nullptr;
  attempt::LevelState level;
  attempt::ScrollState scroll;
  rules::VisitedList visited;
  std::optional<rules::BoardScroll> board;  // made in SetUp, once its owner exists
};

// After a park, from the lowest row before to the one after: the wait, the slide, the field
// height shown and the time input comes back, all counted from the park.
struct ScrollCase {
  int before;
  int after;
  float slide;
  int shownRows;
  float reopen;
};
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.before << " to " << c.after << " rows"; }

class ScrollDurations : public BoardScrollTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollDurations, SlideTakesPointTwoSecondsPerRowAndInputReturnsAfterIt) {
  const ScrollCase& c = GetParam();
  scrolledTo(c.before);
  const float startY = parent->transform().position().y;
  hangingDownTo(c.after);

  board->AfterPark(visited);
  EXPECT_FALSE(scroll.ball_is_move) << "touches are ignored from the park on";
  EXPECT_EQ(scroll.current_max_rows, c.after);

  const float top = rules::BoardScroll::topFor(c.shownRows);
  Timeline line = run(c.reopen + 0.2f, top);

  // Nothing moves during the 0.2 s wait (12 frames).
  for (int i = 0; i < 11; ++i) EXPECT_FLOAT_EQ(line.heights[static_cast<std::size_t>(i)], startY) << "frame " << i;
  EXPECT_NEAR(level._boundRect.top(), top, 1e-3f);
  EXPECT_NEAR(level._boundRect.bottom(), kBottom, 1e-3f) << "the bottom edge stays";
  EXPECT_NEAR(startY - top, kPitch * static_cast<float>(std::max(c.before, 8) - std::max(c.after, 8)), 1e-2f);
  // Row shownRows' centre ends at y = r.
  EXPECT_NEAR(board::Misc::IndexToPosition(level._boundRect, {c.shownRows, 0}, -1).y, core::G.radius, 1e-2f);

  ASSERT_TRUE(line.arrived && line.reopened);
  EXPECT_NEAR(*line.arrived, 0.2 + c.slide, kFrame + 1e-4);
  // Input comes back in the frame that reaches wait + slide + 0.1 (give or take float
  // rounding of the frame clock), never while the board still moves.
  EXPECT_GT(*line.reopened, *line.arrived + 0.05);
  EXPECT_GE(*line.reopened, c.reopen - 1e-4);
  EXPECT_LE(*line.reopened, c.reopen + kFrame + 1e-4);
  EXPECT_EQ(scroll.last_row_count, c.after);
}

INSTANTIATE_TEST_SUITE_P(Rows, ScrollDurations,
                         ::testing::Values(ScrollCase{12, 10, 0.4f, 10, 0.7f},   // two pitches in 0.4 s
                                           ScrollCase{9, 6, 0.6f, 8, 0.9f},      // one pitch, 3 rows' time
                                           ScrollCase{6, 14, 1.6f, 14, 1.9f}));  // growing down

TEST_F(BoardScrollTest, UnchangedLowestRowStartsNoScroll) {
  scrolledTo(10);
  const float startY = parent->transform().position().y;
  hangingDownTo(10);
  board->AfterPark(visited);
  EXPECT_TRUE(scroll.ball_is_move);
  run(0.5f, 0);
  EXPECT_TRUE(scroll.ball_is_move);
  EXPECT_FLOAT_EQ(parent->transform().position().y, startY);
  EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(BoardScrollTest, EmptyBoardKeepsEightRows) {
  scrolledTo(12);
  visited.ClearVisitedList();
  board->AfterPark(visited);
  EXPECT_EQ(scroll.current_max_rows, 0);
  run(3.0f, 0);
  EXPECT_TRUE(scroll.ball_is_move);
  EXPECT_NEAR(level._boundRect.top(), 2 * core::G.radius + 8 * kPitch, 1e-3f);
  EXPECT_NEAR(parent->transform().position().y, level._boundRect.top(), 1e-3f);
}

TEST_F(BoardScrollTest, RotatingBoardNeverScrolls) {
  core::Commondata.current_game_type = core::GoalType::Rotating;
  scrolledTo(10);
  hangingDownTo(3);
  board->AfterPark(visited);
  EXPECT_TRUE(scroll.ball_is_move);
  EXPECT_EQ(scroll.current_max_rows, 10);
  EXPECT_EQ(engine.routines().count(), 0u);
}

// The level start: the board sits below the field and the first scroll brings it to the data
// height in 2 s + 2.5 s; goal type 5's monster side is released 0.1 s after that.
TEST_F(BoardScrollTest, FirstScrollWaitsTwoSecondsSlidesTwoAndAHalfThenReleasesTheMonsterSide) {
  core::Commondata.current_game_type = core::GoalType::Monster;
  core::G.rowsInData = 21;
  const float startTop = -2000;
  level._boundRect = board::LBRect(-396, kBottom, 792, startTop - kBottom);
  parent->transform().setPosition({0, startTop, 0});
  scroll.current_max_rows = scroll.last_row_count = core::G.rowsInData;
  scroll.is_first_loader = true;

  auto& area = engine.scenes().active().createObject("monstercollider");
  area.setActive(false);
  scroll.monstercollider = area.ref();
  auto& monster = engine.scenes().active().createObject("monster bubble");
  auto& bubble = monster.addBehaviour<board::Bubble>();
  bubble.setType(board::BubbleType::Color54);
  engine::ensureRigidbody(monster).setKinematic(true);
  scroll.ball_54_list.push_back(engine::Ref<board::Bubble>(&bubble));
  auto& bare = engine.scenes().active().createObject("bodiless monster bubble");
  auto& bareBubble = bare.addBehaviour<board::Bubble>();
  bareBubble.setType(board::BubbleType::Color54);
  scroll.ball_54_list.push_back(engine::Ref<board::Bubble>(&bareBubble));

  const double levelStart = engine.time().preciseTime();
  owner->startRoutine(board->resetLayer(2));
  const float top = rules::BoardScroll::topFor(21);
  Timeline line = run(4.5f - 0.01f, top);
  EXPECT_FLOAT_EQ(line.heights[110], startTop) << "still waiting at 1.85 s";
  EXPECT_GT(line.heights[125], startTop) << "sliding at 2.1 s";
  ASSERT_TRUE(line.arrived);
  EXPECT_NEAR(*line.arrived, 4.5, kFrame + 1e-4);
  EXPECT_FALSE(line.reopened);
  EXPECT_FALSE(area.activeSelf());
  EXPECT_TRUE(engine::ensureRigidbody(monster).isKinematic());

  const double before = engine.time().preciseTime() - levelStart;
  line = run(0.2f, top);
  ASSERT_TRUE(line.reopened);
  EXPECT_GE(before + *line.reopened, 4.6 - 1e-4);
  EXPECT_LE(before + *line.reopened, 4.6 + kFrame + 1e-4);
  EXPECT_TRUE(area.activeSelf());
  EXPECT_FALSE(scroll.is_first_loader);
  EXPECT_FALSE(engine::ensureRigidbody(monster).isKinematic());
  ASSERT_NE(bare.getBehaviour<engine::Rigidbody>(), nullptr) << "a monster bubble without a body gets one";
  EXPECT_FALSE(bare.getBehaviour<engine::Rigidbody>()->isKinematic());

  // The first shot adjusts to the real lowest row at 0.2 s per row.
  hangingDownTo(15);
  board->AfterPark(visited);
  line = run(1.6f, rules::BoardScroll::topFor(15));
  ASSERT_TRUE(line.arrived && line.reopened);
  EXPECT_NEAR(*line.arrived, 0.2 + 1.2, kFrame + 1e-4);
  EXPECT_NEAR(*line.reopened, 1.5, kFrame + 1e-4);
}

TEST_F(BoardScrollTest, TopMarkersShowOverEmptyCellsOfRowZeroOnlyInGoalTypeTwo) {
  scrolledTo(10);
  for (int i = 0; i < core::G.cols; ++i) {
    auto& marker = engine.scenes().active().createObject("SavaAnimation_dogbone");
    marker.setActive(false);
    scroll.top_nume.push_back(marker.ref());
  }
  for (int col : {0, 4, 10}) {
    auto& object = engine.scenes().active().createObject("bubble");
    grid->Set(0, col, &object.addBehaviour<board::Bubble>());
  }

  board->resetTop();
  for (const auto& marker : scroll.top_nume) EXPECT_FALSE(marker->activeSelf()) << "goal type 1 has no markers";

  core::Commondata.current_game_type = core::GoalType::TopRow;
  board->resetTop();
  for (int i = 0; i < core::G.cols; ++i) {
    const engine::GameObject& marker = *scroll.top_nume[static_cast<std::size_t>(i)];
    EXPECT_EQ(marker.activeSelf(), i != 0 && i != 4 && i != 10) << "column " << i;
    const engine::Vec3 want = board::Misc::IndexToPosition(level._boundRect, {0, i}, -1);
    EXPECT_NEAR(marker.transform().position().x, want.x, 1e-3f);
    EXPECT_NEAR(marker.transform().position().y, want.y, 1e-3f);
    EXPECT_FLOAT_EQ(marker.transform().position().z, -1);
  }
}

}  // namespace
