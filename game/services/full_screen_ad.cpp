/*
 * Puts a loaded full-screen ad in front of a step, or runs the step at once when no ad can show.
 * The return value tells the two cases apart.
 */
#include "game/services/full_screen_ad.h"

#include <memory>

#include "game/core/commondata.h"
#include "game/services/mobile_ads_manager.h"

namespace services {

bool showFullScreenAdThen(const void* owner, const std::string& name, std::function<void()> then, bool allowed) {
  MobileAdsManager* ads = MobileAdsManager::Instance();
  if (ads == nullptr || !allowed || !ads->IsInterstitialReady() || core::Commondata.isAdsShowed) {
    if (then) then();
    return false;
  }
  auto continuation = std::make_shared<std::function<void()>>(std::move(then));
  ads->InterstitialClosed += {owner, name, [owner, name, continuation] {
                                // Taken off before the step runs, so a step that registers the
                                // same owner and name again keeps its new handler.
                                if (MobileAdsManager* m = MobileAdsManager::Instance())
                                  m->InterstitialClosed -= {owner, name, {}};
                                if (*continuation) (*continuation)();
                              }};
  ads->ShowInterstitial();
  return true;
}

}  // namespace services
