#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class GameObject;
class SdkSystem;
class HouseAds;

// Callbacks of one notification, called in the order they were added.
using AdNotification = std::vector<std::function<void()>>;

// One house advert: a picture and two lines about something the game offers.
struct HouseAd {
  std::string picture;  // shown on the full-screen card
  std::string headline;
  std::string body;
};

struct AdRequest {};  // a plain request: nothing targeted, nothing added
enum class AdPosition { Top, Bottom };
enum class AdSize { AnchoredAdaptive, SmartBanner };

// A banner strip across the top or bottom of the screen. Like the real thing it shows itself
// once loaded unless it was hidden; hide/show only change whether it is seen.
class BannerView {
 public:
  BannerView(HouseAds& ads, std::string unitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  AdNotification onAdLoaded;

  void loadAd(const AdRequest& request);
  void show();
  void hide();
  void destroy();

  bool loaded() const { return loaded_; }
  bool visible() const { return loaded_ && shown_ && !destroyed_; }  // on screen now
  AdPosition position() const { return position_; }
  const std::string& unitId() const { return unitId_; }

 private:
  void refresh();

  HouseAds& ads_;
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  Ref<GameObject> strip_;
  bool loaded_ = false, shown_ = true, destroyed_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A full-screen card with a close button.
class InterstitialAd {
 public:
  InterstitialAd(HouseAds& ads, std::string unitId);
  ~InterstitialAd();
  InterstitialAd(const InterstitialAd&) = delete;
  InterstitialAd& operator=(const InterstitialAd&) = delete;

  AdNotification onAdLoaded;
  AdNotification onAdFailedToLoad;
  AdNotification onAdClosed;

  void loadAd(const AdRequest& request);
  bool isLoaded() const { return loaded_ && !destroyed_; }
  void show();  // nothing unless loaded; a shown ad is used up
  void destroy();

  bool showing() const { return showing_; }
  const std::string& unitId() const { return unitId_; }
  // Presses the card's close button (the console and tests do what a player would).
  void close();

 private:
  friend class HouseAds;
  HouseAds& ads_;
  std::string unitId_;
  bool loading_ = false, loaded_ = false, showing_ = false, destroyed_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The ads service, played locally by the game's own adverts. Loads answer after `loadSeconds`
// of real time; `fill` says how they answer, for trying the unhappy paths.
class HouseAds {
 public:
  enum class Fill { Serve, Fail, Silent };  // loaded / failed to load / never answers

  explicit HouseAds(SdkSystem& system);

  float loadSeconds = 0.4f;
  Fill fill = Fill::Serve;

  // The adverts to show, in turn; without any a card names the ad unit.
  void setCatalogue(std::vector<HouseAd> ads) { catalogue_ = std::move(ads); }
  const std::vector<HouseAd>& catalogue() const { return catalogue_; }

  struct InitStatus {};
  void initialize(std::function<void(InitStatus)> done);
  bool initialized() const { return initialized_; }

  std::shared_ptr<BannerView> createBanner(std::string unitId, AdSize size, AdPosition position);
  std::shared_ptr<InterstitialAd> createInterstitial(std::string unitId);

  // The card on screen now, if any (there is one at a time).
  InterstitialAd* showingInterstitial() const { return showing_; }
  int loadsStarted() const { return loadsStarted_; }

  SdkSystem& system() { return system_; }
  bool enabled() const;

 private:
  friend class BannerView;
  friend class InterstitialAd;
  const HouseAd& next();
  void answerLoad(std::shared_ptr<bool> alive, std::function<void(bool)> answer);
  GameObject& makeStrip(AdPosition position);
  void openCard(InterstitialAd& ad);
  void closeCard();

  SdkSystem& system_;
  std::vector<HouseAd> catalogue_;
  std::size_t turn_ = 0;
  bool initialized_ = false;
  InterstitialAd* showing_ = nullptr;
  Ref<GameObject> card_;
  int loadsStarted_ = 0;
};

}  // namespace engine
