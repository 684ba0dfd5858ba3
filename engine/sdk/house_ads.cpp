/*
 * Plays adverts from a local catalogue as banner strips and full-screen cards. A load goes through
 * answerLoad, which posts the outcome to the SdkSystem queue; on a later frame the ad object
 * records it and runs its callbacks. A loaded banner then builds its strip through refresh, while
 * an interstitial waits for show to open its card. Both kinds take adverts from the same turn
 * counter, and their destructors set alive_ to false so that a late load answer does not touch a
 * dead object.
 */
#include "engine/sdk/house_ads.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "engine/sdk/overlay_kit.h"
#include "engine/sdk/sdk_system.h"
#include "engine/ui/label.h"

namespace engine {

namespace {

void notify(const AdNotification& callbacks) {
  // Callbacks run on a copy, because one of them may add to the list or drop the ad object that
  // owns it, and either would break a loop over the original.
  const AdNotification snapshot = callbacks;
  for (const auto& f : snapshot)
    if (f) f();
}

constexpr float kBannerHeight = 112;

}  // namespace

HouseAds::HouseAds(SdkSystem& system) : system_(system) {}

bool HouseAds::enabled() const { return system_.config().ads; }

void HouseAds::initialize(std::function<void(InitStatus)> done) {
  // Even with no delay the answer waits for a later frame, so done does not run inside this call.
  system_.post(0, [this, done = std::move(done)] {
    initialized_ = true;
    if (done) done(InitStatus{});
  });
}

std::shared_ptr<BannerView> HouseAds::createBanner(std::string unitId, AdSize size, AdPosition position) {
  return std::make_shared<BannerView>(*this, std::move(unitId), size, position);
}

std::shared_ptr<InterstitialAd> HouseAds::createInterstitial(std::string unitId) {
  return std::make_shared<InterstitialAd>(*this, std::move(unitId));
}

const HouseAd& HouseAds::next() {
  static const HouseAd none{"", "", ""};
  if (catalogue_.empty()) return none;
  // turn_ just counts on and the remainder picks the advert: with three in the catalogue, turns 0,
  // 1, 2, 3 give adverts 0, 1, 2, 0. The reference points into catalogue_, so it must not be kept
  // across setCatalogue.
  return catalogue_[turn_++ % catalogue_.size()];
}

// The answer comes back later on the main loop, unless the ad object went first.
void HouseAds::answerLoad(std::shared_ptr<bool> alive, std::function<void(bool)> answer) {
  ++loadsStarted_;
  if (fill == Fill::Silent) return;
  // The outcome is fixed when the load starts: changing fill or the ads switch during the wait
  // does not alter an answer already posted.
  const bool served = fill == Fill::Serve && enabled();
  system_.post(loadSeconds, [alive = std::move(alive), answer = std::move(answer), served] {
    if (*alive) answer(served);
  });
}

// The anchor is also the pivot, so y 1 hangs the strip down from the top edge and y 0 stands it on
// the bottom one. It is returned inactive; refresh switches it on.
GameObject& HouseAds::makeStrip(AdPosition position) {
  Scene& scene = system_.engine().scenes().persistent();
  Transform& root = overlay::root(scene);
  const bool top = position == AdPosition::Top;
  GameObject& strip = overlay::element(scene, top ? "BannerTop" : "BannerBottom", &root, {0.5f, top ? 1.0f : 0.0f},
                                       {0, 0}, {overlay::kReference.x, kBannerHeight});
  overlay::picture(strip, "ad_banner");
  const HouseAd& ad = next();
  GameObject& text = overlay::element(scene, "Headline", &strip.transform(), {0.5f, 0.5f}, {50, 0}, {560, 80});
  overlay::label(text, ad.headline.empty() ? "Glimmerpop" : ad.headline, 30);
  GameObject& tag = overlay::element(scene, "Tag", &strip.transform(), {0.5f, 0.5f}, {305, -6}, {90, 40});
  overlay::label(tag, "AD", 24);
  strip.setActive(false);
  return strip;
}

void HouseAds::openCard(InterstitialAd& ad) {
  closeCard();
  Scene& scene = system_.engine().scenes().persistent();
  Transform& root = overlay::root(scene);
  GameObject& card = overlay::stretched(scene, "AdCard", &root);
  overlay::dimmer(scene, "Dim", &card.transform(), 0.72f);
  const Vec2 size{620, 900};
  GameObject& panel = overlay::element(scene, "Card", &card.transform(), {0.5f, 0.5f}, {0, 0}, size);
  overlay::picture(panel, "ad_card");
  const HouseAd& shown = next();
  if (!shown.picture.empty()) {
    GameObject& art = overlay::element(scene, "Picture", &panel.transform(), {0.5f, 0.5f}, {0, 130}, {460, 460});
    overlay::picture(art, shown.picture);
  }
  GameObject& headline = overlay::element(scene, "Headline", &panel.transform(), {0.5f, 0.5f}, {0, -190}, {540, 70});
  overlay::label(headline, shown.headline.empty() ? ad.unitId() : shown.headline, 40);
  GameObject& body = overlay::element(scene, "Body", &panel.transform(), {0.5f, 0.5f}, {0, -290}, {520, 110});
  overlay::label(body, shown.body, 28).outline = 0.06f;
  GameObject& tag = overlay::element(scene, "Tag", &panel.transform(), {0, 1}, {34, -30}, {90, 40});
  overlay::label(tag, "AD", 24);
  GameObject& close = overlay::element(scene, "ButtonClose", &panel.transform(), {1, 1}, {-18, -18}, {96, 96});
  std::weak_ptr<bool> alive = ad.alive_;
  overlay::button(close, "ad_close", [this, &ad, alive] {
    if (!alive.expired()) ad.close();
  });
  card_ = card.ref();
  showing_ = &ad;
}

void HouseAds::closeCard() {
  if (GameObject* card = card_.get()) engine::Destroy(*card);
  card_ = nullptr;
  showing_ = nullptr;
}

// ---- banner ----

BannerView::BannerView(HouseAds& ads, std::string unitId, AdSize size, AdPosition position)
    : ads_(ads), unitId_(std::move(unitId)), size_(size), position_(position) {}

BannerView::~BannerView() {
  *alive_ = false;
  if (GameObject* s = strip_.get()) engine::Destroy(*s);
}

void BannerView::loadAd(const AdRequest&) {
  if (destroyed_) return;
  ads_.answerLoad(alive_, [this](bool served) {
    // destroy may come between the request and this answer while the object lives on, so alive_
    // alone is not enough. A load that is not served runs no callback and leaves an earlier strip
    // in place.
    if (!served || destroyed_) return;
    loaded_ = true;
    refresh();
    notify(onAdLoaded);
  });
}

void BannerView::show() {
  shown_ = true;
  refresh();
}

void BannerView::hide() {
  shown_ = false;
  refresh();
}

void BannerView::destroy() {
  destroyed_ = true;
  if (GameObject* s = strip_.get()) engine::Destroy(*s);
  strip_ = nullptr;
}

void BannerView::refresh() {
  if (destroyed_) return;
  // The strip is built the first time the banner is visible, and takes its advert then; hiding and
  // showing reuse it with the same headline.
  if (visible() && !strip_) strip_ = ads_.makeStrip(position_).ref();
  if (GameObject* s = strip_.get()) s->setActive(visible());
}

// ---- full-screen ---

InterstitialAd::InterstitialAd(HouseAds& ads, std::string unitId) : ads_(ads), unitId_(std::move(unitId)) {}

InterstitialAd::~InterstitialAd() {
  *alive_ = false;
  // Another ad's card may be the one on screen, and that one must stay.
  if (ads_.showing_ == this) ads_.closeCard();
}

void InterstitialAd::loadAd(const AdRequest&) {
  // A load is ignored while one is pending or a loaded ad is still unused. show clears loaded_, so
  // the next ad can be loaded while the current card is open.
  if (destroyed_ || loading_ || loaded_) return;
  loading_ = true;
  ads_.answerLoad(alive_, [this](bool served) {
    loading_ = false;
    if (destroyed_) return;
    loaded_ = served;
    notify(served ? onAdLoaded : onAdFailedToLoad);
  });
}

void InterstitialAd::show() {
  if (!isLoaded() || showing_) return;
  loaded_ = false;
  showing_ = true;
  ads_.openCard(*this);
}

void InterstitialAd::close() {
  if (!showing_) return;
  showing_ = false;
  ads_.closeCard();
  // The service tells of the close on the main loop, after the card has gone.
  ads_.system().post(0, [alive = std::weak_ptr<bool>(alive_), this] {
    if (!alive.expired()) notify(onAdClosed);
  });
}

void InterstitialAd::destroy() {
  destroyed_ = true;
  loaded_ = false;
  // Unlike close, this way of taking the card down posts no onAdClosed.
  if (showing_) {
    showing_ = false;
    ads_.closeCard();
  }
}

}  // namespace engine
