#include "game/rules/bubble_shake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/board/misc.h"
#include "game/core/commondata.h"
#include "game/core/g.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kTop = 570.8f;

// How far a bubble went from its place during a bounce, and when it was highest.
struct Travel {
  float minDx = 0, maxDx = 0, maxDy = 0, minScale = 1, maxScale = 1;
  double highestAt = 0;
};

// A full board of `rows` rows under a parent at the field's top, bubbles at their cells.
class BubbleShakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetCommondata();
    core::resetG();
    grid = &engine.scenes().active().createObject("Controller").addBehaviour<board::BubbleGrid>();
    rect = board::LBRect(-396, -7779, 792, kTop + 7779);
    parent = &engine.scenes().active().createObject("ball_parent");
    parent->transform().setPosition({0, kTop, 0});
  }
  void TearDown() override {
    core::resetCommondata();
    core::resetG();
  }

  void fill(int rows) {
    for (int row = 0; row < rows; ++row)
      for (int col = 0; col < (row % 2 == 1 ? core::G.cols - 1 : core::G.cols); ++col) put(row, col);
  }
  board::Bubble& put(int row, int col, board::BubbleType kind = board::BubbleType::Color1) {
    auto& object = engine.scenes().active().createObject("bubble");
    object.setTag("ball");
    object.transform().setParent(&parent->transform());
    object.transform().setPosition(board::Misc::IndexToPosition(rect, {row, col}, -1));
    if (kind == board::BubbleType::Color51) object.transform().setLocalScale({100, 100, 1});
    auto& bubble = object.addBehaviour<board::Bubble>();
    bubble.setType(kind);
    grid->Set(row, col, &bubble);
    return bubble;
  }

  engine::Vec3 home(int row, int col) const {
    return parent->transform().inverseTransformPoint(board::Misc::IndexToPosition(rect, {row, col}, -1));
  }

  // Frames for `seconds`, the travel of every bubble on the board.
  std::map<std::pair<int, int>, Travel> watch(float seconds) {
    std::map<std::pair<int, int>, Travel> out;
    const double start = engine.time().preciseTime();
    while (engine.time().preciseTime() - start < seconds) {
      engine.frame(kFrame);
      const double t = engine.time().preciseTime() - start;
      for (int row = 0; row < 12; ++row)
        for (int col = 0; col < core::G.cols; ++col) {
          const board::Bubble* bubble = grid->Get(row, col);
          if (bubble == nullptr) continue;
          const engine::Transform& tr = bubble->gameObject().transform();
          const engine::Vec3 d = tr.localPosition() - home(row, col);
          Travel& tv = out[{row, col}];
          tv.minDx = std::min(tv.minDx, d.x);
          tv.maxDx = std::max(tv.maxDx, d.x);
          if (d.y > tv.maxDy) {
            tv.maxDy = d.y;
            tv.highestAt = t;
          }
          tv.minScale = std::min(tv.minScale, tr.localScale().x);
          tv.maxScale = std::max(tv.maxScale, tr.localScale().x);
        }
    }
    return out;
  }

  void expectAllHome() {
    for (int row = 0; row < 12; ++row)
      for (int col = 0; col < core::G.cols; ++col)
        if (const board::Bubble* bubble = grid->Get(row, col)) {
          const engine::Transform& tr = bubble->gameObject().transform();
          const engine::Vec3 d = tr.localPosition() - home(row, col);
          EXPECT_NEAR(d.x, 0, 1e-3f) << row << "," << col;
          EXPECT_NEAR(d.y, 0, 1e-3f) << row << "," << col;
          const float rest = bubble->type() == board::BubbleType::Color51 ? 100.0f : 1.0f;
          EXPECT_FLOAT_EQ(tr.localScale().x, rest) << row << "," << col;
        }
  }

  engine::Engine engine;
  board::BubbleGrid* grid = nullptr;
  engine::GameObject* parent = nullptr;
  board::LBRect rect;
};

// One bubble's expected bounce: sideways (negative is left) and up, and how long the hop takes.
struct Hop {
  int row, col;
  float dx, dy, time;
};

