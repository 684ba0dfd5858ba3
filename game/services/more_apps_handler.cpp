/*
 * Fills a list of other apps from a descriptor, a JSON text with a version and one entry per app.
 * start() shows the built-in rows, then uses the saved descriptor or downloads one. A newer
 * download is parsed, saved and made current before updateUI() fetches icons and rebuilds the
 * rows. The long steps are coroutines that wait for web requests, while update() polls the client.
 * Names and package ids are checked before they reach a file, an address or a link.
 */
#include "game/services/more_apps_handler.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/net/net_system.h"
#include "engine/render/picture.h"
#include "engine/sdk/sdk_system.h"
#include "engine/store/store_system.h"
#include "engine/time/clock.h"
#include "game/core/build_settings.h"

namespace services {

namespace {

constexpr const char* kWebFacility = "WebClient";
constexpr std::size_t kMaxNameLength = 96;

std::string iconFile(const std::string& iconName) { return iconName + ".png"; }
// The numbered naming of icon files, where index 3 gives "MoreAppIcon_3.png"; updateAppShelf()
// uses it to clear leftovers.
std::string oldIconFile(int index) { return "MoreAppIcon_" + std::to_string(index) + ".png"; }

// Counts a running sequence for as long as its frame lives, however it ends.
class Running {
 public:
  explicit Running(int& count) : count_(count) { ++count_; }
  ~Running() { --count_; }
  // A copy would lower the count a second time for a single raise.
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  int& count_;
};

std::string webError(const engine::WebResponse& r) {
  return std::string("AppShelf: ") + kWebFacility + " error: " + r.error;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void MoreAppsHandler::AppItem::Print() const {
  engine::log::info("Title: " + AppTitle + ", icon url: " + IconUrl + ", id: " + Id);
}

void MoreAppsHandler::MoreAppsDescriptor::Print() const {
  engine::log::info("Version: " + std::to_string(Version) + ", AppsCount: " + std::to_string(AppsCount));
}

MoreAppsHandler::MoreAppsHandler() {
  const engine::SdkConfig& config = engine::SdkSystem::of(engine::Engine::current()).config();
  configFileUrl = config.moreAppsDescriptorUrl;
  imageServerUrl = config.moreAppsImageUrl;
}

void MoreAppsHandler::awake() { instance_ = this; }

void MoreAppsHandler::onDestroy() {
  if (instance_.get() == this) instance_ = nullptr;
}

engine::DataFolder& MoreAppsHandler::files() { return engine::NetSystem::of(engine()).files(); }

// A client of our own: its size limit fits a descriptor or an icon, not whatever a server sends.
engine::WebClient& MoreAppsHandler::web() {
  // Made on first use, so changes to webOptions count only before the first request.
  if (!web_) web_ = std::make_unique<engine::WebClient>(webOptions);
  return *web_;
}

void MoreAppsHandler::update() {
  if (web_) web_->poll();
}

int MoreAppsHandler::today() const {
  const engine::DateTime now = engine().clock().now();
  // Day of the year counted from 1: 1 February is 31 days after 1 January, which gives 32.
  return static_cast<int>(engine::daysFromCivil(now.year, now.month, now.day) - engine::daysFromCivil(now.year, 1, 1)) +
         1;
}

void MoreAppsHandler::logInfo(const std::string& text) const {
  if (logOn) engine::log::info(text);
}

void MoreAppsHandler::showButtonIfRows() {
  if (engine::GameObject* button = _moreAppsBtn.get(); button != nullptr && list && list->itemCount() > 0)
    button->setActive(true);
}

// Empties the table the built-in rows came from. start() has already turned its entries into rows,
// so the rows do not depend on it any more.
void MoreAppsHandler::removeBuiltIn() {
  if (engine::BuiltInApps* b = builtIn.get()) {
    b->androidEntries.clear();
    b->setEnabled(false);
  }
}

void MoreAppsHandler::start() {
  // Registered first, because the delayed invoke() below finds the method by this name.
  on("removeBuiltIn", [this] { removeBuiltIn(); });
  if (engine::GameObject* button = _moreAppsBtn.get()) button->setActive(false);
  if (engine::BuiltInApps* b = builtIn.get()) {
    if (list)
      for (const auto& entry : b->androidEntries) list->addItem({entry.icon, entry.name, getBtnAction(entry.id)});
    showButtonIfRows();
    invoke("removeBuiltIn", 0.1f);
  }
  if (files().exists(kDescriptorFile)) {
    // Has to come before updateUI(), which works from _currentDesc and stops with an error when it
    // is empty.
    loadConfig();
    startRoutine(updateUI(false));
  } else {
    checkForUpdates();
  }
  if (std::optional<std::filesystem::path> path = files().pathOf(kDescriptorFile))
    logInfo("AppShelf: data path: " + path->string());
}

void MoreAppsHandler::checkForUpdates() {
  // Set even when there is no address to ask. It also stops updateUI() from starting another check
  // after the download, which would otherwise go round in a circle.
  _updatesChecked = true;
  if (configFileUrl.empty()) {
    logInfo("AppShelf: no descriptor address set, nothing to download");
    return;
  }
  startRoutine(downloadDescriptor());
}

engine::Routine MoreAppsHandler::downloadDescriptor() {
  // The count can reach 2 within one chain, since updateUI() at its end adds its own while this
  // frame is still waiting.
  const Running running(running_);
  const auto request = web().getText(configFileUrl);
  // The wait looks at the request through a plain pointer: the frame keeps it alive.
  const engine::WebRequest* pending = request.get();
  co_await engine::WaitUntil([pending] { return pending->isDone(); });
  const engine::WebResponse& r = request->response();
  if (!r.ok()) {
    engine::log::error(webError(r));
    co_return;
  }
  logInfo("AppShelf: Descriptor downloaded");
  co_await updateAppShelf(r.text);
}

void MoreAppsHandler::loadConfig() {
  std::optional<std::string> text = files().read(kDescriptorFile);
  // An unreadable or malformed file leaves this empty, and a later valid download then replaces it
  // whatever its version.
  _currentDesc = text ? parseResponse(*text) : std::nullopt;
}

// All or nothing: a single bad entry rejects the whole descriptor. Each failure is thrown, caught
// below, logged and returned as an empty optional, so callers have one case to test.
std::optional<MoreAppsHandler::MoreAppsDescriptor> MoreAppsHandler::parseResponse(std::string_view json) {
  try {
    // The saved file passes through here too, so the limit holds for it as well as for downloads.
    if (json.size() > kMaxDownloadBytes) throw std::runtime_error("descriptor larger than the size limit");
    const nlohmann::json doc = nlohmann::json::parse(json);
    if (!doc.is_object()) throw std::runtime_error("the descriptor is not a JSON object");
    MoreAppsDescriptor desc;
    if (const auto v = doc.find(KEY_VERSION); v != doc.end()) {
      // Rejects values such as 1.5 or "2"; a missing version is allowed and keeps the field's
      // default.
      if (!v->is_number_integer()) throw std::runtime_error("\"Version\" is not a whole number");
      desc.Version = v->get<int>();
    }
    const auto games = doc.find(KEY_APPLIST);
    if (games == doc.end() || !games->is_array()) throw std::runtime_error("no \"games\" array");
    desc.AppsCount = static_cast<int>(games->size());
    int index = 0;
    for (const nlohmann::json& node : *games) {
      // Reads one required text of an entry. The error names the entry by its position, counted
      // from 0, and the key.
      const auto text = [&](const char* key) {
        const auto f = node.is_object() ? node.find(key) : node.end();
        if (!node.is_object() || f == node.end() || !f->is_string())
          throw std::runtime_error("games[" + std::to_string(index) + "]: \"" + key + "\" is not a text");
        return f->get<std::string>();
      };
      desc.Items.push_back({text("name"), text("icon"), text("pkg")});
      ++index;
    }
    return desc;
  } catch (const std::exception& e) {
    engine::log::error(std::string("AppShelf: Json parse error") + e.what());
    return std::nullopt;
  }
}

// The text is taken by value so that it lives in the coroutine's frame across the waits.
engine::Routine MoreAppsHandler::updateAppShelf(std::string responseJson) {
  std::optional<MoreAppsDescriptor> parsed = parseResponse(responseJson);
  if (!parsed) {
    engine::log::error("AppShelf: Error parsing downloaded descriptor file");
    co_return;
  }
  bool forceReplace = false;
  if (files().exists(kDescriptorFile)) {
    // With version 4 saved, a download of 4 or 3 is dropped and 5 goes on.
    if (_currentDesc && parsed->Version <= _currentDesc->Version) {
      logInfo("AppShelf: Downloaded version is not new.");
      co_return;
    }
    const int oldCount = _currentDesc ? _currentDesc->AppsCount : 0;
    // When the list shrinks from 5 apps to 3, the files numbered 3 and 4 are removed. A list that
    // grew or kept its size removes nothing.
    for (int i = parsed->AppsCount; i < oldCount; ++i)
      if (files().exists(oldIconFile(i))) files().remove(oldIconFile(i));
    // A new version may bring a new picture under an old name, so icons on disk are fetched again.
    forceReplace = true;
  } else {
    logInfo("AppShelf: First time file load");
  }
  // Written before the day and _currentDesc change, so a failed write leaves the earlier
  // descriptor in use.
  if (!files().write(kDescriptorFile, responseJson)) co_return;  // the write logged why
  engine::StoreSystem::of(engine()).settings().setInt(kUpdateDayKey, today());
  _currentDesc = std::move(parsed);
  co_await updateUI(forceReplace);
}

// A routine hands back no value, so success goes through the shared flag, which stays false on
// each early return. The item is a copy held by the frame during the wait.
engine::Routine MoreAppsHandler::downloadIcon(AppItem item, std::shared_ptr<bool> result) {
  *result = false;
  if (imageServerUrl.empty()) {
    engine::log::error("AppShelf: no image server address set");
    co_return;
  }
  const auto request = web().getPicture(imageServerUrl + "/image/" + item.IconUrl);
  const engine::WebRequest* pending = request.get();
  co_await engine::WaitUntil([pending] { return pending->isDone(); });
  const engine::WebResponse& r = request->response();
  // A response can be fine as a transfer and still hold no picture.
  if (!r.ok() || !r.picture) {
    engine::log::error(webError(r));
    co_return;
  }
  *result = files().writeJpeg(iconFile(item.IconUrl), *r.picture);
}

engine::Routine MoreAppsHandler::updateUI(bool forceReplace) {
  Running running(running_);
  if (!_currentDesc) {
    engine::log::error("AppShelf: desciptor is NULL");
    co_return;
  }
  bool cleared = false;
  // A copy, because the loop pauses for downloads and another routine may replace _currentDesc
  // meanwhile.
  const std::vector<AppItem> items = _currentDesc->Items;
  for (const AppItem& item : items) {
    // The name becomes both a file name and part of an address, so it is checked before either
    // use. A refused item is skipped and the others go on.
    if (!isSafeIconName(item.IconUrl)) {
      engine::log::error("AppShelf: refused icon name \"" + item.IconUrl + "\" of " + item.AppTitle);
      continue;
    }
    if (!isPackageName(item.Id)) {
      engine::log::error("AppShelf: refused package id \"" + item.Id + "\" of " + item.AppTitle);
      continue;
    }
    // Without force, an icon already on disk is used as it is and needs no network.
    if (forceReplace || !files().exists(iconFile(item.IconUrl))) {
      auto fetched = std::make_shared<bool>(false);
      co_await downloadIcon(item, fetched);
      if (!*fetched) {
        engine::log::error("AppShelf: Failded to load image");
        continue;
      }
    }
    if (!list) continue;
    if (!cleared) {
      list->clearList();  // the built-in rows stay when no item can be shown
      cleared = true;
    }
    // Stays empty if the file cannot be read as a picture; the row is still added with its title
    // and action.
    engine::Sprite icon;
    if (std::optional<std::filesystem::path> path = files().pathOf(iconFile(item.IconUrl))) {
      std::string error;
      if (auto picture = engine::Picture::fromFile(*path, iconFile(item.IconUrl), error))
        icon = engine::Sprite(std::move(picture));
      else engine::log::warning("AppShelf: " + error);
    }
    list->addItem({icon, item.AppTitle, getBtnAction(item.Id)});
  }
  showButtonIfRows();
  // Reached with force only after a download, and with _updatesChecked once a check has begun;
  // neither needs another.
  if (forceReplace || _updatesChecked) co_return;
  const int day = today();
  // A descriptor saved on day 40 leads to a check on day 41, but not again on day 40.
  if (engine::StoreSystem::of(engine()).settings().getInt(kUpdateDayKey, day) < day) checkForUpdates();
  else _updatesChecked = true;
}

std::function<void()> MoreAppsHandler::getBtnAction(std::string id) {
  // A row can outlive the handler, so the action holds a Ref and does nothing once the handler is
  // gone.
  engine::Ref<MoreAppsHandler> self = this;
  return [self, id = std::move(id)] {
    MoreAppsHandler* handler = self.get();
    if (handler == nullptr) return;
    handler->link = "market://details?id=" + id;
    // Built-in rows do not pass through the check in updateUI(), so the id is tested again just
    // before it goes into an address.
    if (!isPackageName(id)) {
      engine::log::error("AppShelf: refused package id \"" + id + "\"");
      return;
    }
    // The desktop has no store app: the store's web page of the same package opens instead.
    engine::SdkSystem::of(handler->engine())
        .links()
        .open(std::string("https://") + GLIMMERPOP_STORE_HOST + "/store/apps/details?id=" + id);
  };
}

bool MoreAppsHandler::isSafeIconName(std::string_view name) {
  // "puppy_2.icon" passes, while ".icon", "a/b" and "a..b" fail. With no slash and no leading dot,
  // the name cannot point to another folder.
  if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
  for (char c : name)
    if (!isLetter(c) && !isDigit(c) && c != '.' && c != '_' && c != '-') return false;
  return name.find("..") == std::string_view::npos;
}

// Store package names: two or more dot-separated parts, each a letter then letters, digits or _.
bool MoreAppsHandler::isPackageName(std::string_view id) {
  if (id.empty() || id.size() > kMaxNameLength) return false;
  int parts = 0;
  std::size_t start = 0;
  // For "com.game_1" the first part ends at 3 and the next starts at 4; the second ends at the
  // size, 10, and start becomes 11, which ends the loop with 2 parts. The <= lets "com." run once
  // more on an empty part, which is refused.
  while (start <= id.size()) {
    const std::size_t dot = std::min(id.find('.', start), id.size());
    const std::string_view part = id.substr(start, dot - start);
    if (part.empty() || !isLetter(part.front())) return false;
    for (char c : part)
      if (!isLetter(c) && !isDigit(c) && c != '_') return false;
    ++parts;
    start = dot + 1;
  }
  return parts >= 2;
}

}  // namespace services
