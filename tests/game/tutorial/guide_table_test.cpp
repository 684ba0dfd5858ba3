/*
 * Holds the tutorial's guide table against the real level files. It reads every level in ascending
 * order, notes where each bubble kind and goal type first appears, and compares that with the
 * level to which the table gives the matching panel. Moving a bubble kind to an earlier level can
 * therefore fail these tests although the table is unchanged. A second test covers key names,
 * backdrops and the length of the texts.
 */
#include "game/tutorial/guide_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "game/core/g.h"
#include "game/core/goal_type.h"
#include "game/levels/level_readers.h"
#include "game/levels/level_text.h"

namespace tutorial {
namespace {

// A file that cannot be opened gives an empty string here, not an error.
std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first level of the game that has each bubble kind on its board, and each goal type.
struct FirstAppearances {
  std::map<int, int> kind, goal;
};

FirstAppearances firstAppearances() {
  FirstAppearances first;
  const std::string dir = GLIMMERPOP_SOURCE_ASSETS "/levels/";
  for (int level = 1; level <= core::G.GameMaxLevel; ++level) {
    const auto shots = levels::readShootBull("shots", slurp(dir + "leveldatashoot" + std::to_string(level) + ".txt"));
    // emplace() leaves an existing entry alone, and levels are visited upwards, so the lowest
    // level stays. The shots file has to be read first because its game type decides how many rows
    // the board is read with.
    first.goal.emplace(shots.current_game_type, level);
    const auto board = levels::readLevel("board", slurp(dir + "leveldata" + std::to_string(level) + ".txt"),
                                         levels::rowsForGameType(shots.current_game_type), core::G.cols);
    for (int r = 0; r <= board.rowsInData; ++r) {
      for (int c = 0; c < core::G.cols; ++c) {
        const auto token = levels::parseDecimalInt(board.level.data(r, c));
        // Cells that are not numbers, or not positive, are skipped. Codes from 100 up count by
        // their last two digits, so 137 is recorded as kind 37.
        if (token && *token > 0) first.kind.emplace(*token >= 100 ? *token % 100 : *token, level);
      }
    }
  }
  return first;
}

// Reverse lookup: the lowest level whose guide shows the panel. The gift level also answers for
// the gift panel, which its guide entry need not name. 0 means not found, since levels start at 1.
int levelOfPanel(int panel) {
  for (int level = 1; level <= 200; ++level) {
    const auto guide = guideForLevel(level);
    if (guide && (guide->panel == panel || (level == kGiftLevel && panel == kGiftPanel))) return level;
  }
  return 0;
}

// Each guide picture explains what its level brings first: the level that first has a vortex
// shows the vortex, the first wheel level shows the wheel.
TEST(GuideTable, EveryGuideShowsWhatItsLevelBringsFirst) {
  const FirstAppearances first = firstAppearances();
  const struct {
    int panel;
    // A row may set both kind and goal, as the first one does, and then both must first appear on
    // the same level.
    int kind;  // or 0 for a goal type
    int goal;
  } cases[] = {
      {1, 51, core::GoalType::Rescue},
      {2, 0, core::GoalType::TopRow},
      {4, 0, core::GoalType::TimeLimit},
      {6, 21, 0},
      {7, 31, 0},
      {8, 0, core::GoalType::Monster},
      {10, 53, core::GoalType::Rotating},
      {11, 37, 0},
      {12, 39, 0},
      {13, 34, 0},
      {14, 35, 0},
      {15, 38, 0},
      {16, 52, 0},
      {17, 33, 0},
      {18, 36, 0},
      {19, 40, 0},
      {20, 32, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("Panel_" + std::to_string(c.panel));
    const int level = levelOfPanel(c.panel);
    ASSERT_NE(level, 0);
    if (c.kind != 0) {
      // at() throws when no level has the kind at all, which fails the test too.
      EXPECT_EQ(first.kind.at(c.kind), level);
    }
    if (c.goal != 0) {
      EXPECT_EQ(first.goal.at(c.goal), level);
    }
  }
}

TEST(GuideTable, NamesKeysBackdropsAndWords) {
  EXPECT_EQ(panelName(7), "Panel_7");
  EXPECT_EQ(savedKey(7), "guide_Panel_7_edit");
  // Level and panel numbers are separate: panel 7 exists, but level 7 has no guide, and level 5
  // shows panel 9.
  EXPECT_FALSE(guideForLevel(7).has_value());
  EXPECT_EQ(guideForLevel(5)->panel, 9);
  for (int panel : {11, 19, 20}) EXPECT_TRUE(onSecondBackdrop(panel)) << panel;
  EXPECT_FALSE(onSecondBackdrop(1));
  for (int panel = 1; panel <= 20; ++panel) {
    const GuideWords words = wordsFor(panel);
    EXPECT_STRNE(words.title, "") << panel;
    // Two lines at most, each short enough for the backdrop's well.
    const std::string text = words.text;
    const auto cut = text.find('\n');
    EXPECT_EQ(text.find('\n', cut + 1), std::string::npos) << panel;
    EXPECT_LE(cut, 32u) << panel;
    // What follows the line break: a text of 50 characters with the break at index 30 leaves 19.
    EXPECT_LE(text.size() - cut - 1, 32u) << panel;
  }
}

}  // namespace
}  // namespace tutorial
