/*
 * Runs one video card at a time and reports its course to the listeners. initialize starts a wait,
 * after which a video is ready; show uses that up, opens the card and posts a timer. The timer,
 * skip or finishNow leads to end, which tells the result and starts the next wait.
 */
#include "engine/sdk/video_ads.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "engine/sdk/overlay_kit.h"
#include "engine/sdk/sdk_system.h"
#include "engine/ui/label.h"

namespace engine {

VideoAds::VideoAds(SdkSystem& system) : system_(system) {}

// Listeners are kept as plain pointers, so one must be removed before it is destroyed.
void VideoAds::addListener(VideoAdsListener& listener) {
  if (!hasListener(listener)) listeners_.push_back(&listener);
}

void VideoAds::removeListener(VideoAdsListener& listener) { std::erase(listeners_, &listener); }

bool VideoAds::hasListener(const VideoAdsListener& listener) const {
  return std::find(listeners_.begin(), listeners_.end(), &listener) != listeners_.end();
}

// Listeners may come and go while being told.
template <class F>
void VideoAds::tellListeners(F&& f) {
  // Each pointer is looked up in the live list before its call: one removed by an earlier listener
  // is skipped, one added meanwhile waits for the next event.
  const std::vector<VideoAdsListener*> snapshot = listeners_;
  for (VideoAdsListener* l : snapshot)
    if (hasListener(*l)) f(*l);
}

void VideoAds::initialize(std::string gameId, bool /*testMode*/) {
  if (initialized_) return;
  initialized_ = true;
  gameId_ = std::move(gameId);
  log::info("Video ads: started for game " + (gameId_.empty() ? std::string("(none set)") : gameId_));
  becomeReadyLater();
}

void VideoAds::becomeReadyLater() {
  system_.post(readySeconds, [this] {
    if (!system_.config().videoAds) return;
    ready_ = true;
    tellListeners([](VideoAdsListener& l) { l.onVideoReady("defaultZone"); });
  });
}

// The placement is not looked at; one ready_ flag serves all zones.
bool VideoAds::isReady(std::string_view) const {
  return initialized_ && ready_ && !showing_ && system_.config().videoAds;
}

void VideoAds::show(std::string placementId) {
  if (!isReady(placementId)) {
    tellListeners([](VideoAdsListener& l) { l.onVideoError("no video is ready"); });
    return;
  }
  ready_ = false;
  showing_ = true;
  placement_ = std::move(placementId);
  // The number ties a timer and a button to their own video. If video 1 is skipped after 1 second
  // and video 2 starts at 2, the 5 second timer of video 1 fires with serial 1, not 2, and does
  // nothing; otherwise it would end video 2 after 3 seconds.
  const int serial = ++showSerial_;

  Scene& scene = system_.engine().scenes().persistent();
  Transform& root = overlay::root(scene);
  GameObject& card = overlay::stretched(scene, "VideoCard", &root);
  overlay::dimmer(scene, "Dim", &card.transform(), 0.85f);
  GameObject& panel = overlay::element(scene, "Card", &card.transform(), {0.5f, 0.5f}, {0, 0}, {620, 900});
  overlay::picture(panel, "ad_video");
  GameObject& text = overlay::element(scene, "Headline", &panel.transform(), {0.5f, 0.5f}, {0, -250}, {540, 80});
  overlay::label(text, "Enjoy a short break!", 38);
  GameObject& skip = overlay::element(scene, "ButtonClose", &panel.transform(), {1, 1}, {-18, -18}, {96, 96});
  overlay::button(skip, "ad_close", [this, serial] {
    if (showing_ && serial == showSerial_) this->skip();
  });
  card_ = card.ref();

  tellListeners([this](VideoAdsListener& l) { l.onVideoStart(placement_); });
  system_.post(videoSeconds, [this, serial] {
    if (showing_ && serial == showSerial_) end(ShowResult::Finished);
  });
}

void VideoAds::skip() {
  if (showing_) end(ShowResult::Skipped);
}

void VideoAds::finishNow() {
  if (showing_) end(ShowResult::Finished);
}

void VideoAds::end(ShowResult result) {
  // Cleared before the listeners are told, so skip or finishNow called from onVideoFinish does
  // nothing; show called there gets onVideoError, as ready_ is still false.
  showing_ = false;
  if (GameObject* card = card_.get()) engine::Destroy(*card);
  card_ = nullptr;
  const std::string placement = placement_;
  tellListeners([&](VideoAdsListener& l) { l.onVideoFinish(placement, result); });
  becomeReadyLater();
}

}  // namespace engine
