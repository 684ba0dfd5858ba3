#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class GameObject;
class SdkSystem;

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

// Hears what the video service does. Every notification arrives on the main loop.
class VideoAdsListener {
 public:
  virtual ~VideoAdsListener() = default;
  virtual void onVideoReady(const std::string& placementId) = 0;
  virtual void onVideoError(const std::string& message) = 0;
  virtual void onVideoStart(const std::string& placementId) = 0;
  virtual void onVideoFinish(const std::string& placementId, ShowResult result) = 0;
};

// The video-ads service, played locally: a house video card that runs `videoSeconds` of real
// time with a skip button. Every zone (placement) is served; a zone is ready `readySeconds`
// after start-up and again after each video.
class VideoAds {
 public:
  explicit VideoAds(SdkSystem& system);

  float readySeconds = 0.5f;
  float videoSeconds = 5;

  void addListener(VideoAdsListener& listener);
  void removeListener(VideoAdsListener& listener);
  bool hasListener(const VideoAdsListener& listener) const;

  bool isInitialized() const { return initialized_; }
  void initialize(std::string gameId, bool testMode);
  const std::string& gameId() const { return gameId_; }
  bool isReady(std::string_view placementId) const;
  void show(std::string placementId);

  bool showing() const { return showing_; }
  // The card's skip button, and the end of its time (the console and tests do these).
  void skip();
  void finishNow();

 private:
  template <class F>
  void tellListeners(F&& f);
  void end(ShowResult result);
  void becomeReadyLater();

  SdkSystem& system_;
  std::vector<VideoAdsListener*> listeners_;
  std::string gameId_;
  std::string placement_;
  bool initialized_ = false, ready_ = false, showing_ = false;
  int showSerial_ = 0;
  Ref<GameObject> card_;
};

}  // namespace engine
