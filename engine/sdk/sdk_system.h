#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/sdk/analytics.h"
#include "engine/sdk/game_services.h"
#include "engine/sdk/house_ads.h"
#include "engine/sdk/links.h"
#include "engine/sdk/sdk_config.h"
#include "engine/sdk/video_ads.h"

namespace engine {

// The local stand-ins for the outside services, one set per engine. Like the real ones they
// answer later, never inside the call: answers are posted here and delivered at the start of a
// frame on the main loop, on real (unscaled) time so a paused game still hears them.
class SdkSystem : public System {
 public:
  explicit SdkSystem(Engine& engine);           // build settings + services.json
  SdkSystem(Engine& engine, SdkConfig config);  // exactly this configuration
  ~SdkSystem() override;

  Engine& engine() { return engine_; }
  const SdkConfig& config() const { return config_; }
  SdkConfig& config() { return config_; }

  HouseAds& ads() { return *ads_; }
  VideoAds& videoAds() { return *videoAds_; }
  GameServices& gameServices() { return *gameServices_; }
  Analytics& analytics() { return analytics_; }
  Links& links() { return links_; }

  // Runs `answer` on the main loop once `delaySeconds` of real time have passed (at the
  // earliest on the next frame).
  void post(float delaySeconds, std::function<void()> answer);

  void beginFrame() override;

  // The engine's stand-ins, made if it has none yet.
  static SdkSystem& of(Engine& engine);

 private:
  struct Posted {
    double due;
    std::uint64_t frame;
    std::function<void()> answer;
  };

  Engine& engine_;
  SdkConfig config_;
  std::vector<Posted> posted_;
  std::unique_ptr<HouseAds> ads_;
  std::unique_ptr<VideoAds> videoAds_;
  std::unique_ptr<GameServices> gameServices_;
  Analytics analytics_;
  Links links_;
};

namespace sdk {
SdkSystem& services();  // the current engine's
}  // namespace sdk

}  // namespace engine
