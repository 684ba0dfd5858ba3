/*
 * Fires the special shot kinds 11 to 14 at prepared boards and checks what each one takes. A test
 * fills the grid, leaves the target cell empty and calls park(), which stores the bubble and
 * resolves the shot before it returns. The grid can therefore be read straight afterwards, while
 * the pops and the clean effect run on timers and need frames().
 */
#include <gtest/gtest.h>

#include <ostream>

#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/rules/board_areas.h"
#include "tests/game/rules/power_bubbles_fixture.h"

namespace rules {
namespace {

using core::G;

class SpecialShooterTest : public fixtures::SpecialsTest {};

TEST_F(SpecialShooterTest, CleanBallClearsItsStripAndEndsWithTheCleanEffect) {
  fillFull(8, [](int, int) { return 2; });
  clear(6, 10);
  core::Commondata.Combo_number = 2;
  const int before = grid->Count();
  // Read before the shot, because afterwards the cell is empty and has no bubble to ask.
  const engine::Vec3 top = grid->Get(0, 10)->transform().position();

  park(6, 10, 11);

  // Even rows have 11 cells and odd rows 10, so the strip up the right edge alternates between
  // columns 10 and 9.
  for (const board::Index cell : {board::Index(6, 10), {5, 9}, {4, 10}, {3, 9}, {2, 10}, {1, 9}, {0, 10}})
    EXPECT_EQ(grid->Get(cell), nullptr) << cell.row << "," << cell.col;
  EXPECT_EQ(grid->Count(), before + 1 - 7);
  EXPECT_EQ(core::Commondata.Combo_number, 2);  // a special shot is no burst and no miss
  EXPECT_EQ(played("boom_clean"), 1);
  // The clean effect follows the strip's last pop, where its top bubble was.
  EXPECT_FALSE(state.isCleanBall);
  EXPECT_EQ(effects(G.effect_cleanBallEffect), 0);
  // Seven pops 0.05 s apart put the last one at 6 * 0.05 = 0.3 s; 20 frames are about 0.33 s, just
  // past it.
  frames(20);
  EXPECT_EQ(effects(G.effect_cleanBallEffect), 1);
  EXPECT_FLOAT_EQ(state.cleanEffect.x, top.x);
  EXPECT_FLOAT_EQ(state.cleanEffect.y, top.y);
}

struct BombCase {
  int rows;  // of a full board
  int row, col;
  int taken;
  attempt::Clip attempt::PlayClips::*pop;  // for the area plus the bomb's repeated cell
};
void PrintTo(const BombCase& c, std::ostream* os) { *os << c.rows << " rows, at " << c.row << "," << c.col; }

class BombTest : public SpecialShooterTest, public ::testing::WithParamInterface<BombCase> {};

TEST_P(BombTest, TakesBothRingsAndItsRepeatPicksTheHeavierPop) {
  const BombCase& c = GetParam();
  fillFull(c.rows, [](int, int) { return 3; });
  clear(c.row, c.col);
  std::vector<board::Bubble*> area;
  // The bubbles are collected while the grid still holds them. The target cell is empty at this
  // point, so the bomb is added after the shot.
  for (const board::Index cell : GetDoubleRange(*grid, c.row, c.col)) area.push_back(grid->Get(cell));
  const int before = grid->Count();

  board::Bubble& bomb = park(c.row, c.col, 13);

  EXPECT_EQ(before + 1 - grid->Count(), c.taken);
  area.push_back(&bomb);
  for (const board::Bubble* bubble : area) {
    EXPECT_TRUE(bubble->begin_daojishi);
    EXPECT_EQ(bubble->boom, clips.*c.pop);
  }
  EXPECT_EQ(effects(G.effect_boom3), 1);
  EXPECT_EQ(played("boom_blast"), 1);
}

// Only the second case proves the repeat counts: 6 entries would give boom1 and 7 give boom2,
// whereas 19 and 20 both give boom3.
INSTANTIATE_TEST_SUITE_P(Areas, BombTest,
                         ::testing::Values(BombCase{9, 4, 5, 19, &attempt::PlayClips::boom3},  // both full rings
                                           BombCase{2, 1, 0, 6,
                                                    &attempt::PlayClips::boom2}));  // 7 entries with the repeat

TEST_F(SpecialShooterTest, ColourBallTakesEveryTouchingClusterThenItself) {
  // A single 2 and a cluster of four 5s touch the ball at (1, 4); the 6s touch neither.
  fill({"- - - 6 2 5 5 6", "- - - - - 5 5"});
  // The ball touches (0, 4), (0, 5) and (1, 5); the rest of the 5s go because they are joined to
  // those.
  park(1, 4, 12);

  EXPECT_EQ(row(0), "- - - 6 - - - 6 - - -");
  EXPECT_EQ(row(1), "- - - - - - - - - -");
  EXPECT_EQ(played("boom_color"), 1);
  EXPECT_EQ(core::Commondata.Combo_number, 0);
}

TEST_F(SpecialShooterTest, LightningTakesItsRowButTheCore) {
  fillFull(1, [](int, int) { return 1; });
  fill({"1 2 53 3 4"}, 1);
  park(1, 5, 14);

  EXPECT_EQ(row(0), "1 1 1 1 1 1 1 1 1 1 1");
  // The 53 is skipped without ending the sweep: the cells on its far side, columns 0 and 1, are
  // emptied too.
  EXPECT_EQ(row(1), "- - 53 - - - - - - -");
  EXPECT_EQ(effects(G.effect_Lightning), 1);
  EXPECT_EQ(played("boom_transverse"), 1);
}

TEST_F(SpecialShooterTest, OnlyTheFourSpecialKindsTakeTheShot) {
  fill({"1 1"});
  PowerBubbles& specials = resolver.powerBubbles();
  EXPECT_FALSE(specials.CheckShootBull(1, 0, 0, 0, 0));  // no shooter
  level._shooter = &place(1, 0, 1);
  EXPECT_FALSE(specials.CheckShootBull(1, 0, 0, 0, 0));
  EXPECT_EQ(grid->Count(), 3);
}

}  // namespace
}  // namespace rules
