#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// What the outside services are given and which of them run. Identifiers and addresses come
// from the build (cmake -DGLIMMERPOP_ADS_BANNER_ID=... and the rest, see cmake/services.cmake),
// empty unless set; a run may override any of them with services.json in its data folder.
// An empty more-apps address means no download: the page shows its built-in rows only.
// Headless runs start with the adverts off.
struct SdkConfig {
  bool ads = true;             // house banners and full-screen cards
  bool videoAds = true;        // house video cards in their zones
  bool gameServices = true;    // the local account, achievements and leaderboards
  bool analytics = true;       // analytics lines in the log
  bool share = true;           // share texts to the clipboard
  bool links = true;           // open web links in the browser
  bool crossPromotion = true;  // the one-app promotion window

  std::string bannerId;
  std::string interstitialId;
  std::string videoAdsGameId;
  std::string analyticsIosKey;
  std::string analyticsAndroidKey;
  std::string moreAppsDescriptorUrl;
  std::string moreAppsImageUrl;

  static constexpr const char* kFileName = "services.json";

  static SdkConfig fromBuild();
  // Applies the keys of a JSON object over this one. Unknown keys and values of the wrong type
  // are refused: false with `error` naming the file and the key; nothing is applied then.
  bool applyJson(std::string_view text, const std::string& source, std::string& error);
  // The same for a file; a missing file is no error.
  bool applyFile(const std::filesystem::path& file, std::string& error);
};

// A key for the log: only its length and last four characters, never the whole of it.
std::string maskedKey(std::string_view key);

}  // namespace engine
