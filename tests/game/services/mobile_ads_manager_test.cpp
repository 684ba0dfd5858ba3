#include "game/services/mobile_ads_manager.h"

#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/sdk/sdk_system.h"
#include "game/core/commondata.h"
#include "game/services/full_screen_ad.h"

namespace services {
namespace {

using engine::DateTime;

// One run of the game with its ads manager, on a fake calendar day.
class AdsRun {
 public:
  explicit AdsRun(DateTime day = {.year = 2024, .month = 3, .day = 14, .hour = 12}) {
    engine.setClock(std::make_unique<engine::FakeClock>(day));
    engine::SdkSystem::of(engine).config().ads = true;  // a headless run starts without them
    engine::SdkSystem::of(engine).config().videoAds = true;
    engine.scenes().registerScene("MainMenuScene", [](engine::Scene& s) { s.createObject("Map"); });
    core::resetCommondata();
  }
  ~AdsRun() { core::resetCommondata(); }

  MobileAdsManager& addManager() {
    return engine.scenes().active().createObject("MobileAdsManager").addBehaviour<MobileAdsManager>();
  }
  // Real seconds pass (the services answer on real time), in frames of 0.1 s.
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) engine.frame(0.1f);
  }
  engine::HouseAds& ads() { return engine::SdkSystem::of(engine).ads(); }
  engine::VideoAds& video() { return engine::SdkSystem::of(engine).videoAds(); }
  bool bottomStripShown() {
    engine::GameObject* strip = engine.scenes().persistent().find("SdkOverlay/BannerBottom");
    return strip != nullptr && strip->activeInHierarchy();
  }

  engine::Engine engine;
};

struct DayCase {
  DateTime day;
  bool adsWork;
};
// Readable test names in place of the bytes of the case.
void PrintTo(const DayCase& c, std::ostream* os) {
  *os << c.day.year << "-" << c.day.month << "-" << c.day.day << (c.adsWork ? " ads" : " no ads");
}

class AdsDateGate : public ::testing::TestWithParam<DayCase> {};

TEST_P(AdsDateGate, OnlyEighthOfJuly2019IsWithoutAds) {
  AdsRun game(GetParam().day);
  engine::LogCapture log;
  MobileAdsManager& m = game.addManager();
  game.run(1);
  m.ShowBannerAds(7);
  game.run(1);
  const bool on = GetParam().adsWork;
  EXPECT_EQ(m.IsInterstitialReady(), on);
  EXPECT_EQ(m.IsVideoReady(), on);
  EXPECT_EQ(m.IsRewardedVideoReady(), on);
  EXPECT_EQ(game.bottomStripShown(), on);
  EXPECT_EQ(game.video().isInitialized(), on);  // not even started on that day
  const int loads = game.ads().loadsStarted();
  m.RequestInterstitial();
  if (!on) {
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(game.ads().loadsStarted(), 0);
    EXPECT_FALSE(log.contains("RequestInterstitial"));
  }
  EXPECT_TRUE(log.contains("Init Google Ads"));  // the ads service itself starts either way
}

INSTANTIATE_TEST_SUITE_P(Days, AdsDateGate,
                         ::testing::Values(DayCase{{.year = 2019, .month = 7, .day = 7}, true},
                                           DayCase{{.year = 2019, .month = 7, .day = 8, .hour = 23}, false},
                                           DayCase{{.year = 2019, .month = 7, .day = 9}, true},
                                           DayCase{{.year = 2020, .month = 7, .day = 8}, true}));

TEST(MobileAdsManager, ARequestWhileOneIsLoadingWaitsSixHundredSecondsOfGameTime) {
  AdsRun game;
  game.ads().fill = engine::HouseAds::Fill::Silent;  // the first load never answers
  MobileAdsManager& m = game.addManager();
  game.run(0.3f);
  ASSERT_TRUE(m.AdsInitComplete);
  ASSERT_TRUE(m.IsInterstitialLoading);
  EXPECT_EQ(game.ads().loadsStarted(), 2);  // the bottom banner and the full-screen ad

  engine::LogCapture log;
  game.engine.time().setTimeScale(100);  // 10 s of game time a frame
  game.run(59 * 0.1f);                   // 590 s
  m.RequestInterstitial();
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Interstitial Is Loading"});
  EXPECT_EQ(game.ads().loadsStarted(), 2);

  game.run(0.2f);  // past 600 s since the first request
  m.RequestInterstitial();
  EXPECT_TRUE(log.contains("RequestInterstitial"));
  EXPECT_EQ(game.ads().loadsStarted(), 3);
}

TEST(MobileAdsManager, BannerShowsWhenLoadedUnlessHiddenMeanwhile) {
  AdsRun game;
  MobileAdsManager& m = game.addManager();
  game.run(1);
  EXPECT_FALSE(game.bottomStripShown());  // loaded at start-up, but nobody asked for it

  m.DestroyBanner();
  m.ShowBannerAds(7);  // no banner: it is requested
  ASSERT_TRUE(m.bannerViewDown);
  m.HideBannerAds();
  game.run(1);
  EXPECT_TRUE(m.bannerViewDown->loaded());
  EXPECT_FALSE(m.bannerViewDown->visible());

  m.ShowBannerAds(7);
  EXPECT_TRUE(game.bottomStripShown());
  m.ShowBannerAds(4);  // middle-centre does nothing
  EXPECT_FALSE(m.IsUpperBanner);
  EXPECT_FALSE(m.bannerViewTop);
  m.HideBannerAds();
  EXPECT_FALSE(game.bottomStripShown());
  m.HideBannerAds();  // nothing wanted: nothing changes
  EXPECT_FALSE(m.IsLowerBanner);
}

