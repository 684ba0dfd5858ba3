#include <gtest/gtest.h>

#include <ostream>

#include "game/core/commondata.h"
#include "game/core/g.h"
#include "tests/game/rules/power_bubbles_fixture.h"

namespace rules {
namespace {

using core::G;

// A fired colour 3 parks at (1, 4) under a full top row of colour 1: no group, so only the
// specials around it act.
class BoardSpecialsTest : public fixtures::SpecialsTest {
 protected:
  void SetUp() override {
    SpecialsTest::SetUp();
    fillFull(1, [](int, int) { return 1; });
  }
  board::Bubble& fire() { return park(1, 4, 3); }
  bool shotUsedUp() const { return !level._shooter && !level._fired && !level._firedJudge; }
};

TEST_F(BoardSpecialsTest, IceThenPlusThreeInNeighbourOrder) {
  core::Commondata.current_bull_number = 5;
  board::Bubble& ice = place(1, 3, 37);
  board::Bubble& plus = place(1, 5, 39);
  board::Bubble& shot = fire();

  EXPECT_EQ(row(1), "- - - - - - - - - -");
  // The ice comes first and takes the fired bubble with it; the plus three goes alone.
  EXPECT_FLOAT_EQ(ice.max_time, 0);
  EXPECT_FLOAT_EQ(shot.max_time, 0.05f);
  EXPECT_TRUE(plus.begin_daojishi);
  EXPECT_FLOAT_EQ(plus.max_time, 0);
  EXPECT_EQ(core::Commondata.current_bull_number, 8);
  EXPECT_EQ(scene.label, "8");
  EXPECT_TRUE(shotUsedUp());
  EXPECT_EQ(effects(G.effect_binboom), 1);
  EXPECT_EQ(effects(G.effect_zengjiabushuboom), 1);
  EXPECT_EQ(played("boom_ice"), 1);
  EXPECT_EQ(played("boom_zengjia"), 1);
}

struct ShotsCase {
  int kind, shots, after;
};
void PrintTo(const ShotsCase& c, std::ostream* os) { *os << "kind " << c.kind << ", " << c.shots << " shots"; }

class ShotCountTest : public BoardSpecialsTest, public ::testing::WithParamInterface<ShotsCase> {};

TEST_P(ShotCountTest, ChangesByThreeNeverBelowZero) {
  const ShotsCase& c = GetParam();
  core::Commondata.current_bull_number = c.shots;
  place(1, 3, c.kind);
  fire();
  EXPECT_EQ(core::Commondata.current_bull_number, c.after);
  EXPECT_EQ(scene.label, std::to_string(c.after));
  EXPECT_EQ(row(1), "- - - - - - - - - -");
  EXPECT_TRUE(shotUsedUp());
}

INSTANTIATE_TEST_SUITE_P(PlusAndMinus, ShotCountTest,
                         ::testing::Values(ShotsCase{39, 2, 5}, ShotsCase{40, 7, 4}, ShotsCase{40, 2, 0},
                                           ShotsCase{40, 0, 0}));

TEST_F(BoardSpecialsTest, SnowTakesTwoHits) {
  board::Bubble& snow = place(1, 3, 38);
  frames(1);  // start-up gives snow its two hit points
  ASSERT_EQ(snow.current_level, 2);

  board::Bubble& first = fire();
  EXPECT_EQ(grid->Get(1, 3), &snow);
  EXPECT_FALSE(snow.begin_daojishi);
  EXPECT_EQ(scene.cracked, std::vector<board::Bubble*>{&snow});
  EXPECT_TRUE(first.begin_daojishi);
  EXPECT_EQ(grid->Get(1, 4), nullptr);
  EXPECT_EQ(effects(G.effect_xueboom), 1);
  EXPECT_EQ(played("boom_snow"), 1);
  frames(5);

  const int sounds = played("boom_snow");
  board::Bubble& second = fire();
  EXPECT_EQ(row(1), "- - - - - - - - - -");
  EXPECT_TRUE(snow.begin_daojishi);
  EXPECT_TRUE(second.begin_daojishi);
  EXPECT_EQ(scene.cracked.size(), 1u);
  EXPECT_EQ(effects(G.effect_xueboom), 2);
  EXPECT_EQ(played("boom_snow"), sounds + 1);
}

TEST_F(BoardSpecialsTest, VortexSwallowsTheShotAndTheBubbleBallGrowsNothing) {
  place(1, 3, 32);
  place(1, 5, 36);
  board::Bubble& shot = fire();

  EXPECT_TRUE(shot.gameObject().isDestroyed());
  EXPECT_FALSE(shot.begin_daojishi);  // gone at once, no pop
  EXPECT_EQ(core::Commondata.current_Fraction, 0);
  EXPECT_EQ(row(1), "- - - 32 - 36 - - - -");
  EXPECT_TRUE(shotUsedUp());
  EXPECT_TRUE(scene.made.empty());
  EXPECT_EQ(effects(G.effect_addBull), 1);  // the bubble ball still bursts its effect
  EXPECT_EQ(played("boom_vortext"), 1);
}

struct BlastCase {
  int kind;
  board::Index at;
  const char* row0;
  const char* row1;
  int effect;
};
void PrintTo(const BlastCase& c, std::ostream* os) {
  *os << "kind " << c.kind << " at " << c.at.row << "," << c.at.col;
}

class BlastTest : public BoardSpecialsTest, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(BlastTest, TakesTheShotWithIt) {
  const BlastCase& c = GetParam();
  fill({"1 1 1 - - 1 1"}, 1);
  if (grid->Get(c.at)) clear(c.at.row, c.at.col);
  place(c.at.row, c.at.col, c.kind);
  fire();
  EXPECT_EQ(row(0), c.row0);
  EXPECT_EQ(row(1), c.row1);
  EXPECT_FALSE(level._shooter);
  EXPECT_EQ(effects(c.effect), 1);
}

INSTANTIATE_TEST_SUITE_P(BombBubbleAndRowLightning, BlastTest,
                         ::testing::Values(
                             // In row 0 the bomb bubble would hang on alone: it goes with its neighbours.
                             BlastCase{34, {0, 4}, "1 1 1 - - - 1 1 1 1 1", "1 1 1 - - 1 1 - - -", G.effect_boom3},
                             BlastCase{
                                 35, {1, 3}, "1 1 1 1 1 1 1 1 1 1 1", "- - - - - - - - - -", G.effect_Lightning}));

TEST_F(BoardSpecialsTest, BubbleBallGrowsTheFiredKindAfterABurst) {
  // Row 0 gets a bubble ball at (0, 4) and a gap at (0, 5); the fired 2 bursts (1, 5) and (2, 5).
  clear(0, 4);
  clear(0, 5);
  place(0, 4, 36);
  place(1, 5, 2);
  place(2, 5, 2);
  park(1, 4, 2);

  EXPECT_EQ(row(0), "1 1 1 1 36 2 1 1 1 1 1");
  EXPECT_EQ(row(1), "- - - 2 2 - - - - -");  // not tested for a group this shot
  EXPECT_EQ(row(2), "- - - - - - - - - - -");
  ASSERT_EQ(scene.made.size(), 3u);
  EXPECT_EQ(grid->Get(0, 5), scene.made[0]);
  EXPECT_EQ(grid->Get(1, 4), scene.made[1]);
  EXPECT_EQ(grid->Get(1, 3), scene.made[2]);
  const engine::Vec3 at = board::Misc::IndexToPosition(level._boundRect, {1, 3}, -1);
  EXPECT_FLOAT_EQ(scene.made[2]->transform().position().x, at.x);
  EXPECT_FLOAT_EQ(scene.made[2]->transform().position().z, -1);
  EXPECT_EQ(effects(G.effect_addBull), 4);  // the ball's own burst and one per new bubble
  EXPECT_EQ(played("boom_bubbleball"), 4);
}

// The fired 4 bursts (1, 3) (1, 4) (1, 5); the special at (2, 4) touches two of them and
// hangs on through (2, 3) and (1, 2).
struct BundleCase {
  int kind, becomes;
};
void PrintTo(const BundleCase& c, std::ostream* os) { *os << "kind " << c.kind; }

class BundleTest : public BoardSpecialsTest, public ::testing::WithParamInterface<BundleCase> {};

TEST_P(BundleTest, NeighbourOfTheBurstConvertsAndStays) {
  const BundleCase& c = GetParam();
  fill({"- - 1 4 - 4"}, 1);
  fill({"- - - 1"}, 2);
  board::Bubble& special = place(2, 4, c.kind);
  park(1, 4, 4);
  EXPECT_EQ(row(1), "- - 1 - - - - - - -");
  EXPECT_EQ(grid->Get(2, 4), &special);
  EXPECT_EQ(board::toInt(special.type()), c.becomes);
  EXPECT_EQ(scene.shown[&special], special.type());
  // The new kind's effect, once: the second group cell it touches finds a plain colour.
  EXPECT_EQ(effects(G.effect_boom2), 1);
  EXPECT_EQ(effects(G.effect_Cover), 0);
}

INSTANTIATE_TEST_SUITE_P(CoveredAndChanger, BundleTest, ::testing::Values(BundleCase{22, 2}, BundleCase{33, 4}));

}  // namespace
}  // namespace rules
