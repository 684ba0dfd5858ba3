/*
 * Checks the services around the game: their configuration, web links, the achievements account
 * and the cross promotion window. SdkSystem::of(engine) hands out the config, the links and the
 * account of one engine, and the config may be changed by a services.json in the data folder.
 * Tests of saved state open several engines on one temporary folder, one after another. Nothing
 * leaves the process in a headless run, so links are checked through lastOpened() and the log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/sdk/cross_promotion.h"
#include "engine/sdk/links.h"
#include "engine/sdk/sdk_config.h"
#include "engine/sdk/sdk_system.h"
#include "engine/ui/button.h"
#include "tests/engine/store/temp_folder.h"

namespace engine {
namespace {

TEST(SdkConfig, ServicesFileOverridesTheBuildAndBadFilesChangeNothing) {
  SdkConfig config;
  std::string error;
  ASSERT_TRUE(
      config.applyJson(R"({"ads":false,"moreAppsDescriptorUrl":"https://example.org/apps.json"})", "s.json", error));
  EXPECT_FALSE(config.ads);
  // A key the file leaves out keeps the value it had.
  EXPECT_TRUE(config.videoAds);
  EXPECT_EQ(config.moreAppsDescriptorUrl, "https://example.org/apps.json");

  // The last entry carries a good videoAds before its unknown key, so it shows that a file is
  // checked whole before anything is taken from it.
  const std::pair<const char*, const char*> bad[] = {
      {"{\"ads\":", "s.json: not a JSON object"},
      {R"({"ads":"no"})", "s.json: \"ads\" must be true or false"},
      {R"({"bannerId":7})", "s.json: \"bannerId\" must be a string"},
      {R"({"videoAds":false,"adz":true})", "s.json: unknown key \"adz\""},
  };
  for (const auto& [text, message] : bad) {
    SdkConfig before = config;
    EXPECT_FALSE(config.applyJson(text, "s.json", error)) << text;
    EXPECT_EQ(error, message);
    EXPECT_EQ(config.videoAds, before.videoAds);  // nothing of a refused file is taken
  }
}

TEST(SdkConfig, ARunReadsServicesJsonFromItsDataFolderAndNamesABrokenOne) {
  testing::TempFolder folder;
  // The temporary stream closes at the end of the statement, so the file is complete before an
  // engine reads it.
  std::ofstream(folder / "services.json") << R"({"analytics":false,"links":false})";
  {
    Engine engine(Engine::Options{.dataDir = folder.path().string()});
    EXPECT_FALSE(SdkSystem::of(engine).config().analytics);
    EXPECT_FALSE(SdkSystem::of(engine).config().links);
  }
  {
    Engine engine(Engine::Options{.dataDir = folder.path().string()});
    EXPECT_FALSE(SdkSystem::of(engine).config().ads) << "headless runs start without adverts";
  }
  // A value in the file wins over the headless default of no adverts.
  std::ofstream(folder / "services.json") << R"({"ads":true})";
  {
    Engine engine(Engine::Options{.dataDir = folder.path().string()});
    EXPECT_TRUE(SdkSystem::of(engine).config().ads);
  }
  std::ofstream(folder / "services.json") << "not json";
  // Opened before the engine, so an error logged while it is being built is counted too.
  LogCapture log;
  Engine engine(Engine::Options{.dataDir = folder.path().string()});
  // The broken file leaves the default in place; the false from the first file was not carried
  // over.
  EXPECT_TRUE(SdkSystem::of(engine).config().analytics);
  ASSERT_EQ(log.count(LogLevel::error), 1u);
  EXPECT_NE(log.lines(LogLevel::error)[0].find("services.json"), std::string::npos);
}

TEST(SdkConfig, KeysAreMaskedInTheLog) {
  EXPECT_EQ(maskedKey(""), "(none)");
  // The last four of five characters would give nearly the whole key away, so a short key shows
  // only its length.
  EXPECT_EQ(maskedKey("short"), "(5 characters)");
  const std::string masked = maskedKey("abcdef0123456789");
  EXPECT_EQ(masked, "(16 characters, ending 6789)");
}

TEST(Links, OnlyWebLinksOpenAndHeadlessRunsOpenNothing) {
  // The scheme may be in capitals, and a numeric host with a port and a query is a web link as
  // well.
  for (const char* url : {"https://example.org/x", "HTTP://example.org", "http://127.0.0.1:8080/a?b=c"})
    EXPECT_TRUE(Links::isWebLink(url)) << url;
  // Besides other schemes, a web scheme with no host and an address with a space or line break in
  // it are refused.
  for (const char* url : {"", "market://details?id=a.b", "file:///etc/passwd", "javascript:alert(1)", "https://",
                          "http:///x", "https://a b", "https://a\nb", "ftp://example.org"})
    EXPECT_FALSE(Links::isWebLink(url)) << url;

  Engine engine;
  LogCapture log;
  Links& links = SdkSystem::of(engine).links();
  EXPECT_FALSE(links.open("file:///etc/passwd"));
  EXPECT_EQ(links.lastOpened(), "");
  // A headless run accepts a good link and records it, but only logs it where it would open a
  // browser.
  EXPECT_TRUE(links.open("https://example.org/x"));
  EXPECT_EQ(links.lastOpened(), "https://example.org/x");
  EXPECT_TRUE(log.contains("link not opened in a headless run: https://example.org/x"));
}

TEST(GameServicesAccount, KeepsTheHighestReportAndTheBestScoreAcrossRuns) {
  testing::TempFolder folder;
  const Engine::Options options{.dataDir = folder.path().string()};
  // Definitions come first, then initialize, activate and authenticate; acceptSignIn() gives the
  // player's yes to the question that authenticate raised.
  const auto signIn = [](GameServices& account) {
    account.defineAchievement({"shoot", "Shoot", "", 100});
    account.defineLeaderboard({"levels", "Levels"});
    account.initialize({});
    account.activate();
    account.authenticate({});
    account.acceptSignIn();
  };
  {
    Engine engine(options);
    GameServices& account = SdkSystem::of(engine).gameServices();
    // Starts as true, so the check fails if the callback is never called. It is read only after a
    // frame, which leaves the answer time to arrive.
    bool unknown = true;
    account.incrementAchievement("nothing", 5, [&](bool ok) { unknown = ok; });
    signIn(account);
    account.incrementAchievement("shoot", 60, {});
    // Adding the two would give 100 and unlock the achievement; keeping the higher one leaves it
    // at 60.
    account.incrementAchievement("shoot", 40, {});  // a lower lifetime total counts for nothing
    account.reportScore(12, "levels", {});
    account.reportScore(9, "levels", {});
    engine.frame(0.1f);
    EXPECT_FALSE(unknown);
    EXPECT_EQ(account.achievementSteps("shoot"), 60);
    EXPECT_FALSE(account.achievementUnlocked("shoot"));
  }
  // The first engine is gone by now, so the best score of 12 can come only from what it saved in
  // the folder.
  Engine engine(options);
  GameServices& account = SdkSystem::of(engine).gameServices();
  signIn(account);
  EXPECT_EQ(account.bestScore("levels"), 12);
  account.incrementAchievement("shoot", 150, {});
  // A report of 150 is capped at the 100 steps the achievement was defined with.
  EXPECT_EQ(account.achievementSteps("shoot"), 100);
  EXPECT_TRUE(account.achievementUnlocked("shoot"));
}

TEST(GameServicesAccount, SwitchedOffItSignsNobodyIn) {
  Engine engine;
  // Set before the account is first asked for. Signing in then still answers its callback, with
  // false, and leaves no question open.
  SdkSystem::of(engine).config().gameServices = false;
  GameServices& account = SdkSystem::of(engine).gameServices();
  account.initialize({});
  account.activate();
  bool answer = true;
  account.authenticate([&](bool ok) { answer = ok; });
  engine.frame(0.1f);
  EXPECT_FALSE(answer);
  EXPECT_FALSE(account.askingToSignIn());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(CrossPromotionWindow, ShowsAtMostOnceInItsHoursAndOpensTheStorePage) {
  Engine engine;
  auto clock = std::make_unique<FakeClock>(DateTime{.year = 2024, .month = 3, .day = 14, .hour = 9});
  // Taken before the clock is moved into the engine. The object itself stays where it is, so the
  // reference holds as long as the engine keeps that clock.
  FakeClock& time = *clock;
  engine.setClock(std::move(clock));
  auto& window = engine.scenes().active().createObject("Promotion").addBehaviour<CrossPromotionWindow>();
  // A refusal for want of a link does not use up the waiting time: the next call succeeds at the
  // same moment.
  EXPECT_FALSE(window.ShowPromotion(12)) << "nothing to promote";
  window.url = "https://play.google.com/store/apps/details?id=org.glimmerpop.sparkle";
  EXPECT_TRUE(window.ShowPromotion(12));
  window.close();
  // The hours count from the last showing: after 11 of 12 it is refused, and at exactly 12 it is
  // allowed.
  time.advance(11 * 3600);
  EXPECT_FALSE(window.ShowPromotion(12));
  time.advance(3600);
  ASSERT_TRUE(window.ShowPromotion(12));
  // The card is built in the persistent scene, not in the scene that holds the window's behaviour.
  GameObject* play = engine.scenes().persistent().find("SdkOverlay/PromotionCard/Card/ButtonPlay");
  ASSERT_NE(play, nullptr);
  ASSERT_TRUE(play->getBehaviour<Button>()->click());
  EXPECT_EQ(SdkSystem::of(engine).links().lastOpened(), window.url);
  // Following the link also closes the window, with no call to close().
  EXPECT_FALSE(window.showing());
}

}  // namespace
}  // namespace engine
