/*
 * Covers the bubble grid and the random choice of the next colour. Grid tests place bubbles in
 * cells, then check lookups, the deepest filled row and the list of colours that the bottom of the
 * board offers. That list depends on global state, the level number and the goal type, so the
 * fixture resets it around each test. The colour tests script the random numbers, and they also
 * reset the two remembered colours, which are static and would otherwise leak from one test into
 * the next.
 */
#include "game/board/bubble_grid.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>

#include "engine/core/engine.h"
#include "game/board/bubble.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "tests/support/scripted_random.h"

namespace board {
namespace {

using T = BubbleType;

class BubbleGridTest : public testing::Test {
 protected:
  void SetUp() override {
    core::resetCommondata();
    core::resetG();
    grid = &engine.scenes().active().createObject("Controller").addBehaviour<BubbleGrid>();
  }
  void TearDown() override {
    core::resetCommondata();
    core::resetG();
  }
  // Makes a bubble that is in the scene but not in the grid; the "ball" tag is what marks it for
  // removal when the grid is reset.
  Bubble& make(T type) {
    auto& object = engine.scenes().active().createObject("bubble");
    object.setTag("ball");
    auto& bubble = object.addBehaviour<Bubble>();
    bubble.setType(type);
    return bubble;
  }
  Bubble& put(int row, int col, T type) {
    Bubble& b = make(type);
    grid->Set(row, col, &b);
    return b;
  }

