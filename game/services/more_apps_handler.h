#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/net/web_client.h"
#include "engine/routine/routine.h"
#include "engine/sdk/app_list.h"

namespace engine {
class DataFolder;
class GameObject;
}  // namespace engine

namespace services {

// Fills the more-apps page: first the rows built into the scene, then the apps of a descriptor
// downloaded from configFileUrl and cached in the data folder with its icons. A newer
// descriptor is looked for at most once per run, and not on the day one was last accepted.
// Downloads are data only: size-limited, parsed as JSON, names and package ids checked.
class MoreAppsHandler : public engine::Behaviour {
 public:
  struct AppItem {
    std::string AppTitle;
    std::string IconUrl;  // the icon's file name on the image server
    std::string Id;       // store package identifier
    void Print() const;
  };
  struct MoreAppsDescriptor {
    int AppsCount = 0;
    int Version = 0;
    std::vector<AppItem> Items;
    void Print() const;
  };
  using ItemContainer = engine::AppListItem;

  static constexpr const char* KEY_VERSION = "Version";
  static constexpr const char* KEY_APPLIST = "games";
  static constexpr const char* kDescriptorFile = "adsMore.json";
  static constexpr const char* kUpdateDayKey = "UpdateAdsMoreTime";
  static constexpr std::size_t kMaxDownloadBytes = 1024 * 1024;

  bool logOn = true;
  engine::Ref<engine::GameObject> _moreAppsBtn;
  engine::Ref<engine::AppListView> list;
  engine::Ref<engine::BuiltInApps> builtIn;
  std::string configFileUrl;   // from the build settings
  std::string imageServerUrl;  // from the build settings
  std::optional<MoreAppsDescriptor> _currentDesc;
  std::string link;
  engine::WebClient::Options webOptions{5000, 15000, kMaxDownloadBytes};

  static MoreAppsHandler* Instance() { return instance_.get(); }
  // A download or a list update is under way.
  bool busy() const { return running_ > 0; }
  static bool updatesChecked() { return _updatesChecked; }
  static void forgetUpdateCheck() { _updatesChecked = false; }  // a fresh run, for tests

  MoreAppsHandler();
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  void checkForUpdates();
  void loadConfig();
  engine::Routine updateUI(bool forceReplace);
  engine::Routine updateAppShelf(std::string responseJson);
  std::function<void()> getBtnAction(std::string id);

  // Nothing, with the error logged, when the text is not a descriptor.
  static std::optional<MoreAppsDescriptor> parseResponse(std::string_view json);
  static bool isSafeIconName(std::string_view name);
  static bool isPackageName(std::string_view id);

 private:
  engine::Routine downloadDescriptor();
  engine::Routine downloadIcon(AppItem item, std::shared_ptr<bool> result);
  engine::DataFolder& files();
  engine::WebClient& web();
  int today() const;
  void logInfo(const std::string& text) const;
  void showButtonIfRows();
  void removeBuiltIn();

  static inline engine::Ref<MoreAppsHandler> instance_;
  static inline bool _updatesChecked = false;
  std::unique_ptr<engine::WebClient> web_;
  int running_ = 0;
};

}  // namespace services
