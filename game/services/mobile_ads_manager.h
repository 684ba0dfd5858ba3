/*
 * Declares the state that ad callbacks, the frame update and the game's screens share. Callbacks
 * record what happened in flags, update() raises the matching events, and the request methods read
 * the same flags to avoid asking twice. Callers check readiness, then show, and subscribe to an
 * event if they need to continue afterwards.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/sdk/house_ads.h"
#include "engine/sdk/video_ads.h"
#include "game/services/ads_event.h"

namespace services {

// Screen anchors of a banner request, in reading order; only 1 and 7 show anything.
enum class AdPosition {
  // Counted from 0 without gaps, because ShowBannerAds(int) casts plain numbers: 1 is UpperCenter
  // and 7 is LowerCenter. Inserting a value would shift them.
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// The game's one gateway to advertising: bottom and top banners, full-screen ads and video ads.
// Lives for the whole run; callers test Instance() first, so the game runs without it.
class MobileAdsManager : public engine::Behaviour, public engine::VideoAdsListener {
 public:
  using EventHandler = services::EventHandler;

  static constexpr const char* kDefaultZone = "defaultZone";
  static constexpr const char* kRewardedZone = "rewardedVideoZone";
  static constexpr float kStaleLoadSeconds = 600;

  std::shared_ptr<engine::BannerView> bannerViewTop;
  std::shared_ptr<engine::BannerView> bannerViewDown;
  std::shared_ptr<engine::InterstitialAd> interstitial;
  std::string BannerId;
  std::string InterstitalId;
  // Raised from update(), not from inside the ad's own callback. A handler stays subscribed until
  // it is removed by owner and name.
  AdsEvent InterstitialClosed;
  AdsEvent RewardAdClosed;
  // Where to go after the ad; while it is empty, loadScene() does nothing.
  std::string NextSceneName;
  // Engine time in seconds at the latest full-screen request, compared with kStaleLoadSeconds.
  float beforeTime = 0;
  bool IsInterstitialLoading = false;
  bool AdsInitComplete = false;
  // Whether a banner is wanted, not whether it is visible: it may be true while the banner is
  // still loading.
  bool IsUpperBanner = false;
  bool IsLowerBanner = false;
  bool IsInterstitialClosed = false;
  bool IsRewardAdClosed = false;
  bool SceneVideo = false;

  MobileAdsManager();
  // Null until the first manager's awake() has run and again after its onDestroy().
  static MobileAdsManager* Instance() { return instance_.get(); }

  bool IsInterstitialReady() const;
  void ShowInterstitial();
  void RequestInterstitial();
  void ShowBannerAds(AdPosition anchor);
  void ShowBannerAds(int anchor) { ShowBannerAds(static_cast<AdPosition>(anchor)); }
  void HideBannerAds();
  void DestroyBanner();
  void ShowInterstitialAds(const std::string& nextScene);
  bool IsVideoReady() const;
  bool IsRewardedVideoReady() const;
  void ShowVideoAd();
  void ShowSpecialVideo(const std::string& nextScene);

  // Ads service notifications.
  void HandleAdTopLoaded();
  void HandleAdDownLoaded();
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad();
  void HandleInterstitialClosed();

  // Video service notifications.
  void onVideoReady(const std::string& placementId) override;
  void onVideoError(const std::string& message) override;
  void onVideoStart(const std::string& placementId) override;
  void onVideoFinish(const std::string& placementId, engine::ShowResult result) override;

  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  void HandleInitCompleteAction();
  void RequestBannerTop();
  void RequestBannerDown();
  engine::AdRequest CreateAdRequest() const { return {}; }
  void OnInterstitialClosed();
  void OnRewardAdClosed();
  void startVideoAds();
  void RequestNativeAd() {}
  bool IsCanRequestAds() const;
  std::shared_ptr<engine::BannerView> requestBanner(const char* logText, engine::AdSize size,
                                                    engine::AdPosition position, void (MobileAdsManager::*loaded)());
  void loadScene(bool background);

  static inline engine::Ref<MobileAdsManager> instance_;
  // Set in awake() on a surplus copy, so that its onDestroy() leaves the shared state alone.
  bool duplicate_ = false;
};

}  // namespace services
