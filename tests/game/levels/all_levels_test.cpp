/*
 * Runs the level audit over the whole campaign and over small boards written as text. The campaign
 * is loaded once for the suite and then only read. A check returns a list of messages, one for
 * each broken rule it finds, and an empty list means a pass. The second group of tests feeds
 * faulty boards to the same checks, to prove that they do report faults and name the right level
 * and cell.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "tests/game/levels/level_audit.h"

namespace levels::audit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The shipped levels, read once through the loader from the repository's assets.
class AllLevels : public testing::Test {
 protected:
  // The asset root must point at the source assets before the campaign is read. The root and the
  // global game data are reset afterwards, so suites that run later in the same process do not
  // inherit them.
  static void SetUpTestSuite() {
    engine::Engine engine;
    engine::assets::setRoot(GLIMMERPOP_SOURCE_ASSETS);
    campaign_ = loadCampaign();
    engine::assets::setRoot({});
    core::resetCommondata();
    core::resetG();
  }
  static void TearDownTestSuite() { campaign_.reset(); }

  // Gathers the messages from the whole campaign into one list, so a failing test prints every
  // problem at once and not just those of the first bad level.
  template <typename Check>
  static std::vector<std::string> everyLevel(Check check) {
    std::vector<std::string> all;
    for (const LoadedLevel& l : campaign_->levels) {
      for (std::string& v : check(l)) all.push_back(std::move(v));
    }
    return all;
  }

  // Empty until the suite setup has run, and shared by the tests of this suite. It is released in
  // the teardown, not at program exit.
  static inline std::optional<Campaign> campaign_;
};

TEST_F(AllLevels, AllTwoHundredLoadWithValidCells) {
  // An empty campaign would pass the other checks with nothing to complain about, so the number of
  // levels is asserted here.
  ASSERT_EQ(campaign_->levels.size(), static_cast<std::size_t>(kLevelCount));
  EXPECT_THAT(everyLevel(checkCells), IsEmpty());
}

TEST_F(AllLevels, EveryBubbleHangsFromTheTopRowOrTheCore) { EXPECT_THAT(everyLevel(checkHanging), IsEmpty()); }

TEST_F(AllLevels, EveryGoalCanBeMet) { EXPECT_THAT(everyLevel(checkGoal), IsEmpty()); }

TEST_F(AllLevels, TypesAgreeAndEveryIdeaArrivesOnAGuidedLevelAndReturns) {
  EXPECT_THAT(checkCampaign(*campaign_), IsEmpty());
}

// The checks themselves, on small broken boards read by the same readers.
TEST(LevelAudit, NamesTheLevelAndCellOfEachBrokenRule) {
  // The shots text holds the shot count, type and quantity, and the board text has one line per
  // row. The expected text is only part of a message.
  struct Case {
    const char* what;
    const char* shots;
    std::string board;
    std::vector<std::string> (*check)(const LoadedLevel&);
    const char* expected;
  };
  // Two rows, not ten: a full one of 11 cells and one of 10, whose eleventh place must stay empty.
  // Five copies make the ten rows of rows10.
  const std::string ten = std::string("1 1 1 1 1 1 1 1 1 1 1\n") + "1 1 1 1 1 1 1 1 1 1 -\n";
  const std::string rows10 = ten + ten + ten + ten + ten;
  const std::string odd11 = "1 1 1 1 1 1 1 1 1 1 1\n1 1 1 1 1 1 1 1 1 1 2\n" + ten + ten + ten + ten;
  // Rows 0 to 7 are normal and row 8 holds a bubble only in column 10. The bubble at row 9, column
  // 3 therefore touches nothing above it.
  const std::string floating = ten + ten + ten + ten + "- - - - - - - - - - 1\n- - - 1 - - - - - - -\n";
  const std::string monsterOnAir = ten + ten + "1 1 1 1 1 54 1 1 1 1 1\n- - - - - - - - - - -\n" + ten + ten;
  // The monster at (4, 5) has its holders, but the 102 at (8, 5) lies straight below it in its
  // path.
  const std::string blockedFall =
      ten + ten + "1 1 1 1 101 54 101 1 1 1 1\n1 1 1 1 101 101 1 1 1 1 -\n" + ten + "- - - - - 102 - - - - -\n";
  const std::string ice = "37 37 37 37 37 37 37 37 37 37 37\n37 37 37 37 37 37 37 37 37 37 -\n";
  const std::string stoneOnTop = "1 1 1 1 1 31 1 1 1 1 1\n1 1 1 1 1 1 1 1 1 1 -\n" + ten + ten + ten + ten;
  // The row below the core at (5, 5) has a bubble only in column 4, so the ring around the core
  // stays open.
  const std::string wheelOffCore =
      "- - - - - - - - - - -\n- - - - - - - - - - -\n- - - - 1 1 1 - - - -\n"
      "- - - 1 1 1 1 - - - -\n- - - - 1 53 1 - - - -\n- - - - 1 - - - - - -\n"
      "- - - - - 1 - - - - -\n- - - - - - - - - - -\n- - - - - - - - - - -\n"
      "- - - - - - - - - - -\n- - - - - - - - - - -\n";
  // The expected cells count rows and columns from 0. In the case of the free top row, an empty
  // row is put before rows10, so a goal of 11 would be met before the first shot. In the case with
  // only specials, rows 10 to 17 are four copies of the two ice rows, which leaves no colour
  // there.
  const Case cases[] = {
      {"odd row eleventh cell", "30\ntype 2\nquantity 11\n", odd11, checkCells, "level 9 cell (1, 10)"},
      {"shooter-only kind", "30\ntype 2\nquantity 11\n", rows10 + "1 1 13 1 1 1 1 1 1 1 1\n", checkCells,
       "level 9 cell (10, 2): 13 is not a board kind"},
      {"obstacle on top", "30\ntype 2\nquantity 11\n", stoneOnTop, checkCells, "level 9 cell (0, 5)"},
      {"too shallow", "30\ntype 2\nquantity 11\n", ten, checkCells, "level 9: 2 rows"},
      {"floating bubble", "30\ntype 3\nquantity 1\n", floating, checkHanging, "level 9 cell (9, 3)"},
      {"top row already free", "30\ntype 2\nquantity 11\n", "- - - - - - - - - - -\n" + rows10, checkGoal,
       "top-row goal 11 with 11 cells empty"},
      {"top-row goal above 11", "30\ntype 2\nquantity 12\n", rows10, checkGoal, "top-row goal 12"},
      {"more animals asked than caged", "30\ntype 3\nquantity 1\n", rows10, checkGoal, "asks for 1 of 0 animals"},
      {"monster without holders", "30\ntype 5\nquantity 1\n", monsterOnAir, checkGoal,
       "level 9 cell (4, 5): the monster needs held bubbles"},
      {"held bubble under a monster", "30\ntype 5\nquantity 1\n", blockedFall, checkGoal,
       "level 9 cell (4, 5): the monster's fall is blocked at (8, 5)"},
      {"wheel not closed", "30\ntype 4\nquantity 1\n", wheelOffCore, checkGoal,
       "level 9 cell (5, 5): the wheel must close around the core"},
      {"only specials at the bottom", "30\ntype 2\nquantity 11\n", rows10 + ice + ice + ice + ice, checkGoal,
       "level 9: the shooter finds 0 colours in rows 10 to 17"},
      {"plus three against the clock", "0\ntype 1\nquantity 60\n", rows10 + "1 1 1 39 1 1 1 1 1 1 1\n", checkGoal,
       "level 9 cell (10, 3): shots are not counted"},
  };
  for (const Case& c : cases) {
    const LoadedLevel level = levelFromText(9, c.shots, c.board);
    const std::vector<std::string> found = c.check(level);
    // Contains is used because one faulty board may break further rules as well. Only the message
    // named in the case has to be present.
    EXPECT_THAT(found, testing::Contains(HasSubstr(c.expected))) << c.what;
  }
}

TEST(LevelAudit, AGoodLevelPassesEveryCheck) {
  const std::string ten = std::string("1 1 2 2 3 3 3 2 2 1 1\n") + "1 2 2 3 3 3 3 2 2 1 -\n";
  const LoadedLevel level = levelFromText(9, "30\ntype 2\nquantity 11\n", ten + ten + ten + ten + ten);
  EXPECT_THAT(checkCells(level), IsEmpty());
  EXPECT_THAT(checkHanging(level), IsEmpty());
  EXPECT_THAT(checkGoal(level), IsEmpty());
  // A board with a single cell must give exactly one message, and it must mention 11. Unlike
  // Contains above, ElementsAre allows no others.
  EXPECT_THAT(checkCells(levelFromText(9, "30\ntype 4\nquantity 1\n", "1\n")), ElementsAre(HasSubstr("11")));
}

}  // namespace
}  // namespace levels::audit
