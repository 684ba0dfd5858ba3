/*
 * Runs the ads from start-up to the moment the game continues. awake() keeps one manager and
 * starts both ad services; once the house ads report ready, the bottom banner and the first
 * full-screen ad are requested ahead of need. Service callbacks mostly set flags, and update()
 * turns the closed flags into events for the game. The scene methods store NextSceneName first,
 * then load it when the ad ends or at once if none is ready.
 */
#include "game/services/mobile_ads_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/sdk/sdk_system.h"
#include "game/services/house_ad_catalogue.h"

namespace services {

namespace {
engine::SdkSystem& sdkOf(const engine::Behaviour& b) { return engine::SdkSystem::of(b.engine()); }
}  // namespace

MobileAdsManager::MobileAdsManager() {
  const engine::SdkConfig& config = engine::SdkSystem::of(engine::Engine::current()).config();
  BannerId = config.bannerId;
  InterstitalId = config.interstitialId;
}

void MobileAdsManager::awake() {
  // A scene that carries its own manager creates a second one when it loads. That copy marks
  // itself and goes, so the first keeps its banners and pending requests.
  if (engine().scenes().behavioursOfType<MobileAdsManager>(true).size() > 1) {
    duplicate_ = true;
    engine::Destroy(gameObject());
    return;
  }
  engine().scenes().dontDestroyOnLoad(gameObject());
  instance_ = this;
  engine::log::info("Init Google Ads");
  engine::HouseAds& ads = sdkOf(*this).ads();
  // A catalogue that is already filled is kept.
  if (ads.catalogue().empty()) ads.setCatalogue(houseAdCatalogue());
  // The service may answer after this object is gone; the Ref then reads as null and the callback
  // does nothing.
  engine::Ref<MobileAdsManager> self = this;
  ads.initialize([self](engine::HouseAds::InitStatus) {
    if (self) self->HandleInitCompleteAction();
  });
  startVideoAds();
}

void MobileAdsManager::startVideoAds() {
  if (!IsCanRequestAds()) return;
  engine::VideoAds& video = sdkOf(*this).videoAds();
  video.addListener(*this);
  if (!video.isInitialized()) video.initialize(sdkOf(*this).config().videoAdsGameId, false);
}

void MobileAdsManager::onDestroy() {
  // A surplus copy never registered as a listener nor became the instance, so it has nothing to
  // undo.
  if (duplicate_) return;
  sdkOf(*this).videoAds().removeListener(*this);
  if (instance_.get() == this) instance_ = nullptr;
}

void MobileAdsManager::HandleInitCompleteAction() {
  // Must be set before the two requests, which return early while it is false.
  AdsInitComplete = true;
  RequestBannerDown();
  RequestInterstitial();
}

bool MobileAdsManager::IsCanRequestAds() const {
  const engine::DateTime today = engine().clock().now();
  // False on one fixed calendar day of the engine's clock, which turns off requests and readiness
  // for that whole day.
  return !(today.year == 2019 && today.month == 7 && today.day == 8);
}

// ---- banners ----

std::shared_ptr<engine::BannerView> MobileAdsManager::requestBanner(const char* logText, engine::AdSize size,
                                                                    engine::AdPosition position,
                                                                    void (MobileAdsManager::*loaded)()) {
  engine::log::info(logText);
  auto banner = sdkOf(*this).ads().createBanner(BannerId, size, position);
  engine::Ref<MobileAdsManager> self = this;
  // The caller passes the handler for its own banner, so top and bottom share this code and differ
  // only in size, position and handler.
  banner->onAdLoaded.push_back([self, loaded] {
    if (MobileAdsManager* m = self.get()) (m->*loaded)();
  });
  banner->loadAd(CreateAdRequest());
  return banner;
}

void MobileAdsManager::RequestBannerDown() {
  if (!IsCanRequestAds() || !AdsInitComplete) return;
  // The old view is destroyed before its pointer is replaced, so two bottom banners are never held
  // at once.
  if (bannerViewDown) bannerViewDown->destroy();
  bannerViewDown = nullptr;
  bannerViewDown = requestBanner("RequestBannerDown", engine::AdSize::AnchoredAdaptive, engine::AdPosition::Bottom,
                                 &MobileAdsManager::HandleAdDownLoaded);
}

void MobileAdsManager::RequestBannerTop() {
  if (!IsCanRequestAds() || !AdsInitComplete) return;
  if (bannerViewTop) bannerViewTop->destroy();
  bannerViewTop = nullptr;
  bannerViewTop = requestBanner("RequestBannerTop", engine::AdSize::SmartBanner, engine::AdPosition::Top,
                                &MobileAdsManager::HandleAdTopLoaded);
}

void MobileAdsManager::HandleAdDownLoaded() {
  // The bottom banner is loaded at start-up, before anyone has asked for it. The flag holds the
  // latest wish, so an unwanted banner is hidden when it arrives.
  if (bannerViewDown) IsLowerBanner ? bannerViewDown->show() : bannerViewDown->hide();
  engine::log::info("HandleAdLoaded Down event received");
}

void MobileAdsManager::HandleAdTopLoaded() {
  if (bannerViewTop) IsUpperBanner ? bannerViewTop->show() : bannerViewTop->hide();
  engine::log::info("HandleAdLoaded Top event received");
}

void MobileAdsManager::ShowBannerAds(AdPosition anchor) {
  if (!IsCanRequestAds()) return;
  if (anchor == AdPosition::LowerCenter) {
    // Set before the request: if the banner is still loading, or the service is not ready yet,
    // HandleAdDownLoaded() reads this flag later and shows it.
    IsLowerBanner = true;
    if (!bannerViewDown) RequestBannerDown();
    else bannerViewDown->show();
  } else if (anchor == AdPosition::UpperCenter) {
    IsUpperBanner = true;
    if (!bannerViewTop) RequestBannerTop();
    else bannerViewTop->show();
  }
}

// Hides but keeps the loaded views, so the next ShowBannerAds() can show them without a new
// request. DestroyBanner() is the one that gives them up.
void MobileAdsManager::HideBannerAds() {
  if (IsUpperBanner) {
    IsUpperBanner = false;
    if (bannerViewTop) bannerViewTop->hide();
  }
  if (IsLowerBanner) {
    IsLowerBanner = false;
    if (bannerViewDown) bannerViewDown->hide();
  }
}

void MobileAdsManager::DestroyBanner() {
  IsUpperBanner = IsLowerBanner = false;
  if (bannerViewTop) bannerViewTop->destroy();
  if (bannerViewDown) bannerViewDown->destroy();
  bannerViewTop = nullptr;
  bannerViewDown = nullptr;
}

// ---- full-screen ----

bool MobileAdsManager::IsInterstitialReady() const {
  return IsCanRequestAds() && interstitial && interstitial->isLoaded();
}

void MobileAdsManager::ShowInterstitial() {
  // Without a loaded ad nothing appears now; the call only asks for one to be ready next time.
  if (interstitial && interstitial->isLoaded()) interstitial->show();
  else RequestInterstitial();
}

void MobileAdsManager::RequestInterstitial() {
  if (!IsCanRequestAds() || !AdsInitComplete) return;
  const float now = engine().time().time();
  if (IsInterstitialLoading) {
    // A request made at second 100 still blocks a new one at 650, since 550 is below 600, but at
    // 700 it gives way.
    if (now - beforeTime >= kStaleLoadSeconds) {
      IsInterstitialLoading = false;  // the earlier request is taken as lost
    } else {
      engine::log::info("Interstitial Is Loading");
      return;
    }
  }
  engine::log::info("RequestInterstitial");
  IsInterstitialLoading = true;
  beforeTime = now;
  if (interstitial) interstitial->destroy();
  interstitial = sdkOf(*this).ads().createInterstitial(InterstitalId);
  engine::Ref<MobileAdsManager> self = this;
  // Turns a member handler into a callback that first checks that the manager still exists.
  auto forward = [self](void (MobileAdsManager::*handler)()) {
    return [self, handler] {
      if (MobileAdsManager* m = self.get()) (m->*handler)();
    };
  };
  interstitial->onAdLoaded.push_back(forward(&MobileAdsManager::HandleInterstitialLoaded));
  interstitial->onAdClosed.push_back(forward(&MobileAdsManager::HandleInterstitialClosed));
  interstitial->onAdFailedToLoad.push_back(forward(&MobileAdsManager::HandleInterstitialFailedToLoad));
  interstitial->loadAd(CreateAdRequest());
}

// The loading flag stays set here. It is cleared on close or failure, so a loaded ad waiting to be
// shown is not replaced by another request before the stale limit.
void MobileAdsManager::HandleInterstitialLoaded() { engine::log::info("HandleInterstitialLoaded event received"); }

void MobileAdsManager::HandleInterstitialFailedToLoad() {
  IsInterstitialLoading = false;
  engine::log::info("HandleInterstitialLoaded event received");
}

void MobileAdsManager::HandleInterstitialClosed() {
  engine::log::info("HandleInterstitialClosed event received");
  // Cleared first, or the request on the next line would take the old one as still loading and
  // return.
  IsInterstitialLoading = false;
  RequestInterstitial();
  IsInterstitialClosed = true;
}

void MobileAdsManager::update() {
  if (IsInterstitialClosed) {
    // Lowered before the event is raised, so a close reported while the handlers run is kept for
    // the next update.
    IsInterstitialClosed = false;
    if (!InterstitialClosed.empty()) InterstitialClosed.raise();
  }
  if (IsRewardAdClosed) {
    IsRewardAdClosed = false;
    if (!RewardAdClosed.empty()) RewardAdClosed.raise();
  }
}

// ---- full-screen then a scene ----

void MobileAdsManager::loadScene(bool background) {
  if (NextSceneName.empty()) return;
  if (background) engine().scenes().loadSceneAsync(NextSceneName);
  else engine().scenes().loadScene(NextSceneName);
}

// Tries a loaded full-screen ad first, then a video, and otherwise loads the scene in the
// background. A missing ad never holds the player back.
void MobileAdsManager::ShowInterstitialAds(const std::string& nextScene) {
  NextSceneName = nextScene;
  if (IsInterstitialReady()) {
    InterstitialClosed += {this, "OnInterstitialClosed", [this] { OnInterstitialClosed(); }};
    interstitial->show();
    return;
  }
  const bool videoReady = IsVideoReady();
  RequestInterstitial();
  if (videoReady) ShowSpecialVideo(nextScene);
  else loadScene(true);
}

void MobileAdsManager::OnInterstitialClosed() {
  // Taken off after one use; otherwise a later ad shown for another purpose would load this scene
  // again.
  InterstitialClosed -= {this, "OnInterstitialClosed", {}};
  loadScene(true);
}

void MobileAdsManager::OnRewardAdClosed() {
  RewardAdClosed -= {this, "OnRewardAdClosed", {}};
  loadScene(true);
}

void MobileAdsManager::ShowSpecialVideo(const std::string& nextScene) {
  NextSceneName = nextScene;
  if (IsVideoReady()) {
    // Marks the video as standing before a scene, so onVideoFinish() knows to load it.
    // ShowVideoAd() leaves the flag alone, and its videos end without a scene change.
    SceneVideo = true;
    sdkOf(*this).videoAds().show(kDefaultZone);
  } else {
    loadScene(false);
  }
}

// ---- video ----

bool MobileAdsManager::IsVideoReady() const {
  return IsCanRequestAds() && sdkOf(*this).videoAds().isReady(kDefaultZone);
}

bool MobileAdsManager::IsRewardedVideoReady() const {
  return IsCanRequestAds() && sdkOf(*this).videoAds().isReady(kRewardedZone);
}

void MobileAdsManager::ShowVideoAd() {
  if (IsCanRequestAds()) sdkOf(*this).videoAds().show(kDefaultZone);
}

void MobileAdsManager::onVideoReady(const std::string&) {}
void MobileAdsManager::onVideoError(const std::string&) {}
void MobileAdsManager::onVideoStart(const std::string&) {}

void MobileAdsManager::onVideoFinish(const std::string&, engine::ShowResult result) {
  if (result == engine::ShowResult::Failed) engine::log::warning("The ad did not finish due to an error.");
  // The result is not tested here: a skipped or failed video leads to the next scene just as a
  // finished one does.
  if (SceneVideo) loadScene(false);
  SceneVideo = false;
}

}  // namespace services
