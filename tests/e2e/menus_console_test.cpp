// The title and the map driven through the console, on the real scenes.
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/store/store_system.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/progress/task_item.h"
#include "scenes/register_scenes.h"
#include "tests/e2e/console_fixture.h"

namespace automation {
namespace {

using core::Commondata;

// Drives the title and the map on the real scenes and compares the console's state, the scene
// objects and the store with what a player should find. A test first writes the save, and for a
// win also the shared Commondata, and then loads the scene, because the map takes its starting
// picture from them. After that it clicks or sends keys, lets frames run and reads the result. Two
// fixtures build on this one: one puts a fake clock into the engine for the refill of lives, the
// other opens the task panel and reads its rows.
struct MenuConsole : testing::GameConsoleFixture {
  MenuConsole() : GameConsoleFixture(Guides::unseen) {}

  Json state() { return ok("state"); }
  // Frames until the walk of the figure (0.2 s wait, at most 0.8 s of walking) is over.
  void afterWalk() { ok("frames 75"); }

  // Ten stones stand on a page and levels count from 1: level 10 gives 9 / 10 = 0 and page_0,
  // level 11 gives page_1, level 200 gives page_19. The path stops at the stone, so callers append
  // "/Button" or "/star1".
  static std::string button(int level) {
    const int page = (level - 1) / 10;
    return "CanvasMap/map/page_" + std::to_string(page) + "/buttons/" + std::to_string(level);
  }
  // `path` has to name an object of the scene now loaded; a miss puts the path into the report.
  engine::GameObject& object(const std::string& path) {
    engine::GameObject* found = engine.scenes().find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  // A first win of `level` as the win leaves it for the map: stored at once, the walk to come.
  void firstWin(int level, int stars, bool next) {
    // Call this before loading the map. The store gets the lasting result, with the star key made
    // by appending the level number, while Commondata carries the win across the scene change.
    store().setInt(core::G.level_name, level);
    store().setInt(std::string(core::G.level_star) + std::to_string(level), stars);
    Commondata.level_number = level;
    Commondata.current_game_star = stars;
    Commondata.dogcan_move = true;
    // Decides what follows the walk: with true the next level's panel opens, with false the map
    // stays bare.
    Commondata.isNext = next;
    Commondata.game_win_or_lose = true;
    Commondata.button_is_first_loading = false;
    Commondata.game_is_first_loading = false;
  }
};

TEST_F(MenuConsole, TitleLeadsToTheMapAndTheBackKeyLeadsOut) {
  ok("scene MainStartScene");
  EXPECT_EQ(state()["panels"], Json::array());
  ok("key back");
  ok("frames 1");
  EXPECT_EQ(state()["panels"], Json::array({"panel_Exit"}));
  ok("click CanvasTitle/panel_Exit/Box/ButtonNo");
  EXPECT_EQ(state()["panels"], Json::array());

  ok("click CanvasTitle/title_bg/StartButton");
  ok("frames 2");
  Json map = state();
  EXPECT_EQ(map["scene"], "MainMenuScene");
  EXPECT_EQ(map["map"]["highlight"], 1) << "a new player's first level";
  EXPECT_EQ(map["map"]["y"], map["map"]["max_y"]) << "level 1 shows the foot of the map";

  // With the settings open the back key closes them; with nothing open it goes to the title.
  ok("click CanvasMenu/TopBar/ButtonSet");
  ok("key back");
  ok("frames 2");
  EXPECT_EQ(state()["scene"], "MainMenuScene");
  EXPECT_EQ(state()["panels"], Json::array());
  // On the title this same key opens the exit panel, so the panel list is checked after the change
  // to show that one press is not handled twice.
  ok("key back");
  ok("frames 3");
  EXPECT_EQ(state()["scene"], "MainStartScene");
  EXPECT_EQ(state()["panels"], Json::array()) << "the key that left the map opens nothing here";
}

TEST_F(MenuConsole, ANewPlayerHasOnlyTheFirstLevelOpen) {
  ok("scene MainMenuScene");
  // The locked state shows in the stone's picture, which is compared with the sprite loaded by
  // name.
  const auto* locked = object(button(2) + "/Button").getBehaviour<engine::Image>();
  EXPECT_EQ(locked->sprite, engine::Sprite::load("button_sprite_topball_1"));
  ok("click " + button(2) + "/Button");
  EXPECT_EQ(state()["panels"], Json::array()) << "a locked level only clicks";

  ok("click " + button(1) + "/Button");
  EXPECT_EQ(state()["panels"], Json::array({"planbg", "planplay"}));
  // The flag is down while a panel covers the map and comes back when the panel closes, as the end
  // of this test checks.
  EXPECT_FALSE(Commondata.menulayer_iscanplay);
  ok("click " + button(1) + "/Button");
  EXPECT_EQ(state()["panels"], Json::array({"planbg", "planplay"})) << "a tap under an open panel does nothing";
  ok("click CanvasMenu/planplay/ButtonClose");
  EXPECT_EQ(state()["panels"], Json::array());
  EXPECT_TRUE(Commondata.menulayer_iscanplay);
}

TEST_F(MenuConsole, TwoStarsShowTheOuterStarPictures) {
  // Levels up to 3 count as passed, which leaves 4 open but unplayed for the last check.
  store().setInt(core::G.level_name, 3);
  store().setInt(std::string(core::G.level_star) + "2", 2);
  store().setInt(std::string(core::G.level_star) + "3", 3);
  ok("scene MainMenuScene");
  EXPECT_TRUE(shown(button(2) + "/star1"));
  // Two stars light the first and the third picture and leave the middle one dark, so the pictures
  // must not be read as a running count.
  EXPECT_FALSE(shown(button(2) + "/star2"));
  EXPECT_TRUE(shown(button(2) + "/star3"));
  for (const char* star : {"/star1", "/star2", "/star3"}) EXPECT_TRUE(shown(button(3) + star));
  EXPECT_FALSE(shown(button(4) + "/star2")) << "no stars on an unplayed level";
}

TEST_F(MenuConsole, NoLivesOpensThePurchaseWhichGivesFiveForAThousandCoins) {
  store().setInt(core::G.count_heart_number, 0);
  // Exactly the price, so the purchase has to succeed at the limit and leave 0 coins.
  store().setInt(core::G.count_coin_number, 1000);
  ok("scene MainMenuScene");
  ok("click " + button(1) + "/Button");
  EXPECT_EQ(state()["panels"], Json::array({"noEnoughHeart"}));
  EXPECT_EQ(Commondata.level_number, 1) << "nothing else changes";
  ok("click CanvasMenu/noEnoughHeart/Box/ButtonBuy");
  const Json after = state();
  EXPECT_EQ(after["lives"], 5);
  EXPECT_EQ(after["coins"], 0);
  EXPECT_EQ(after["panels"], Json::array());
}

TEST_F(MenuConsole, BuyingLivesWithTooFewCoinsOrLivesLeftOnlyCloses) {
  // One coin below the price of 1000: the panel closes with lives and coins as they were.
  store().setInt(core::G.count_coin_number, 999);
  store().setInt(core::G.count_heart_number, 0);
  ok("scene MainMenuScene");
  ok("click " + button(1) + "/Button");
  ok("click CanvasMenu/noEnoughHeart/Box/ButtonBuy");
  EXPECT_EQ(state()["lives"], 0);
  EXPECT_EQ(state()["coins"], 999);

  // A life that came back while the panel stood open is not charged for.
  store().setInt(core::G.count_coin_number, 1500);
  ok("click " + button(1) + "/Button");
  // Written while the panel is open. The 1500 coins would cover the price, so it is the one life
  // that stops the purchase, and the purchase has to look at the store when the button is pressed.
  store().setInt(core::G.count_heart_number, 1);
  ok("click CanvasMenu/noEnoughHeart/Box/ButtonBuy");
  EXPECT_EQ(state()["coins"], 1500);
  EXPECT_EQ(state()["lives"], 1);
}

TEST_F(MenuConsole, TheFirstWinOfLevelTwelveWalksOnAndOpensThirteen) {
  firstWin(12, 2, true);
  // The coins stand for a reward already paid. As level 12 and its stars are in the store too, the
  // walk has nothing to add and must leave 30.
  store().setInt(core::G.count_coin_number, 30);  // the win paid already
  ok("scene MainMenuScene");
  EXPECT_TRUE(state()["map"]["walking"] == false);
  // At 60 frames a second, 13 frames are about 0.217 s, just past the 0.2 s wait, so the figure
  // has set out but not arrived.
  ok("frames 13");
  EXPECT_EQ(state()["map"]["walking"], true);
  afterWalk();
  const Json a = state();
  EXPECT_EQ(a["map"]["walking"], false);
  EXPECT_EQ(a["level"], 13);
  EXPECT_EQ(a["map"]["highlight"], 13);
  EXPECT_EQ(a["panels"], Json::array({"planbg", "planplay"}));
  EXPECT_EQ(a["coins"], 30) << "the stored result is not paid twice";
  EXPECT_EQ(store().getInt(core::G.level_name, 0), 12);
  // The walk clears its own request; left set, it would ask for the walk again on the next visit
  // to the map.
  EXPECT_FALSE(Commondata.dogcan_move);
}

TEST_F(MenuConsole, TheWalkKeepsAResultTheWinDidNotStore) {
  firstWin(12, 3, false);
  // Takes back what firstWin has just stored: level 11 is the last passed and 12 has no stars. The
  // walk then has to write level 12 and its three stars itself, and pay the coins for them.
  store().setInt(core::G.level_name, 11);
  store().setInt(std::string(core::G.level_star) + "12", 0);
  ok("scene MainMenuScene");
  afterWalk();
  EXPECT_EQ(store().getInt(core::G.level_name, 0), 12);
  EXPECT_EQ(store().getInt(std::string(core::G.level_star) + "12", 0), 3);
  EXPECT_EQ(state()["coins"], core::G.get_three_star_get_coin);
  EXPECT_EQ(state()["panels"], Json::array()) << "no next-level button, no panel";
}

TEST_F(MenuConsole, WithoutLivesTheWalkOpensTheNoLivesPanel) {
  firstWin(12, 1, true);
  store().setInt(core::G.count_heart_number, 0);
  ok("scene MainMenuScene");
  afterWalk();
  EXPECT_EQ(state()["panels"], Json::array({"noEnoughHeart"}));
  // The map still moves on to 13; the missing life changes just the panel that opens there.
  EXPECT_EQ(state()["level"], 13);
}

TEST_F(MenuConsole, TheStartPanelShowsTheLevelsGoal) {
  // High enough to open all the levels in the table, the highest being 11.
  store().setInt(core::G.level_name, 20);
  ok("scene MainMenuScene");
  // Levels 1, 2, 4, 8 and 11: rescue, clear the top row, beat the clock, turn the wheel, feed the pots.
  for (const auto& [level, badge] :
       {std::pair{1, "traget3"}, {2, "traget1"}, {4, "traget2"}, {8, "traget4"}, {11, "traget5"}}) {
    ok("click " + button(level) + "/Button");
    ok("frames 2");
    // The same panel serves all the levels, so its picture has to be set again at each opening and
    // not keep the last goal.
    const auto* icon = object("CanvasMenu/planplay/GoalIcon").getBehaviour<engine::Image>();
    EXPECT_EQ(icon->sprite, engine::Sprite::load(badge)) << "level " << level;
    ok("click CanvasMenu/planplay/ButtonClose");
    ok("frames 30");
  }
}

TEST_F(MenuConsole, TheLastLevelsWalkEndsOnItsOwnButton) {
  firstWin(200, 3, true);
  store().setInt("rate", 1);
  ok("scene MainMenuScene");
  afterWalk();
  const Json a = state();
  // Even with isNext set, the level stays at 200 instead of going on to 201.
  EXPECT_EQ(a["level"], 200);
  EXPECT_EQ(a["panels"], Json::array()) << "no level after the last";
  EXPECT_EQ(a["map"]["highlight"], 200);
  // The panel stays closed, but its label can be read and already holds 200 + 1.
  auto* label = object("CanvasMenu").findPath("planplay/LevelNumber")->getBehaviour<engine::Label>();
  EXPECT_EQ(label->text, "201");
}

// ---- the lives clock on the top bar

struct ClockedMenuConsole : MenuConsole {
  // A fixed moment, so that the expected clock texts do not depend on the day or the speed of the
  // run.
  static constexpr engine::DateTime kNow{.year = 2026, .month = 3, .day = 4, .hour = 10, .minute = 0};
  ClockedMenuConsole() {
    auto fake = std::make_unique<engine::FakeClock>(kNow);
    // The plain pointer is taken before the move, because the unique_ptr is empty afterwards. The
    // engine owns the clock from then on, and the tests use the pointer just to advance it.
    clock = fake.get();
    engine.setClock(std::move(fake));
  }
  // Lives and a refill stamp the given seconds ago.
  void lives(int count, int secondsAgo) {
    store().setInt(core::G.count_heart_number, count);
    // Seconds counted with the day of the month: 4 * 86400 + 10 * 3600 = 381600. A stamp 125 s old
    // is then stored as "3-381475", where the 3 is kNow's month, so the age must not reach back
    // before that month.
    const int now = kNow.day * 86400 + kNow.hour * 3600 + kNow.minute * 60;
    store().setString(core::G.heart_time, "3-" + std::to_string(now - secondsAgo));
  }
  engine::FakeClock* clock = nullptr;
};

TEST_F(ClockedMenuConsole, TheClockShowsTheTimeUntilLivesAreFull) {
  struct Case {
    int lives, secondsAgo;
    const char* text;
  };
  // A life takes 600 s and five are full. With 4 lives and 125 s gone, 600 - 125 = 475 s is 07:55;
  // with 3 lives and 10 s gone, 2 * 600 - 10 = 1190 s is 19:50. The scene is loaded again for each
  // case so that it starts from the new stamp.
  for (const Case& c : {Case{4, 125, "07:55"}, Case{3, 10, "19:50"}}) {
    lives(c.lives, c.secondsAgo);
    ok("scene MainMenuScene");
    ok("frames 15");
    const Json clockState = state()["lives_clock"];
    EXPECT_EQ(clockState["text"], c.text) << c.lives << " lives, stamp " << c.secondsAgo << " s old";
    EXPECT_EQ(clockState["lives"], c.lives);
  }
}

TEST_F(ClockedMenuConsole, LivesComeBackWhileTheMapIsOpen) {
  // 590 of the 600 s are over, which leaves the ten seconds the clock shows.
  lives(4, 590);
  ok("scene MainMenuScene");
  ok("frames 15");
  EXPECT_EQ(state()["lives_clock"]["text"], "00:10");
  // Game frames do not move the fake clock. It jumps by hand to the end of the period, and the
  // frames after it let the open map notice.
  clock->advance(10);
  ok("frames 30");
  const Json full = state()["lives_clock"];
  EXPECT_EQ(full["lives"], 5);
  EXPECT_EQ(full["text"], "00:00");
}

TEST_F(ClockedMenuConsole, TwoRefillPeriodsPassedWhileClosedGiveTwoLives) {
  // 1230 s hold two whole periods, so 3 + 2 = 5 lives. The 30 s left over start no new countdown,
  // as the lives are full.
  lives(3, 2 * 600 + 30);
  ok("scene MainMenuScene");
  ok("frames 40");
  EXPECT_EQ(state()["lives"], 5);
  EXPECT_EQ(state()["lives_clock"]["text"], "00:00");
}

// ---- the task panel

struct TaskConsole : MenuConsole {
  // Fill the store before calling this, so that the rows open on the values under test.
  void open() {
    ok("scene MainMenuScene");
    ok("click CanvasMenu/ButtonTask");
  }
  static std::string row(int task) { return "CanvasMenu/TaskPanel/Box/list/rows/Task" + std::to_string(task); }
  // A missing object or label gives a text with its path, so a failed comparison says what was not
  // found.
  std::string text(const std::string& path) {
    engine::GameObject* found = engine.scenes().find(path);
    const auto* label = found != nullptr ? found->getBehaviour<engine::Label>() : nullptr;
    return label != nullptr ? label->text : "<none at " + path + ">";
  }
  // Joins the two labels around the bar into one text, such as "35/50".
  std::string bar(int task) {
    return text(row(task) + "/progress/leftLabel") + "/" + text(row(task) + "/progress/rightLabel");
  }
  float fill(int task) { return object(row(task) + "/progress/foreGround").getBehaviour<engine::Image>()->fillAmount; }
  // A row shows either the reward button or its progress; testing both catches a row that shows
  // the two at once.
  bool claimable(int task) { return shown(row(task) + "/getReward") && !shown(row(task) + "/progress"); }
  void claim(int task) { ok("click " + row(task) + "/getReward"); }
  int coins() { return state()["coins"]; }
};

TEST_F(TaskConsole, ThirtyFivePassedClaimsTwoStagesOfTheLevelTask) {
  // 35 meets the first goal and the second one of 30, but not the third of 50. The claims pay 10
  // and then 20 coins, which makes 30, and the row then stands at 35/50 with x40 on offer.
  store().setInt(core::G.level_name, 35);
  open();
  ASSERT_TRUE(claimable(2));
  claim(2);
  EXPECT_EQ(coins(), 10);
  EXPECT_TRUE(claimable(2)) << "the goal of 30 is met already";
  // The row went straight to its next stage after the first claim, so it is claimed again without
  // reopening the panel.
  claim(2);
  EXPECT_EQ(coins(), 30);
  EXPECT_FALSE(claimable(2));
  EXPECT_EQ(bar(2), "35/50");
  EXPECT_EQ(text(row(2) + "/description"), "50");
  EXPECT_EQ(text(row(2) + "/rightLabel2"), "x40");
}

TEST_F(TaskConsole, RowsShowTheirStageProgress) {
  // Sets the star task to stage 2, whose goal is on level 36; two stars stored there make 2/3.
  store().setInt("TaskLevelStar", 2);
  store().setInt(core::G.level_name, 40);
  store().setInt(std::string(core::G.level_star) + "36", 2);
  store().setInt(core::G.taskBatterNumber, 250);
  open();
  EXPECT_EQ(bar(4), "2/3") << "stage 2 asks three stars on level 36";
  EXPECT_EQ(text(row(4) + "/description"), "36");
  EXPECT_FALSE(claimable(4));
  EXPECT_EQ(bar(9), "250/500");
  // 250 of 500 hits is half the bar.
  EXPECT_FLOAT_EQ(fill(9), 0.5f);
}

TEST_F(TaskConsole, AFinishedTaskShowsItsLastGoalAndNoClaim) {
  // Four stages are claimed, and no fifth follows. The bar stops at the last goal, so 120 passed
  // levels read as 100/100.
  store().setInt("TaskLevel", 4);
  store().setInt(core::G.level_name, 120);
  open();
  EXPECT_EQ(bar(2), "100/100");
  EXPECT_FALSE(claimable(2));
  // The handler is called directly because the row shows no button to click. Neither the coins nor
  // the stored stage may change.
  engine.scenes().find(row(2))->getBehaviour<progress::TaskItem>()->onButtonClick("2");
  EXPECT_EQ(coins(), 0) << "nothing more to claim";
  EXPECT_EQ(store().getInt("TaskLevel", 0), 4);
}

TEST_F(TaskConsole, SayingHelloPaysOnceAndFillsTheBar) {
  open();
  // A new save is enough here: opening the panel leaves this task ready to claim.
  ASSERT_TRUE(claimable(1));
  claim(1);
  EXPECT_EQ(coins(), 20);
  EXPECT_FALSE(claimable(1));
  EXPECT_EQ(bar(1), "1/1");
  EXPECT_FLOAT_EQ(fill(1), 1);
}

}  // namespace
}  // namespace automation