  engine::Engine engine;
  BubbleGrid* grid = nullptr;
};

TEST_F(BubbleGridTest, AnEmptyBoard) {
  EXPECT_EQ(grid->rows(), 251);
  EXPECT_EQ(grid->cols(), 11);
  EXPECT_EQ(grid->Count(), 0);
  EXPECT_EQ(grid->MaxRow(), -1);
  EXPECT_TRUE(grid->GetAllUniqueTypes().empty());
}

TEST_F(BubbleGridTest, SetGetRemoveCountAndMaxRow) {
  Bubble& a = put(0, 0, T::Color1);
  put(7, 10, T::Color31);
  EXPECT_EQ(grid->Get(Index(0, 0)), &a);
  EXPECT_EQ(grid->Get(3, 3), nullptr);
  EXPECT_EQ(grid->Count(), 2);
  EXPECT_EQ(grid->MaxRow(), 7);
  // Row 7 held only this bubble, so the deepest row falls back to 0, past the empty rows between.
  grid->Remove(Index(7, 10));
  EXPECT_EQ(grid->MaxRow(), 0);
  EXPECT_EQ(grid->Count(), 1);
  EXPECT_FALSE(a.gameObject().isDestroyed());  // removing leaves the object alone
  // Rows run from 0 to 250 and columns from 0 to 10; an index outside throws instead of returning
  // null, which means an empty cell.
  EXPECT_THROW(grid->Get(251, 0), std::out_of_range);
  EXPECT_THROW(grid->Get(0, -1), std::out_of_range);
}

TEST_F(BubbleGridTest, ADestroyedBubbleLeavesItsCellEmpty) {
  Bubble& a = put(2, 2, T::Color1);
  engine::Destroy(a.gameObject());
  // Destruction completes during a frame, so one is run before the cell is read.
  engine.frame(0.02f);
  EXPECT_EQ(grid->Get(2, 2), nullptr);
  EXPECT_EQ(grid->Count(), 0);
}

TEST_F(BubbleGridTest, MaxRowFollowsDestroyedAndRefilledCells) {
  put(1, 0, T::Color1);
  Bubble& deep = put(9, 3, T::Color2);
  EXPECT_EQ(grid->MaxRow(), 9);
  engine::Destroy(deep.gameObject());
  engine.frame(0.02f);
  EXPECT_EQ(grid->MaxRow(), 1);
  // Row 5 is deeper than the row 1 left after the destruction but not as deep as the old 9, so a
  // remembered 9 would show up here.
  put(5, 5, T::Color3);
  EXPECT_EQ(grid->MaxRow(), 5);
  grid->Reset();
  EXPECT_EQ(grid->MaxRow(), -1);
}

TEST_F(BubbleGridTest, ColourBandFollowsTheLevel) {
  // Deepest row 10; colours placed 0, 3, 4, 7 and 8 rows above it.
  put(10, 4, T::Color1);
  // Placed after the bubble in column 4 but listed before it: the scan goes from the deepest row
  // upwards and from left to right, and keeps each colour where it is first met.
  put(10, 1, T::Color6);
  put(7, 0, T::Color2);
  put(7, 5, T::Color1);
  put(6, 0, T::Color3);
  put(3, 0, T::Color4);
  put(2, 0, T::Color5);
  put(9, 0, T::Color32);  // specials never count
  put(9, 1, T::Color21);
  struct Case {
    int level;
    std::vector<T> types;
  };
  // Up to level 5 the band reaches 3 rows above the deepest: rows 10 to 7, without Color3 in row
  // 6. From level 6 it reaches 7 rows above, down to row 3, so Color4 counts and Color5 in row 2
  // does not.
  const Case cases[] = {
      {1, {T::Color6, T::Color1, T::Color2}},
      {5, {T::Color6, T::Color1, T::Color2}},
      {6, {T::Color6, T::Color1, T::Color2, T::Color3, T::Color4}},
      {200, {T::Color6, T::Color1, T::Color2, T::Color3, T::Color4}},
  };
  for (const auto& c : cases) {
    core::Commondata.level_number = c.level;
    EXPECT_EQ(grid->GetAllUniqueTypes(), c.types) << "level " << c.level;
  }
}

TEST_F(BubbleGridTest, OnlySpecialsAtTheBottomGiveNoColours) {
  put(0, 0, T::Color1);  // far above the band
  // Rows 6 to 13 fill the whole band of level 6, 13 - 7 = 6 being its upper end, so the scan never
  // gets to the colour in row 0.
  for (int row = 6; row <= 13; ++row) put(row, 3, T::Color31);
  core::Commondata.level_number = 6;
  EXPECT_TRUE(grid->GetAllUniqueTypes().empty());
}

TEST_F(BubbleGridTest, ShallowBoardsScanFromTheTop) {
  put(1, 2, T::Color2);
  // Two rows are fewer than the band is high, so the scan has to stop at row 0 instead of running
  // to negative rows.
  put(0, 0, T::Color3);
  EXPECT_EQ(grid->GetAllUniqueTypes(), (std::vector<T>{T::Color2, T::Color3}));
}

TEST_F(BubbleGridTest, TheRotatingBoardIsScannedWhole) {
  core::G.rows = 11;
  core::Commondata.current_game_type = core::GoalType::Rotating;
  // The new size is taken over by Reset: G.rows of 11 gives 12 rows, the last index being 11.
  grid->Reset();
  EXPECT_EQ(grid->rows(), 12);
  // Eleven rows above the deepest bubble, out of reach of the normal band, yet listed because the
  // rotating board has no band.
  put(0, 0, T::Color4);
  put(11, 3, T::Color5);
  put(5, 0, T::Color53);
  EXPECT_EQ(grid->GetAllUniqueTypes(), (std::vector<T>{T::Color5, T::Color4}));
}

TEST_F(BubbleGridTest, ResetClearsBallsAndOnTheRotatingBoardTheMonster) {
  // Goal type 4 is the rotating board, where the monster goes too; type 1 stands for the others,
  // where it stays.
  for (const int type : {1, 4}) {
    core::Commondata.current_game_type = type;
    auto& monster = engine.scenes().active().createObject("monster");
    engine::Ref<engine::GameObject> monsterRef = &monster;
    Bubble& inGrid = put(0, 0, T::Color1);
    engine::Ref<Bubble> loose = &make(T::Color2);  // a shooter-slot bubble, not in the grid
    // Has no "ball" tag, so it must survive, which shows that Reset goes by the tag and not by the
    // Bubble behaviour.
    engine::Ref<Bubble> kept = &engine.scenes().active().createObject("untagged").addBehaviour<Bubble>();
    grid->Reset();
    EXPECT_EQ(grid->Get(0, 0), nullptr);
    // The object is marked as destroyed at once, but the references below turn false only after a
    // frame has run.
    EXPECT_TRUE(inGrid.gameObject().isDestroyed());
    engine.frame(0.02f);
    EXPECT_FALSE(loose);
    EXPECT_TRUE(kept);
    EXPECT_EQ(static_cast<bool>(monsterRef), type != 4) << "goal type " << type;
    if (monsterRef) engine::Destroy(*monsterRef);
    engine.frame(0.02f);
  }
}

using testsupport::ScriptedRandom;

class RandomColour : public testing::Test {
 protected:
  void SetUp() override {
    auto random = std::make_unique<ScriptedRandom>();
    // The engine takes ownership on the next line, so a plain pointer is kept for scripting the
    // draws; it is good as long as the engine keeps this generator.
    scripted = random.get();
    engine.setRandom(std::move(random));
    Bubble::_lastOne = Bubble::_lastTwo = T::None;
  }
  void TearDown() override { Bubble::_lastOne = Bubble::_lastTwo = T::None; }
  engine::Engine engine;
  ScriptedRandom* scripted = nullptr;
};

TEST_F(RandomColour, EmptyAndSingleLists) {
  EXPECT_EQ(Bubble::GetRandomColorFromList({}), T::None);
  Bubble::_lastOne = T::Color4;
  Bubble::_lastTwo = T::Color5;
  EXPECT_EQ(Bubble::GetRandomColorFromList({T::Color2}), T::Color2);
  EXPECT_EQ(Bubble::_lastOne, T::Color4);  // memory untouched
  EXPECT_EQ(Bubble::_lastTwo, T::Color5);
  // With at most one colour to choose from there is nothing to draw, so the random sequence is not
  // advanced either.
  EXPECT_EQ(scripted->intRanges.size(), 0u);
}

TEST_F(RandomColour, AfterTwoOfAColourTheOtherComes) {
  Bubble::_lastOne = Bubble::_lastTwo = T::Color1;
  // The first three draws pick Color1, which would be a third in a row, and are rejected; the
  // fourth picks Color2. That is why four ranges are recorded.
  scripted->draws = {0, 0, 0, 1};
  EXPECT_EQ(Bubble::GetRandomColorFromList({T::Color1, T::Color2}), T::Color2);
  EXPECT_EQ(scripted->intRanges.size(), 4u);
  EXPECT_EQ(Bubble::_lastTwo, T::Color1);
  EXPECT_EQ(Bubble::_lastOne, T::Color2);
  // One draw is enough now: the last two were Color1 and Color2, so another Color1 makes no run of
  // three.
  scripted->draws = {0};
  EXPECT_EQ(Bubble::GetRandomColorFromList({T::Color1, T::Color2}), T::Color1);  // A, B, A is fine
}

TEST(RandomColourRun, NeverThreeInARowWhileAnotherIsPresent) {
  engine::Engine::Options options;
  // A fixed seed makes the 2000 draws the same on every run, so a failure can be repeated.
  options.seed = 7;
  engine::Engine engine(options);
  Bubble::_lastOne = Bubble::_lastTwo = T::None;
  const std::vector<T> all{T::Color3, T::Color5};
  std::vector<T> seen;
  for (int i = 0; i < 2000; ++i) seen.push_back(Bubble::GetRandomColorFromList(all));
  // Starts at 2 because each check looks back at the two colours before it.
  for (std::size_t i = 2; i < seen.size(); ++i)
    ASSERT_FALSE(seen[i] == seen[i - 1] && seen[i] == seen[i - 2]) << "at " << i;
  EXPECT_NE(std::count(seen.begin(), seen.end(), T::Color3), 0);
  // The remembered colours are static and outlive this engine; there is no fixture here to clear
  // them.
  Bubble::_lastOne = Bubble::_lastTwo = T::None;
}

}  // namespace
}  // namespace board
