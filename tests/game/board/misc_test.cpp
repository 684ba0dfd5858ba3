#include "game/board/misc.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/board/bubble_host.h"
#include "game/core/g.h"
#include "tests/game/board/fake_host.h"

namespace board {
namespace {

constexpr float r = 36;
constexpr float pitch = 62.353828f;
// The play field: 792 wide, centred on x = 0, top at 600.
const LBRect field(-396, -15000, 792, 15600);

TEST(Misc, IndexToPositionHangsCellsFromTheTop) {
  struct Case {
    Index cell;
    float x, y;
  };
  const Case cases[] = {
      {{0, 0}, -396 + 36, 600 - 36},          {{1, 0}, -396 + 72, 600 - 36 - pitch},  {{0, 10}, -396 + 756, 600 - 36},
      {{1, 9}, -396 + 720, 600 - 36 - pitch}, {{-1, 0}, -396 + 72, 600 - 36 + pitch},  // row -1 counts as odd
  };
  for (const auto& c : cases) {
    const engine::Vec3 p = Misc::IndexToPosition(field, c.cell, -1);
    EXPECT_NEAR(p.x, c.x, 1e-3) << c.cell.row << "," << c.cell.col;
    EXPECT_NEAR(p.y, c.y, 2e-3) << c.cell.row << "," << c.cell.col;
    EXPECT_EQ(p.z, -1);
  }
}

TEST(Misc, EveryCellCentreAndItsBandMapBackToTheCell) {
  for (int row = 0; row < core::G.rows; ++row) {
    const int cols = row % 2 == 0 ? core::G.cols : core::G.cols - 1;
    for (int col = 0; col < cols; ++col) {
      const Index cell(row, col);
      const engine::Vec3 c = Misc::IndexToPosition(field, cell, -1);
      ASSERT_EQ(Misc::PositionToIndex(field, c), cell) << row << "," << col;
      // Anywhere inside the band: just under half a pitch up or down, just inside the column.
      for (const engine::Vec3 d :
           {engine::Vec3(-r + 0.01f, pitch / 2 - 0.01f), engine::Vec3(r - 0.01f, -pitch / 2 + 0.01f)})
        ASSERT_EQ(Misc::PositionToIndex(field, c + d), cell) << row << "," << col;
    }
  }
}

TEST(Misc, HalfAPitchBelowACentreIsTheNextRow) {
  // A field whose top leaves the row arithmetic exact in float near the top; deeper down
  // the exact boundary is at the mercy of float rounding.
  const LBRect exact(-396, 0, 792, 36);
  const float half = r * 0.8660254f;
  for (int row = 0; row < 2; ++row) {
    const engine::Vec3 c = Misc::IndexToPosition(exact, Index(row, 2), 0);
    EXPECT_EQ(Misc::PositionToIndex(exact, {c.x, c.y - half}).row, row + 1) << row;
    EXPECT_EQ(Misc::PositionToIndex(exact, {c.x, c.y + half}).row, row) << row;
  }
  EXPECT_EQ(Misc::PositionToIndex(exact, {0, 60}).row, -1);  // above the top
}

TEST(Misc, ColumnClamps) {
  const float rowOdd = Misc::IndexToPosition(field, Index(1, 0), 0).y;
  const float rowEven = Misc::IndexToPosition(field, Index(2, 0), 0).y;
  struct Case {
    float x, y;
    int col;
  };
  const Case cases[] = {
      {-396 + 10, rowOdd, 0},                              // odd row, left of its first centre
      {-396 - 50, rowOdd, 0},    {-396 + 770, rowOdd, 9},  // odd row, right of its last centre: never 10
      {500, rowOdd, 9},          {-396 - 5, rowEven, 0},   // even row, left of the field
      {-396 + 791, rowEven, 10}, {396, rowEven, 11},       // even rows have no right clamp
  };
  for (const auto& c : cases) EXPECT_EQ(Misc::PositionToIndex(field, {c.x, c.y}).col, c.col) << c.x;
}

TEST(Misc, NeighboursInTheirFixedOrder) {
  using Six = std::array<Index, 6>;
  EXPECT_EQ(Misc::GetNeighbours({0, 0}),
            (Six{Index(-1, -1), Index(-1, 0), Index(0, -1), Index(0, 1), Index(1, -1), Index(1, 0)}));
  EXPECT_EQ(Misc::GetNeighbours({1, 0}),
            (Six{Index(0, 0), Index(0, 1), Index(1, -1), Index(1, 1), Index(2, 0), Index(2, 1)}));
}

// A rotating board: one marker per cell at its IndexToPosition, like the board build makes.
class RotalBoard : public fakes::FakeHost {
 public:
  LBRect bounds{-396, 0, 792, 700};