void expectHops(const std::map<std::pair<int, int>, Travel>& seen, std::initializer_list<Hop> hops) {
  std::map<std::pair<int, int>, bool> expected;
  for (const Hop& h : hops) {
    expected[{h.row, h.col}] = true;
    const Travel& tv = seen.at({h.row, h.col});
    const std::string where = std::to_string(h.row) + "," + std::to_string(h.col);
    if (h.dx < 0) EXPECT_NEAR(tv.minDx, h.dx, 1e-3f) << where;
    else EXPECT_NEAR(tv.maxDx, h.dx, 1e-3f) << where;
    EXPECT_NEAR(tv.maxDy, h.dy, 1e-3f) << where;
    EXPECT_NEAR(tv.highestAt, h.time, kFrame + 1e-4) << where;
  }
  for (const auto& [cell, tv] : seen)
    if (!expected.contains(cell)) {
      EXPECT_EQ(tv.minDx, 0) << cell.first << "," << cell.second << " must not move";
      EXPECT_EQ(tv.maxDx, 0) << cell.first << "," << cell.second << " must not move";
      EXPECT_EQ(tv.maxDy, 0) << cell.first << "," << cell.second << " must not move";
      EXPECT_EQ(tv.minScale, tv.maxScale) << cell.first << "," << cell.second << " must not pulse";
    }
}

// A miss at row 2 by the wall: rows 2 and 1 bounce, row 0 never; column 0 goes left, the two
// columns to its right go right. An empty cell is skipped without using up a step.
TEST_F(BubbleShakeTest, MissAtRowTwoColumnZeroBouncesRowsTwoAndOne) {
  fill(5);
  grid->Set(1, 1, nullptr);
  rules::BullShake(*grid, {2, 0}, rect);
  auto seen = watch(1.0f);
  expectHops(seen, {
                       {2, 0, -7, 7, 0.35f},
                       {2, 1, 7, 6, 0.3f},
                       {2, 2, 7, 5, 0.25f},
                       {1, 0, -6, 7, 0.35f},
                       {1, 2, 6, 6, 0.3f},
                   });
  EXPECT_FLOAT_EQ(seen.at({2, 0}).minScale, 0.9f);
  expectAllHome();
}

// Mid-board: four rows, the parked column and two either side; left of it and itself go left.
TEST_F(BubbleShakeTest, MissMidBoardBouncesFourRowsFiveColumns) {
  fill(8);
  rules::BullShake(*grid, {5, 5}, rect);
  auto seen = watch(1.0f);
  expectHops(seen, {
                       {5, 3, -7, 7, 0.35f}, {5, 4, -7, 6, 0.3f},  {5, 5, -7, 5, 0.25f}, {5, 6, 7, 4, 0.2f},
                       {5, 7, 7, 3, 0.15f},  {4, 3, -6, 7, 0.35f}, {4, 4, -6, 6, 0.3f},  {4, 5, -6, 5, 0.25f},
                       {4, 6, 6, 4, 0.2f},   {4, 7, 6, 3, 0.15f},  {3, 3, -5, 7, 0.35f}, {3, 4, -5, 6, 0.3f},
                       {3, 5, -5, 5, 0.25f}, {3, 6, 5, 4, 0.2f},   {3, 7, 5, 3, 0.15f},  {2, 3, -4, 7, 0.35f},
                       {2, 4, -4, 6, 0.3f},  {2, 5, -4, 5, 0.25f}, {2, 6, 4, 4, 0.2f},   {2, 7, 4, 3, 0.15f},
                   });
  expectAllHome();
}

TEST_F(BubbleShakeTest, MissAtRowZeroBouncesNothing) {
  fill(3);
  rules::BullShake(*grid, {0, 4}, rect);
  expectHops(watch(0.5f), {});
  EXPECT_EQ(engine.tweens().count(), 0u);
}

// The rescue target is drawn at scale 100: it pulses to 120 and back to 100.
TEST_F(BubbleShakeTest, RescueTargetPulsesAtItsOwnScale) {
  fill(2);
  put(2, 1, board::BubbleType::Color51);
  rules::BullShake(*grid, {2, 1}, rect);
  auto seen = watch(1.0f);
  EXPECT_FLOAT_EQ(seen.at({2, 1}).maxScale, 120);
  expectAllHome();
}

// A second miss while the first bounce still runs must not take the displaced spot for home.
TEST_F(BubbleShakeTest, OverlappingBouncesStillEndOnTheCells) {
  fill(4);
  rules::BullShake(*grid, {3, 4}, rect);
  watch(0.1f);
  rules::BullShake(*grid, {3, 5}, rect);
  watch(0.3f);
  rules::BullShake(*grid, {2, 4}, rect);
  watch(1.0f);
  expectAllHome();
}

}  // namespace
