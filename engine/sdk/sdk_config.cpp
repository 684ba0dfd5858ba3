/*
 * Collects the service settings in layers: fromBuild starts from the build's values, then
 * applyFile reads a settings file and passes its text to applyJson, which lays the keys on top.
 * Either the whole text takes effect or none of it. maskedKey describes a key without printing it
 * in full.
 */
#include "engine/sdk/sdk_config.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

// Defaults of the build; cmake/services.cmake passes the configured values.
#ifndef GLIMMERPOP_ADS_BANNER_ID
#define GLIMMERPOP_ADS_BANNER_ID ""
#endif
#ifndef GLIMMERPOP_ADS_INTERSTITIAL_ID
#define GLIMMERPOP_ADS_INTERSTITIAL_ID ""
#endif
#ifndef GLIMMERPOP_VIDEO_ADS_GAME_ID
#define GLIMMERPOP_VIDEO_ADS_GAME_ID ""
#endif
#ifndef GLIMMERPOP_ANALYTICS_IOS_KEY
#define GLIMMERPOP_ANALYTICS_IOS_KEY ""
#endif
#ifndef GLIMMERPOP_ANALYTICS_ANDROID_KEY
#define GLIMMERPOP_ANALYTICS_ANDROID_KEY ""
#endif
#ifndef GLIMMERPOP_MORE_APPS_DESCRIPTOR_URL
#define GLIMMERPOP_MORE_APPS_DESCRIPTOR_URL ""
#endif
#ifndef GLIMMERPOP_MORE_APPS_IMAGE_URL
#define GLIMMERPOP_MORE_APPS_IMAGE_URL ""
#endif

namespace engine {

SdkConfig SdkConfig::fromBuild() {
  // The switches keep their initializers from the struct and so start as true; the seven strings
  // come from the build.
  SdkConfig c;
  c.bannerId = GLIMMERPOP_ADS_BANNER_ID;
  c.interstitialId = GLIMMERPOP_ADS_INTERSTITIAL_ID;
  c.videoAdsGameId = GLIMMERPOP_VIDEO_ADS_GAME_ID;
  c.analyticsIosKey = GLIMMERPOP_ANALYTICS_IOS_KEY;
  c.analyticsAndroidKey = GLIMMERPOP_ANALYTICS_ANDROID_KEY;
  c.moreAppsDescriptorUrl = GLIMMERPOP_MORE_APPS_DESCRIPTOR_URL;
  c.moreAppsImageUrl = GLIMMERPOP_MORE_APPS_IMAGE_URL;
  return c;
}

bool SdkConfig::applyJson(std::string_view text, const std::string& source, std::string& error) {
  // With exceptions turned off, malformed text, an empty one included, gives a discarded value
  // instead of a throw.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = source + ": not a JSON object";
    return false;
  }
  // Edits go to a copy, and the maps below point into it, so an early return leaves this object as
  // it was. With {"ads": false, "bannerId": 5}, ads is switched off in next, then bannerId is
  // refused and the real ads keeps its value.
  SdkConfig next = *this;
  const std::map<std::string, bool*, std::less<>> switches{{"ads", &next.ads},
                                                           {"videoAds", &next.videoAds},
                                                           {"gameServices", &next.gameServices},
                                                           {"analytics", &next.analytics},
                                                           {"share", &next.share},
                                                           {"links", &next.links},
                                                           {"crossPromotion", &next.crossPromotion}};
  const std::map<std::string, std::string*, std::less<>> texts{{"bannerId", &next.bannerId},
                                                               {"interstitialId", &next.interstitialId},
                                                               {"videoAdsGameId", &next.videoAdsGameId},
                                                               {"analyticsIosKey", &next.analyticsIosKey},
                                                               {"analyticsAndroidKey", &next.analyticsAndroidKey},
                                                               {"moreAppsDescriptorUrl", &next.moreAppsDescriptorUrl},
                                                               {"moreAppsImageUrl", &next.moreAppsImageUrl}};
  for (const auto& [key, value] : doc.items()) {
    if (auto s = switches.find(key); s != switches.end()) {
      // The type must match exactly: "true" in quotes, 1 or null is refused, not converted.
      if (!value.is_boolean()) {
        error = source + ": \"" + key + "\" must be true or false";
        return false;
      }
      *s->second = value.get<bool>();
    } else if (auto t = texts.find(key); t != texts.end()) {
      if (!value.is_string()) {
        error = source + ": \"" + key + "\" must be a string";
        return false;
      }
      *t->second = value.get<std::string>();
    } else {
      error = source + ": unknown key \"" + key + "\"";
      return false;
    }
  }
  *this = std::move(next);
  return true;
}

bool SdkConfig::applyFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened counts as missing and changes nothing. One that opens but is
  // empty fails in applyJson, as empty text is no JSON object.
  if (!in) return true;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return applyJson(bytes.str(), file.string(), error);
}

std::string maskedKey(std::string_view key) {
  if (key.empty()) return "(none)";
  // Keys of up to eight characters show just their length, because four of eight would already
  // give half away. "abcdefghij" becomes "(10 characters, ending ghij)", "abcdefgh" becomes "(8
  // characters)".
  const std::size_t shown = key.size() > 8 ? 4 : 0;
  return "(" + std::to_string(key.size()) + " characters" +
         (shown ? ", ending " + std::string(key.substr(key.size() - shown)) : std::string()) + ")";
}

}  // namespace engine
