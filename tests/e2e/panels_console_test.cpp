// The play screen's panels and buttons, pressed through the console as a player would.
#include <SDL.h>

#include <cmath>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/sdk/sdk_system.h"
#include "engine/store/store_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/outcome/main_layer_manager.h"
#include "game/services/mobile_ads_manager.h"
#include "scenes/register_scenes.h"
#include "tests/e2e/console_fixture.h"

namespace automation {
namespace {

using core::G;

const std::string kData = GLIMMERPOP_TEST_DATA "/e2e/";

struct PanelsConsole : testing::GameConsoleFixture {
  std::string text(const std::string& path) {
    const engine::GameObject* o = engine.scenes().find(path);
    const engine::Label* label = o != nullptr ? o->getBehaviour<engine::Label>() : nullptr;
    return label != nullptr ? label->text : "<no label at " + path + ">";
  }
  // Level 50 with the pair of 3s in row 0 and these shots; aiming open.
  void startPair(const std::string& shots) {
    ok("levelfile 50 " + kData + "pair_top_board.txt " + kData + shots);
    ok("play 50");
    ASSERT_EQ(ok("settle")["settled"], "aiming");
  }
  // The one shot misses: the offer of five more shots is up.
  void reachOffer() {
    startPair("pair_top_one_shot.txt");
    ok("give 5");
    ASSERT_EQ(ok("shoot 60")["outcome"], "offer");
  }
  void setCoins(int coins) { store().setInt(G.count_coin_number, coins); }
  bool mapExists() { return engine.scenes().hasScene(outcome::MainLayerManager::kMapScene); }
};

// A touch that closes a panel must not also fire: the game stays paused for 0.3 s.
TEST_F(PanelsConsole, ClosingThePausePanelHoldsInputForAThirdOfASecond) {
  startPair("pair_top_shots.txt");
  ok("click Canvas/Panelmain/ButtonPause");
  EXPECT_TRUE(shown("Canvas/Panelset"));
  EXPECT_TRUE(shown("Canvas/PanelBG"));
  EXPECT_EQ(ok("state")["paused"], true);

  ok("click Canvas/Panelset/ButtonContinue");
  EXPECT_FALSE(shown("Canvas/Panelset"));
  EXPECT_FALSE(shown("Canvas/PanelBG"));
  const int shots = ok("state")["shots"];
  ok("aim 90");
  ok("release");
  ok("frames 15");  // 0.25 s
  Json s = ok("state");
  EXPECT_EQ(s["paused"], true);
  EXPECT_EQ(s["shots"], shots) << "the release under the lock fired";
  ok("frames 4");
  EXPECT_EQ(ok("state")["paused"], false);
  EXPECT_EQ(ok("settle")["settled"], "aiming");
}

// The pause button shows a ready full-screen ad once per visit of the play scene; the pause
// panel opens when it closes, and at once the next time.
TEST_F(PanelsConsole, PausingTwiceShowsAtMostOneAd) {
  engine::SdkSystem::of(engine).config().ads = true;  // headless runs start without adverts
  startPair("pair_top_shots.txt");
  engine.scenes().persistent().createObject("MobileAdsManager").addBehaviour<services::MobileAdsManager>();
  ok("frames 90");
  ASSERT_TRUE(services::MobileAdsManager::Instance()->IsInterstitialReady());

  ok("click Canvas/Panelmain/ButtonPause");
  engine::InterstitialAd* ad = engine::SdkSystem::of(engine).ads().showingInterstitial();
  ASSERT_NE(ad, nullptr);
  EXPECT_FALSE(shown("Canvas/Panelset")) << "the panel waits for the ad";
  ad->close();
  ok("frames 2");
  EXPECT_TRUE(shown("Canvas/Panelset"));
  ok("click Canvas/Panelset/ButtonContinue");
  ok("frames 90");
  ASSERT_TRUE(services::MobileAdsManager::Instance()->IsInterstitialReady());

  ok("click Canvas/Panelmain/ButtonPause");
  EXPECT_EQ(engine::SdkSystem::of(engine).ads().showingInterstitial(), nullptr);
  EXPECT_TRUE(shown("Canvas/Panelset"));
}

// The back key asks whether to leave, except while the level's goal panel still shows.
TEST_F(PanelsConsole, BackKeyOpensTheQuitQuestionOnceTheGoalPanelIsGone) {
  ok("levelfile 50 " + kData + "pair_top_board.txt " + kData + "pair_top_shots.txt");
  ok("play 50");
  ok("key back");
  ok("frames 2");
  EXPECT_FALSE(shown("Canvas/Panelquit")) << "the goal panel is still up";
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  ok("key back");
  ok("frames 2");
  EXPECT_TRUE(shown("Canvas/Panelquit"));
  EXPECT_EQ(ok("state")["paused"], true);
  ok("click Canvas/Panelquit/ButtonNo");
  ok("frames 20");
  EXPECT_FALSE(shown("Canvas/Panelquit"));
  EXPECT_EQ(ok("state")["paused"], false);
}

// The back key over the pause panel asks too; "no" leaves the game paused under its panel.
TEST_F(PanelsConsole, NoToTheQuestionAskedOverThePausePanelGoesBackToIt) {
  startPair("pair_top_shots.txt");
  ok("click Canvas/Panelmain/ButtonPause");
  ok("key back");
  ok("frames 2");
  ASSERT_TRUE(shown("Canvas/Panelquit"));
  ok("click Canvas/Panelquit/ButtonNo");
  ok("frames 30");
  EXPECT_FALSE(shown("Canvas/Panelquit"));
  EXPECT_TRUE(shown("Canvas/Panelset"));
  EXPECT_TRUE(shown("Canvas/PanelBG"));
  EXPECT_EQ(ok("state")["paused"], true);
  ok("click Canvas/Panelset/ButtonContinue");
  ok("frames 30");
  EXPECT_EQ(ok("state")["paused"], false);
}

// Leaving goes to the map; until there is one the level starts again as a new attempt, which
// takes a life.
TEST_F(PanelsConsole, QuitFromThePausePanelLeavesTheLevel) {
  startPair("pair_top_shots.txt");
  const int lives = ok("state")["lives"];
  ok("click Canvas/Panelmain/ButtonPause");
  ok("click Canvas/Panelset/ButtonHome");
  EXPECT_FALSE(shown("Canvas/Panelset"));
  EXPECT_TRUE(shown("Canvas/Panelquit"));
  ok("click Canvas/Panelquit/ButtonYes");
  ASSERT_EQ(ok("settle")["settled"], "scene");
  if (mapExists()) {
    EXPECT_EQ(ok("state")["scene"], "MainMenuScene");
    return;
  }
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  const Json s = ok("state");
  EXPECT_EQ(s["scene"], "MainPlayScene");
  EXPECT_EQ(s["level"], 50);
  EXPECT_EQ(s["shots"], 6) << "seven, one of them in the cannon";
  EXPECT_EQ(s["lives"], lives - 1);
  EXPECT_FALSE(shown("Canvas/Panelquit"));
}

// With no colour ball left the button offers one for 10 coins; too few coins show the marker
// and buy nothing.
TEST_F(PanelsConsole, BoosterPurchaseTakesTenCoinsOrNothing) {
  struct Case {
    const char* button;
    const char* panel;
    const char* marker;
    const char* countKey;
    int coins;
    bool marked;
    int coinsAfter, countAfter;
  };
  const Case cases[] = {
      {"ButtonColour", "Panel_buy_clour", "notEnoughtclor", G.bull_clour_num, 9, true, 9, 0},
      {"ButtonColour", "Panel_buy_clour", "notEnoughtclor", G.bull_clour_num, 10, false, 0, 1},
      {"ButtonClean", "Panel_buy_clean", "notEnoughtclean", G.bull_clean_num, 11, false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.coins) + " coins");
    store().setInt(G.bull_clour_num, 0);
    store().setInt(G.bull_clean_num, 0);
    setCoins(c.coins);
    ok("play 5");
    ASSERT_EQ(ok("settle")["settled"], "aiming");
    ok("frames 120");  // the booster bar comes in after 2 s
    ok(std::string("click Canvas/Panelmain/DaoJU/") + c.button);
    const std::string panel = std::string("Canvas/") + c.panel;
    ASSERT_TRUE(shown(panel));
    EXPECT_EQ(shown(panel + "/" + c.marker), c.marked);
    EXPECT_EQ(ok("state")["paused"], true);
    ok("click " + panel + "/ButtonBuy");
    EXPECT_FALSE(shown(panel));
    const Json s = ok("state");
    EXPECT_EQ(s["coins"], c.coinsAfter);
    EXPECT_EQ(store().getInt(c.countKey, -1), c.countAfter);
    const char* label =
        std::string_view(c.button) == "ButtonColour" ? "CountColour/Image_clour" : "CountClean/Image_clean";
    ok("frames 1");
    EXPECT_EQ(text(std::string("Canvas/Panelmain/DaoJU/") + label), std::to_string(c.countAfter));
    ok("frames 20");
    EXPECT_EQ(ok("state")["paused"], false) << "closing the panel lets play go on after the lock";
  }
}

// A booster owned goes into the cannon at once, no panel.
TEST_F(PanelsConsole, OwnedBoosterLoadsWithoutAPanel) {
  store().setInt(G.bull_clean_num, 2);
  ok("play 5");
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  ok("frames 120");
  ok("click Canvas/Panelmain/DaoJU/ButtonClean");
  EXPECT_FALSE(shown("Canvas/Panel_buy_clean"));
  EXPECT_EQ(ok("state")["shooter"], 11);
  EXPECT_EQ(store().getInt(G.bull_clean_num, -1), 2) << "counted only when fired";
}

// More shots cost 12 coins; with fewer the buy ends the level as lost.
TEST_F(PanelsConsole, ExtraShotsForTwelveCoinsOrTheLevelIsLost) {
  for (const int coins : {11, 12}) {
    SCOPED_TRACE(std::to_string(coins) + " coins");
    setCoins(coins);
    reachOffer();
    ok("click Canvas/Panel_buy_bubble/ButtonBuy");
    EXPECT_FALSE(shown("Canvas/Panel_buy_bubble"));
    ok("frames 20");
    const Json s = ok("state");
    if (coins < G.price_bubbles) {
      EXPECT_EQ(s["outcome"], "lost");
      EXPECT_EQ(s["coins"], coins);
      EXPECT_TRUE(shown("Canvas/Panellose"));
      EXPECT_TRUE(shown("Canvas/PanelBG")) << "the lose panel keeps its backdrop";
    } else {
      EXPECT_EQ(s["outcome"], "playing");
      EXPECT_EQ(s["coins"], 0);
      EXPECT_EQ(s["shots"], 4) << "five, one of them in the cannon";
      EXPECT_NE(s["shooter"], 0);
      EXPECT_EQ(s["paused"], false);
      EXPECT_EQ(ok("settle")["settled"], "aiming");
    }
  }
}

TEST_F(PanelsConsole, NoThanksLosesAndRetryStartsAgain) {
  reachOffer();
  ok("click Canvas/Panel_buy_bubble/ButtonNoThanks");
  EXPECT_EQ(ok("state")["outcome"], "lost");
  ASSERT_TRUE(shown("Canvas/Panellose"));
  const int lives = ok("state")["lives"];
  ok("click Canvas/Panellose/ButtonRetry");
  EXPECT_FALSE(shown("Canvas/Panellose"));
  EXPECT_FALSE(shown("Canvas/PanelBG"));
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  const Json s = ok("state");
  EXPECT_EQ(s["outcome"], "playing");
  EXPECT_EQ(s["shots"], 0) << "the one shot is in the cannon";
  EXPECT_NE(s["shooter"], 0);
  EXPECT_EQ(s["lives"], lives - 1) << "the new attempt takes a life";
}

// Twenty more seconds cost 12 coins too; the clock starts again from nothing.
TEST_F(PanelsConsole, ExtraTimeForTwelveCoins) {
  setCoins(12);
  startPair("pair_top_two_seconds.txt");
  ok("give 5");
  ASSERT_EQ(ok("shoot 60")["outcome"], "playing");
  ok("frames 150");  // the two seconds run out after the first shot
  ASSERT_TRUE(shown("Canvas/Panel_buy_time"));
  EXPECT_EQ(ok("state")["outcome"], "offer");
  ok("click Canvas/Panel_buy_time/ButtonBuy");
  EXPECT_FALSE(shown("Canvas/Panel_buy_time"));
  ok("frames 20");
  const Json s = ok("state");
  EXPECT_EQ(s["outcome"], "playing");
  EXPECT_EQ(s["coins"], 0);
  EXPECT_EQ(s["goal"]["quantity"], 20);
  EXPECT_EQ(s["goal"]["current"], 0);
  EXPECT_EQ(s["paused"], false);
}

// Closing an offer with its corner button declines it, as "no thanks" does.
TEST_F(PanelsConsole, ClosingTheOfferDeclinesIt) {
  setCoins(50);
  reachOffer();
  ok("click Canvas/Panel_buy_bubble/ButtonClose");
  EXPECT_EQ(ok("state")["outcome"], "lost");
  EXPECT_EQ(ok("state")["coins"], 50);
  EXPECT_TRUE(shown("Canvas/Panellose"));
}

// Home from the lose panel goes to the map; until there is one it starts the level again and
// next opens the next level.
TEST_F(PanelsConsole, HomeAndNextGoOnWithoutTheMap) {
  reachOffer();
  ok("click Canvas/Panel_buy_bubble/ButtonNoThanks");
  ok("click Canvas/Panellose/ButtonHome");
  ASSERT_EQ(ok("settle")["settled"], "scene");
  if (mapExists()) {
    EXPECT_EQ(ok("state")["scene"], "MainMenuScene");
    return;
  }
  EXPECT_EQ(ok("state")["level"], 50);
  EXPECT_EQ(ok("settle")["settled"], "aiming");

  outcome::MainLayerManager* layers = outcome::MainLayerManager::in(engine.scenes().active());
  ASSERT_NE(layers, nullptr);
  layers->planwin->setActive(true);
  layers->planwin->findChild("BottomButton")->setActive(true);  // the row the stars' sequence shows
  ok("click Canvas/Panelwin/BottomButton/ButtonNext");
  ASSERT_EQ(ok("settle")["settled"], "scene");
  EXPECT_EQ(ok("state")["level"], 51);
}

// Retry with no life left shows the no-lives panel instead; the game stays behind it.
TEST_F(PanelsConsole, RetryWithNoLivesShowsTheNoLivesPanel) {
  store().setInt(G.count_heart_number, 1);
  startPair("pair_top_shots.txt");
  ASSERT_EQ(ok("state")["lives"], 0);
  const Json before = ok("state")["board"];
  ok("click Canvas/Panelmain/ButtonPause");
  ok("click Canvas/Panelset/ButtonRetry");
  ok("frames 30");
  EXPECT_TRUE(shown("Canvas/Panel_nolife"));
  EXPECT_TRUE(shown("Canvas/PanelBG"));
  const Json s = ok("state");
  EXPECT_EQ(s["paused"], true);
  EXPECT_EQ(s["board"], before) << "no restart";
  EXPECT_EQ(s["lives"], 0);
  ok("click Canvas/Panel_nolife/ButtonOk");
  EXPECT_EQ(ok("settle")["settled"], "scene") << "to the map, or the level's start without one";
}

// Playing a won level again gives back the life the new start takes; the win's backdrop and
// the hidden buttons come back as they were.
TEST_F(PanelsConsole, PlayAgainAfterAWinLeavesTheLivesAsTheyWere) {
  startPair("pair_top_shots.txt");
  ok("give 3");
  const Json slot = ok("state")["slot"];
  const Json cell = ok("cell 0 2");
  const double angle =
      std::atan2(cell["y"].get<double>() - slot["y"].get<double>(), cell["x"].get<double>() - slot["x"].get<double>()) *
      180.0 / 3.14159265358979;
  ASSERT_EQ(ok("shoot " + std::to_string(angle))["outcome"], "won");
  ok("frames 1000");  // the panel, its stars, then its buttons
  ASSERT_TRUE(shown("Canvas/Panelwin/BottomButton"));
  EXPECT_FALSE(shown("Canvas/Panelmain/ButtonPause"));
  const int lives = ok("state")["lives"];
  ok("click Canvas/Panelwin/BottomButton/ButtonReplay");
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  const Json s = ok("state");
  EXPECT_EQ(s["outcome"], "playing");
  EXPECT_EQ(s["lives"], lives);
  EXPECT_EQ(s["shots"], 6);
  EXPECT_FALSE(shown("Canvas/Panelwin"));
  EXPECT_FALSE(shown("Canvas/PanelBG1"));
  EXPECT_TRUE(shown("Canvas/Panelmain/ButtonPause"));
}

// Level 1 shows neither, levels 2 to 4 the swap button, from level 5 both; 2 s after the start.
TEST_F(PanelsConsole, SwapButtonFromLevelTwoAndBoostersFromLevelFive) {
  struct Case {
    int level;
    bool swap, boosters;
  };
  for (const Case c : {Case{1, false, false}, Case{2, true, false}, Case{4, true, false}, Case{5, true, true}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    ok("play " + std::to_string(c.level));
    ok("frames 110");
    EXPECT_FALSE(shown("Canvas/Panelmain/Exchange"));
    EXPECT_FALSE(shown("Canvas/Panelmain/DaoJU"));
    ok("frames 12");
    EXPECT_EQ(shown("Canvas/Panelmain/Exchange"), c.swap);
    EXPECT_EQ(shown("Canvas/Panelmain/DaoJU"), c.boosters);
  }
}

// The swap button and a tap on the waiting bubble itself both swap the two bubbles.
TEST_F(PanelsConsole, SwapButtonAndTheWaitingBubbleSwapTheTwo) {
  ok("seed 2");
  ok("play 2");
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  ok("frames 120");
  for (const char* button : {"ButtonSwap", "NextBubble"}) {
    SCOPED_TRACE(button);
    const Json before = ok("state");
    ASSERT_NE(before["shooter"], before["next"]) << "pick a seed where they differ";
    ok(std::string("click Canvas/Panelmain/Exchange/") + button);
    ASSERT_EQ(ok("settle")["settled"], "aiming");
    const Json after = ok("state");
    EXPECT_EQ(after["shooter"], before["next"]);
    EXPECT_EQ(after["next"], before["shooter"]);
  }
  // The tap area is where the waiting bubble is drawn.
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Vec3 next = camera->worldToScreenPoint({118, -596, 0});
  const std::optional<engine::UiRect> area =
      engine.scenes().find("Canvas/Panelmain/Exchange/NextBubble")->getBehaviour<engine::RectTransform>()->screenRect();
  ASSERT_TRUE(area.has_value());
  EXPECT_TRUE(next.x > area->xMin && next.x < area->xMax && next.y > area->yMin && next.y < area->yMax)
      << next.x << "," << next.y;
}

// The switches flip, store themselves and show their off picture.
TEST_F(PanelsConsole, MusicAndSoundSwitchesStoreTheirSetting) {
  startPair("pair_top_shots.txt");
  ok("click Canvas/Panelmain/ButtonPause");
  for (const auto& [button, key, off] : {std::tuple{"ButtonBackMusic", G.music_name, "music_image_1"},
                                         std::tuple{"ButtonSound", G.sound_name, "sound_image_1"}}) {
    SCOPED_TRACE(button);
    const std::string path = std::string("Canvas/Panelset/") + button;
    ok("click " + path);
    EXPECT_EQ(store().getInt(key, -1), G.close);
    EXPECT_EQ(engine.scenes().find(path)->getBehaviour<engine::Image>()->sprite.name(), off);
    ok("click " + path);
    EXPECT_EQ(store().getInt(key, -1), G.open);
  }
  EXPECT_EQ(core::Commondata.game_music, G.open);
  EXPECT_EQ(core::Commondata.game_sound, G.open);

  // A switch stored off from an earlier run is off when the play scene opens.
  store().setInt(G.music_name, G.close);
  ok("play 50");
  ok("frames 1");
  EXPECT_EQ(core::Commondata.game_music, G.close);
  EXPECT_EQ(core::Commondata.game_sound, G.open);
}

// The HUD names the goal with its own icon, the level and the live score; a time level shows
// its clock instead of a goal count.
TEST_F(PanelsConsole, HudShowsTheGoalIconLevelAndScore) {
  struct Case {
    int level, type;
    const char* icon;  // null: no goal pill
  };
  for (const Case c : {Case{2, 2, "topTarget"}, Case{1, 3, "saveTarget"}, Case{8, 4, "monsterRotate"},
                       Case{11, 5, "monsterTarget"}, Case{4, 1, nullptr}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    ok("play " + std::to_string(c.level));
    ASSERT_EQ(ok("settle")["settled"], "aiming");
    ASSERT_EQ(ok("state")["type"], c.type);
    EXPECT_EQ(shown("Canvas/Panelmain/GoalCounter"), c.icon != nullptr);
    for (const char* icon : {"topTarget", "saveTarget", "monsterRotate", "monsterTarget"}) {
      const bool expected = c.icon != nullptr && std::string_view(c.icon) == icon;
      EXPECT_EQ(shown(std::string("Canvas/Panelmain/GoalCounter/") + icon), expected) << icon;
    }
    EXPECT_EQ(text("Canvas/Panelmain/LevelText"), "Level " + std::to_string(c.level));
  }
  core::Commondata.current_Fraction = 812.7f;
  ok("frames 1");
  EXPECT_EQ(text("Canvas/Panelmain/ScoreText"), "812");
}

// A board of ten rows hangs its top row above the eight-row window: it must still clear the
// HUD's top band, which is what the player is asked to empty in a top-row level.
TEST_F(PanelsConsole, TopRowOfATenRowBoardIsNotUnderTheHud) {
  ok("levelfile 50 " + kData + "ten_rows_board.txt " + kData + "ten_rows_shots.txt");
  ok("play 50");
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  const Json cell = ok("cell 0 0");
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const float r = core::G.radius;
  const engine::Vec3 top = camera->worldToScreenPoint({cell["x"].get<float>(), cell["y"].get<float>() + r, 0});
  for (const char* path : {"Canvas/Panelmain/GoalCounter", "Canvas/Panelmain/ScoreBar", "Canvas/Panelmain/ScoreText",
                           "Canvas/Panelmain/LevelText", "Canvas/Panelmain/ButtonPause"}) {
    const engine::GameObject* o = engine.scenes().find(path);
    ASSERT_NE(o, nullptr) << path;
    const std::optional<engine::UiRect> rect = o->getBehaviour<engine::RectTransform>()->screenRect();
    ASSERT_TRUE(rect.has_value()) << path;
    EXPECT_GE(rect->yMin, top.y) << path << " covers row 0";
  }
}

TEST(ShareTexts, ScoreIsTruncatedAndTheInviteNamesTheNextStage) {
  EXPECT_EQ(outcome::MainLayerManager::shareScoreText(812.7f, 12), "I got 812 points in level 12,can you beat it.");
  EXPECT_EQ(outcome::MainLayerManager::shareScoreText(-0.0f, 1), "I got 0 points in level 1,can you beat it.");
  EXPECT_EQ(outcome::MainLayerManager::inviteText("https://example.org/g", 7),
            "I found a Cool Bubble Game,the link is https://example.org/g, I was on 8 Stage. Wish play with you.Come "
            "join me!");
}

// On the desktop a share lands on the clipboard, subject first, and a short note says so.
TEST_F(PanelsConsole, ShareOnTheWinPanelCopiesTheScoreAndSaysSo) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  startPair("pair_top_shots.txt");
  core::Commondata.current_Fraction = 812.7f;
  ok("click Canvas/Panelmain/ButtonPause");
  ok("click Canvas/Panelset/ButtonFriends");
  ASSERT_TRUE(shown("Canvas/Panel_social"));
  ok("click Canvas/Panel_social/ButtonInvite");
  EXPECT_TRUE(shown("Canvas/CopiedNote"));
  char* invite = SDL_GetClipboardText();
  EXPECT_EQ(std::string(invite).rfind("Share\nI found a Cool Bubble Game", 0), 0u) << invite;
  SDL_free(invite);
  ok("frames 100");
  EXPECT_FALSE(shown("Canvas/CopiedNote")) << "the note goes by itself";
  ok("click Canvas/Panel_social/ButtonClose");
  EXPECT_FALSE(shown("Canvas/Panel_social"));

  outcome::MainLayerManager* layers = outcome::MainLayerManager::in(engine.scenes().active());
  ASSERT_NE(layers, nullptr);
  layers->planwin->setActive(true);
  layers->planwin->findChild("BottomButton")->setActive(true);  // the row the stars' sequence shows
  ok("click Canvas/Panelwin/BottomButton/ButtonShare");
  char* score = SDL_GetClipboardText();
  EXPECT_EQ(std::string(score), "Glimmerpop\nI got 812 points in level 50,can you beat it.");
  SDL_free(score);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace automation
