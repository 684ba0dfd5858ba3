/*
 * Loads levels through the singleton loader and checks the three places a load writes to:
 * Commondata for shots and goal, G for the row counts, and the loader's own list of boards. A
 * level comes from two texts, leveldatashoot plus its number for the shot values and leveldata
 * plus its number for the board. LoadLevelData reads both and replaces the previous level, or
 * throws LevelFormatError and leaves it as it was. The globals outlive a test, so the fixture
 * resets them and the asset root on both sides.
 */
#include "game/levels/levels.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "game/core/commondata.h"
#include "game/core/g.h"

namespace levels {
namespace {

// Levels read from the fixtures in tests/data/board/levels through the engine's assets.
class LevelsTest : public testing::Test {
 protected:
  void SetUp() override {
    core::resetCommondata();
    core::resetG();
    // The root has to point at the fixtures before a test asks for its first level, since the
    // default reader looks names up under it.
    engine::assets::setRoot(GLIMMERPOP_TEST_DATA "/board");
    levels = Levels::Instance();
    ASSERT_NE(levels, nullptr);
  }
  void TearDown() override {
    engine::assets::setRoot({});
    core::resetCommondata();
    core::resetG();
  }
  engine::Engine engine;
  Levels* levels = nullptr;
};

TEST_F(LevelsTest, LoadsShotsGoalAndBoard) {
  levels->LoadLevelData(1);
  EXPECT_EQ(core::Commondata.current_bull_number, 30);
  EXPECT_EQ(core::Commondata.current_game_type, 1);
  EXPECT_EQ(core::Commondata.current_target_quliity, 5);
  EXPECT_EQ(core::G.rows, 250);
  // The value is the index of the last line, not the number of lines: 22 lines give 21, and the
  // two-line text further down gives 1.
  EXPECT_EQ(core::G.rowsInData, 21);  // 22 lines
  const LevelData* level = levels->GetLevel(0);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->rows(), 250);
  EXPECT_EQ(level->data(0, 0), "1");
  EXPECT_EQ(level->data(0, 10), "5");
  EXPECT_EQ(level->data(1, 10), "-");  // odd rows end in "-"
  EXPECT_EQ(level->data(3, 2), "-");
  EXPECT_EQ(level->data(22, 0), "-");  // below the file
  EXPECT_EQ(levels->GetLevel(1), nullptr);
  EXPECT_EQ(levels->GetLevel(-1), nullptr);
}

TEST_F(LevelsTest, GoalTypeFourSwitchesToElevenRowsAndBack) {
  levels->LoadLevelData(4);  // CR LF line ends
  EXPECT_EQ(core::Commondata.current_game_type, 4);
  EXPECT_EQ(core::G.rows, 11);
  ASSERT_NE(levels->GetLevel(0), nullptr);
  EXPECT_EQ(levels->GetLevel(0)->rows(), 11);
  EXPECT_EQ(levels->GetLevel(0)->data(4, 5), "53");
  EXPECT_EQ(core::G.rowsInData, 10);
  // Loading a level with another goal type must put the 250 rows back, or the 11 of level 4 would
  // carry over.
  levels->LoadLevelData(1);
  EXPECT_EQ(core::G.rows, 250);
  EXPECT_EQ(levels->GetLevel(0)->rows(), 250);
}

TEST_F(LevelsTest, AMissingFileIsRefusedAndChangesNothing) {
  levels->LoadLevelData(4);
  // Level 2 lacks its board text and level 3 its shot text, so a gap in either half of the pair
  // has to be refused.
  for (const auto& [number, missing] : {std::pair{2, "leveldata2"}, std::pair{3, "leveldatashoot3"}}) {
    try {
      levels->LoadLevelData(number);
      ADD_FAILURE() << "level " << number << " has a missing file";
    } catch (const LevelFormatError& e) {
      EXPECT_EQ(e.resource(), missing);
      EXPECT_EQ(std::string(e.what()), std::string(missing) + ": the file is missing");
    }
    EXPECT_EQ(core::Commondata.current_game_type, 4);
    ASSERT_NE(levels->GetLevel(0), nullptr);
  }
}

TEST_F(LevelsTest, ABadFileIsReportedAndChangesNothing) {
  levels->LoadLevelData(4);
  try {
    levels->LoadLevelData(9);
    FAIL() << "accepted a bad board";
  } catch (const LevelFormatError& e) {
    EXPECT_EQ(e.resource(), "leveldata9");
    EXPECT_EQ(e.line(), 3);
    EXPECT_EQ(e.token(), "x");
    EXPECT_STREQ(e.what(), "leveldata9 line 3: token 2: \"x\" is not a number");
  }
  // Level 4 is still whole: its shot values, its rows and its board.
  EXPECT_EQ(core::Commondata.current_bull_number, 40);
  EXPECT_EQ(core::Commondata.current_game_type, 4);
  EXPECT_EQ(core::G.rows, 11);
  EXPECT_EQ(core::G.rowsInData, 10);
  ASSERT_NE(levels->GetLevel(0), nullptr);
  EXPECT_EQ(levels->GetLevel(0)->data(4, 5), "53");
}

TEST_F(LevelsTest, TheReadersOnTheirOwn) {
  // Reading the shot values alone already sets G.rows, which the board reader then takes as its
  // limit, so the order of the two readers matters.
  levels->LoadShootBull(4);
  EXPECT_EQ(core::G.rows, 11);
  // Sized by the current G.rows: 22 lines do not fit in 11.
  EXPECT_THROW(levels->LoadLevel(1), LevelFormatError);
  // A refused board is not appended, so index 0 is still empty.
  EXPECT_EQ(levels->GetLevel(0), nullptr);
  // The reset lifts the limit of 11 rows, and the 22 lines of level 1 fit again.
  core::resetG();
  EXPECT_THROW(levels->LoadLevel(9), LevelFormatError);
  levels->LoadLevel(1);
  levels->LoadLevel(1);
  EXPECT_NE(levels->GetLevel(1), nullptr);  // the readers append; LoadLevelData starts afresh
  levels->LoadLevelData(1);
  EXPECT_EQ(levels->GetLevel(1), nullptr);
}

TEST_F(LevelsTest, LevelTypeLinesAsTheyStand) {
  // The space after the 4 is kept: lines are split but not trimmed.
  EXPECT_EQ(levels->getLevelTypeList(), (std::vector<std::string>{"1", "4 ", "5"}));
  // A source with no text gives an empty list here, where LoadLevelData would throw.
  levels->setTextSource([](std::string_view) { return std::nullopt; });
  EXPECT_TRUE(levels->getLevelTypeList().empty());
}

TEST_F(LevelsTest, TextsCanComeFromElsewhere) {
  // The transparent std::less<> lets find take the string_view without building a string first.
  std::map<std::string, std::string, std::less<>> files{{"leveldatashoot5", "12\ntype 2\nquantity 7"},
                                                        {"leveldata5", "1 1\n2"}};
  levels->setTextSource([&](std::string_view name) -> std::optional<std::string> {
    if (auto it = files.find(name); it != files.end()) return it->second;
    return std::nullopt;
  });
  levels->LoadLevelData(5);
  EXPECT_EQ(core::Commondata.current_bull_number, 12);
  EXPECT_EQ(core::G.rowsInData, 1);
  EXPECT_EQ(levels->data, "1 1\n2");
  // An empty source brings back reading from the assets, as the 30 shots of level 1 show.
  levels->setTextSource({});
  levels->LoadLevelData(1);
  EXPECT_EQ(core::Commondata.current_bull_number, 30);
}

TEST_F(LevelsTest, TheLoaderSurvivesSceneLoads) {
  engine.scenes().registerScene("MainPlayScene", [](engine::Scene&) {});
  engine.scenes().loadScene("MainPlayScene");
  engine.frame(0.02f);
  EXPECT_EQ(Levels::Instance(), levels);
}

}  // namespace
}  // namespace levels