TEST(MobileAdsManager, ClosedEventReachesEachSubscriberOnceOnTheNextFrame) {
  AdsRun game;
  MobileAdsManager& m = game.addManager();
  game.run(1);
  ASSERT_TRUE(m.IsInterstitialReady());

  int self = 0, twice = 0;
  int owner = 0;
  m.InterstitialClosed += {&owner, "once", [&] {
                             ++self;
                             m.InterstitialClosed -= {&owner, "once", {}};
                           }};
  const EventHandler counted{&owner, "twice", [&] { ++twice; }};
  m.InterstitialClosed += counted;
  m.InterstitialClosed += counted;
  m.InterstitialClosed -= EventHandler{&owner, "absent", {}};  // no such entry: nothing happens
  m.ShowInterstitial();
  engine::InterstitialAd* shown = game.ads().showingInterstitial();
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(game.engine.scenes().persistent().find("SdkOverlay/AdCard/Card/ButtonClose"), nullptr);

  shown->close();
  EXPECT_EQ(self + twice, 0);  // the service tells of the close later, on the main loop
  game.engine.frame(0.1f);
  EXPECT_EQ(self, 1);
  EXPECT_EQ(twice, 2);
  EXPECT_FALSE(m.IsInterstitialReady());  // the next one is loading
  game.run(1);
  EXPECT_EQ(self, 1);
  EXPECT_TRUE(m.IsInterstitialReady());

  m.ShowInterstitial();
  game.ads().showingInterstitial()->close();
  game.run(0.3f);
  EXPECT_EQ(self, 1);
  EXPECT_EQ(twice, 4);
}

TEST(MobileAdsManager, FullScreenPatternRunsTheStepAfterTheAdOrAtOnce) {
  AdsRun game;
  int done = 0;
  EXPECT_FALSE(showFullScreenAdThen(&done, "step", [&] { ++done; }));  // no manager: at once
  EXPECT_EQ(done, 1);

  MobileAdsManager& m = game.addManager();
  game.run(1);
  EXPECT_TRUE(showFullScreenAdThen(&done, "step", [&] { ++done; }));
  EXPECT_EQ(done, 1);
  game.ads().showingInterstitial()->close();
  game.run(0.3f);
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(m.InterstitialClosed.empty());  // the step took itself off

  game.run(1);
  core::Commondata.isAdsShowed = true;  // a pause ad was shown in this attempt
  EXPECT_FALSE(showFullScreenAdThen(&done, "step", [&] { ++done; }));
  EXPECT_EQ(done, 3);
  core::Commondata.isAdsShowed = false;
  EXPECT_FALSE(showFullScreenAdThen(
      &done, "step", [&] { ++done; }, false));  // e.g. an odd level's win
  EXPECT_EQ(done, 4);
}

TEST(MobileAdsManager, FailedLoadClearsTheLoadingFlagAndLogsTheLoadedText) {
  AdsRun game;
  game.ads().fill = engine::HouseAds::Fill::Fail;
  engine::LogCapture log;
  MobileAdsManager& m = game.addManager();
  game.run(1);
  EXPECT_FALSE(m.IsInterstitialLoading);
  EXPECT_FALSE(m.IsInterstitialReady());
  EXPECT_TRUE(log.contains("HandleInterstitialLoaded event received"));
  m.ShowInterstitial();  // nothing loaded: asks for one instead
  EXPECT_TRUE(m.IsInterstitialLoading);
  EXPECT_EQ(game.ads().showingInterstitial(), nullptr);
}

TEST(MobileAdsManager, ASecondManagerGoesAndTheFirstSurvivesSceneLoads) {
  AdsRun game;
  MobileAdsManager& first = game.addManager();
  engine::Ref<engine::GameObject> second = game.addManager().gameObject().ref();
  game.run(0.2f);
  EXPECT_FALSE(second);
  EXPECT_EQ(MobileAdsManager::Instance(), &first);
  game.engine.scenes().loadScene("MainMenuScene");
  game.run(0.2f);
  EXPECT_EQ(MobileAdsManager::Instance(), &first);
  EXPECT_TRUE(game.video().hasListener(first));
}

TEST(MobileAdsManager, FullScreenThenSceneFallsBackToVideoAndLoadsTheSceneAfterIt) {
  AdsRun game;
  MobileAdsManager& m = game.addManager();
  game.run(1);
  engine::LogCapture log;
  m.ShowInterstitialAds("");  // nothing to load afterwards: only the ad
  EXPECT_NE(game.ads().showingInterstitial(), nullptr);
  game.ads().showingInterstitial()->close();
  game.run(0.3f);
  EXPECT_EQ(game.engine.scenes().active().name(), "Untitled");

  game.ads().fill = engine::HouseAds::Fill::Silent;
  m.interstitial->destroy();
  m.IsInterstitialLoading = false;
  ASSERT_TRUE(m.IsVideoReady());
  m.ShowInterstitialAds("MainMenuScene");  // no full-screen ad, but a video
  EXPECT_TRUE(m.SceneVideo);
  EXPECT_TRUE(game.video().showing());
  game.video().skip();  // a skipped video still leads on
  game.run(0.2f);
  EXPECT_FALSE(m.SceneVideo);
  EXPECT_EQ(game.engine.scenes().active().name(), "MainMenuScene");
}

}  // namespace
}  // namespace services
