/*
 * Checks that the two reset functions bring the global game state back to its starting values,
 * that the two store links name the same package, and that the rectangle setters move the right
 * edges. The global state is shared by everything in the process, so the first test also leaves it
 * reset for whatever runs next.
 */
#include <gtest/gtest.h>

#include "game/board/lb_rect.h"
#include "game/core/commondata.h"
#include "game/core/g.h"

namespace core {
namespace {

TEST(GlobalState, ResetRestoresProgramStartValues) {
  // These values differ from the starting ones on purpose, so a reset that skipped one of these
  // fields would be noticed.
  core::Commondata.level_number = 77;
  core::Commondata.current_game_type = core::GoalType::Rotating;
  core::Commondata.game_is_first_loading = false;
  Commondata.current_Fraction = 123;
  Commondata.apdroidAppUrl.clear();
  core::G.rows = 11;
  core::G.rowsInData = 3;
  core::G.more_game_url[0].clear();
  core::resetCommondata();
  core::resetG();
  EXPECT_EQ(Commondata.level_number, 1);
  EXPECT_EQ(Commondata.current_game_type, 1);
  EXPECT_EQ(Commondata.current_target_quliity, 1);
  EXPECT_TRUE(Commondata.game_is_first_loading);
  EXPECT_TRUE(Commondata.LevelLoaded_starManager);
  EXPECT_TRUE(Commondata.FirstLoad);
  EXPECT_EQ(Commondata.current_clourbull_num, 3);
  EXPECT_EQ(Commondata.current_Fraction, 0);
  EXPECT_EQ(Commondata.game_music, G.open);
  EXPECT_EQ(G.rows, 250);
  EXPECT_EQ(G.rowsInData, 22);
  EXPECT_FALSE(G.more_game_url[0].empty());
}

TEST(GlobalState, StoreLinksShareThePackage) {
  const std::string& app = core::Commondata.apdroidAppUrl;
  ASSERT_TRUE(app.starts_with("market://details?id="));
  // The package is cut out of the first link and looked for at the end of the second, so the test
  // needs no package name of its own.
  const std::string package = app.substr(std::string("market://details?id=").size());
  EXPECT_FALSE(package.empty());
  EXPECT_TRUE(core::Commondata.googleShareUrl.starts_with("https://"));
  EXPECT_TRUE(core::Commondata.googleShareUrl.ends_with("/store/apps/details?id=" + package));
}

TEST(LBRect, TopAndRightSettersKeepTheOppositeEdge) {
  board::LBRect rect(-396, -100, 792, 700);
  EXPECT_EQ(rect.right(), 396);
  EXPECT_EQ(rect.top(), 600);
  // The bottom stays at -100, so the height becomes 650 + 100 = 750.
  rect.setTop(650);
  EXPECT_EQ(rect.bottom(), -100);
  EXPECT_EQ(rect.height(), 750);
  // The left edge stays at -396, so the width becomes 400 + 396 = 796. The steps below build on
  // these changed sizes.
  rect.setRight(400);
  EXPECT_EQ(rect.left(), -396);
  EXPECT_EQ(rect.width(), 796);
  rect.setLeft(0);  // moving the left edge keeps the width, so the right edge moves
  EXPECT_EQ(rect.right(), 796);
  // Like the left setter, this one shifts the whole rectangle: the height of 750 is kept, so the
  // top lands at 750.
  rect.setBottom(0);
  EXPECT_EQ(rect.top(), 750);
}

}  // namespace
}  // namespace core