  void build() {
    for (int row = 0; row < 11; ++row)
      for (int col = 0; col < (row % 2 == 0 ? 11 : 10); ++col) {
        auto& square = gameObject().scene().createObject("square");
        square.transform().setPosition(Misc::IndexToPosition(bounds, Index(row, col), -1));
        squares.push_back(&square);
      }
  }
};

class RotalMisc : public testing::Test {
 protected:
  void SetUp() override {
    core::G.rows = 11;
    auto& controller = engine.scenes().active().createObject("Controller");
    grid = &controller.addBehaviour<BubbleGrid>();
    host = &controller.addBehaviour<RotalBoard>();
    host->grid = grid;
    host->build();
  }
  void TearDown() override { core::resetG(); }
  Bubble& put(int row, int col) {
    auto& object = engine.scenes().active().createObject("ball");
    auto& bubble = object.addBehaviour<Bubble>();
    bubble.setType(BubbleType::Color1);
    bubble.row = row;
    bubble.col = col;
    grid->Set(row, col, &bubble);
    return bubble;
  }
  engine::Vec3 at(int row, int col) { return Misc::IndexToRotalPosition(Index(row, col), *host); }

  engine::Engine engine;
  BubbleGrid* grid = nullptr;
  RotalBoard* host = nullptr;
};

TEST_F(RotalMisc, MarkerPositionsHaveZeroZ) {
  const engine::Vec3 p = at(3, 4);
  const engine::Vec3 expected = Misc::IndexToPosition(host->bounds, Index(3, 4), 0);
  EXPECT_EQ(p, expected);
  EXPECT_EQ(Misc::IndexToRotalPosition(Index(20, 0), *host), engine::Vec3());  // no marker
}

TEST_F(RotalMisc, NearestFreeNeighbourWins) {
  const Bubble& hit = put(4, 5);
  // Even row 4: lower right is (5, 5), upper left (3, 4).
  EXPECT_EQ(Misc::PositionToRotalIndex2(hit, at(5, 5) + engine::Vec3(1, 0), *host), Index(5, 5));
  EXPECT_EQ(Misc::PositionToRotalIndex2(hit, at(3, 4), *host), Index(3, 4));
  put(3, 4);
  EXPECT_NE(Misc::PositionToRotalIndex2(hit, at(3, 4), *host), Index(3, 4));
  const Bubble& odd = put(5, 3);  // odd row 5: lower left is (6, 3)
  EXPECT_EQ(Misc::PositionToRotalIndex2(odd, at(6, 3), *host), Index(6, 3));
}

TEST_F(RotalMisc, EqualDistancesKeepTheEarlierCandidate) {
  const Bubble& hit = put(4, 5);
  for (const Index cell : {Index(5, 4), Index(5, 5), Index(3, 4), Index(3, 5)}) put(cell.row, cell.col);
  const engine::Vec3 centre = at(4, 5);
  // From the centre, left and right are equally far; left comes first.
  EXPECT_EQ(Misc::PositionToRotalIndex2(hit, centre, *host), Index(4, 4));
}

TEST_F(RotalMisc, WhenEveryCandidateIsTakenTheAnswerIsTheOrigin) {
  const Bubble& hit = put(4, 5);
  for (const Index cell : {Index(4, 4), Index(4, 6), Index(5, 4), Index(5, 5), Index(3, 4), Index(3, 5)})
    put(cell.row, cell.col);
  EXPECT_EQ(Misc::PositionToRotalIndex2(hit, at(5, 5), *host), Index(0, 0));
  // At the edges the guards leave nothing to ask: bottom-right corner of an odd row, left taken.
  const Bubble& corner = put(9, 9);
  put(9, 8);
  put(8, 9);
  put(8, 10);
  put(10, 9);
  put(10, 10);
  EXPECT_EQ(Misc::PositionToRotalIndex2(corner, at(9, 9), *host), Index(0, 0));
}

TEST_F(RotalMisc, ALeftEdgeBubbleSkipsTheLeftSide) {
  const Bubble& edge = put(4, 0);
  // Left does not exist; (0, 0) at 1e8 is beaten by the right neighbour.
  EXPECT_EQ(Misc::PositionToRotalIndex2(edge, at(4, 1), *host), Index(4, 1));
}

}  // namespace
}  // namespace board
