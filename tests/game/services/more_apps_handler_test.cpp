/*
 * Starts the more-apps page against a local HTTP server and a data folder on disk, then checks the
 * rows it lists, the files it keeps and the requests it makes. A run builds a new engine on a
 * given folder and date, so the cache and stored day left by one run are what the next one finds.
 * The record that updates were checked lies outside the engine and must be cleared to imitate a
 * new launch. Page tests construct a run, let it settle and only then look at results. The last
 * two tests call the parser and name checks directly, with no engine.
 */
#include "game/services/more_apps_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/net/net_system.h"
#include "engine/sdk/sdk_system.h"
#include "engine/store/store_system.h"
#include "tests/engine/net/local_http_server.h"
#include "tests/engine/store/temp_folder.h"

namespace services {
namespace {

using engine::testing::LocalHttpServer;
using Reply = LocalHttpServer::Reply;

// 2024 is a leap year, so this is 31 + 29 + 14 = 74, and the next date is 75. These are the values
// the tests expect in the settings.
constexpr engine::DateTime kMarch14 = {.year = 2024, .month = 3, .day = 14, .hour = 10};  // day 74
constexpr engine::DateTime kMarch15 = {.year = 2024, .month = 3, .day = 15, .hour = 10};

// Binary mode keeps the image bytes unchanged. If the file can't be opened, the result is an empty
// string and not an error.
std::string iconPng() {
  std::ifstream in(std::string(GLIMMERPOP_TEST_DATA) + "/services/assets/images/Prefabs/BG1.png", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Two games with different icons make a full first download three requests: the descriptor and two
// images. Version 4 has one game and an icon that version 3 lacks, so its download is two.
const std::string kVersion3 =
    R"({"Version":3,"games":[{"name":"Sparkle","pkg":"org.glimmerpop.sparkle","icon":"a.png"},)"
    R"({"name":"Fizz","pkg":"org.glimmerpop.fizz","icon":"b.png"}]})";
const std::string kVersion4 = R"({"Version":4,"games":[{"name":"Drift","pkg":"org.glimmerpop.drift","icon":"c.png"}]})";

// One start of the page in a run of the game, on a data folder that outlives the run.
class PageRun {
 public:
  // With freshProcess false the earlier run's update check still counts, as when the page opens
  // again within one launch. The clock is set before the page exists, and the handler's fields are
  // filled before the first frame.
  PageRun(const std::filesystem::path& folder, engine::DateTime day, const std::string& descriptorUrl,
          const std::string& imageUrl, bool freshProcess = true)
      : engine(engine::Engine::Options{.dataDir = folder.string()}) {
    engine.setClock(std::make_unique<engine::FakeClock>(day));
    if (freshProcess) MoreAppsHandler::forgetUpdateCheck();
    engine::Scene& scene = engine.scenes().active();
    button = scene.createObject("ButtonMoreApps").ref();
    engine::GameObject& page = scene.createObject("MoreApps");
    list = &page.addBehaviour<engine::AppListView>();
    auto& builtIn = page.addBehaviour<engine::BuiltInApps>();
    builtIn.androidEntries.push_back({engine::Sprite(), "Glimmerpop Classic", "org.glimmerpop.classic"});
    handler = &page.addBehaviour<MoreAppsHandler>();
    handler->list = list;
    handler->builtIn = &builtIn;
    handler->_moreAppsBtn = button;
    handler->configFileUrl = descriptorUrl;
    handler->imageServerUrl = imageUrl;
    // Short enough that a server that never answers is given up on well within the five seconds
    // settle() allows.
    handler->webOptions.timeoutMs = 400;
  }

  // Frames until no download is left (or a few seconds of wall time).
  void settle() {
    // The deadline uses wall time because downloads take real time whatever the fake clock says.
    // Twenty idle frames in a row are required, so a short gap, such as between the descriptor and
    // its icons, doesn't end the wait early.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int quiet = 0;
    while (std::chrono::steady_clock::now() < until && quiet < 20) {
      engine.frame(0.05f);
      quiet = busy() ? 0 : quiet + 1;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  bool busy() { return handler->gameObject().isDestroyed() ? false : handler->busy(); }
  engine::DataFolder& files() { return engine::NetSystem::of(engine).files(); }
  // Days of the year start at 1, so -1 can only mean that no day was stored.
  int storedDay() { return engine::StoreSystem::of(engine).settings().getInt("UpdateAdsMoreTime", -1); }

  engine::Engine engine;
  engine::Ref<engine::GameObject> button;
  engine::AppListView* list = nullptr;
  MoreAppsHandler* handler = nullptr;
};

// The settings database and files sharing its name as a prefix are left out, so only what the page
// wrote is listed. Directory order is unspecified, hence the sort.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("settings.db", 0) != 0) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

class MoreAppsTest : public ::testing::Test {
 protected:
  // Without this, the next test in the same process could find the check already done.
  void TearDown() override { MoreAppsHandler::forgetUpdateCheck(); }
  std::map<std::string, Reply> routes(const std::string& descriptor) {
    std::map<std::string, Reply> r;
    r["/adsMore.json"].body = descriptor;
    for (const char* icon : {"/image/a.png", "/image/b.png", "/image/c.png"}) r[icon].body = iconPng();
    return r;
  }
  engine::testing::TempFolder folder;
};

TEST_F(MoreAppsTest, FirstStartWithoutNetworkShowsTheBuiltInRowsAndWritesNothing) {
  // Nothing listens on this port, so the descriptor request fails and no icon is ever asked for.
  // That is why exactly one error is expected.
  const std::string dead = "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort());
  engine::LogCapture log;
  PageRun page(folder.path(), kMarch14, dead + "/adsMore.json", dead);
  page.settle();
  EXPECT_EQ(page.list->titles(), std::vector<std::string>{"Glimmerpop Classic"});
  EXPECT_TRUE(page.button->activeSelf());
  ASSERT_EQ(log.count(engine::LogLevel::error), 1u);
  EXPECT_EQ(log.lines(engine::LogLevel::error)[0].rfind("AppShelf: WebClient error: ", 0), 0u);
  EXPECT_TRUE(filesIn(folder.path()).empty());
}

TEST_F(MoreAppsTest, DescriptorIsCachedOncePerDayAndReplacedOnlyByANewerVersion) {
  LocalHttpServer server(routes(kVersion3));
  {
    PageRun page(folder.path(), kMarch14, server.url("/adsMore.json"), server.url(""));
    page.settle();
    EXPECT_EQ(page.list->titles(), (std::vector<std::string>{"Sparkle", "Fizz"}));  // built-in row cleared
    EXPECT_EQ(page.files().read("adsMore.json"), kVersion3);
    // The cache adds ".png" to the icon name as given, so "a.png" becomes "a.png.png".
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"a.png.png", "adsMore.json", "b.png.png"}));
    EXPECT_EQ(page.storedDay(), 74);
    EXPECT_EQ(server.requestsServed(), 3);

    engine::LogCapture log;  // a second start-up in the same run checks nothing, whatever the date
    PageRun again(folder.path(), kMarch15, server.url("/adsMore.json"), server.url(""), false);
    again.settle();
    EXPECT_EQ(server.requestsServed(), 3);
  }
  {
    // The server's count runs on through the whole test. This is a new launch, but the stored day
    // 74 is also today, so the count stays at 3.
    PageRun sameDay(folder.path(), kMarch14, server.url("/adsMore.json"), server.url(""));
    sameDay.settle();
    EXPECT_EQ(server.requestsServed(), 3);  // all from the cache
    EXPECT_EQ(sameDay.list->titles(), (std::vector<std::string>{"Sparkle", "Fizz"}));
    EXPECT_TRUE(MoreAppsHandler::updatesChecked());
  }
  {
    engine::LogCapture log;
    PageRun nextDay(folder.path(), kMarch15, server.url("/adsMore.json"), server.url(""));
    nextDay.settle();
    // Only the descriptor is fetched, 3 + 1 = 4: its version 3 doesn't exceed the cached 3, so the
    // icons aren't fetched again. The stored day stays 74 because it moves when a newer descriptor
    // is accepted, not at each check.
    EXPECT_EQ(server.requestsServed(), 4);
    EXPECT_TRUE(log.contains("AppShelf: Downloaded version is not new."));
    EXPECT_EQ(nextDay.storedDay(), 74);
    EXPECT_EQ(nextDay.files().read("adsMore.json"), kVersion3);
  }
}

TEST_F(MoreAppsTest, NewerVersionWithFewerAppsDropsOldIconsAndFetchesEveryIconAgain) {
  {
    LocalHttpServer server(routes(kVersion3));
    PageRun page(folder.path(), kMarch14, server.url("/adsMore.json"), server.url(""));
    page.settle();
  }
  // A new server starts its count at zero, so the 2 expected below is the descriptor plus c.png.
  LocalHttpServer server(routes(kVersion4));
  PageRun page(folder.path(), kMarch15, server.url("/adsMore.json"), server.url(""));
  // Planted before the first frame, so the file is already there when the newer version is
  // accepted.
  ASSERT_TRUE(page.files().write("MoreAppIcon_1.png", "old"));
  page.settle();
  EXPECT_EQ(page.list->titles(), std::vector<std::string>{"Drift"});
  EXPECT_FALSE(page.files().exists("MoreAppIcon_1.png"));
  EXPECT_TRUE(page.files().exists("c.png.png"));
  EXPECT_TRUE(page.files().exists("a.png.png"));  // icons under their own names stay
  EXPECT_EQ(page.files().read("adsMore.json"), kVersion4);
  EXPECT_EQ(page.storedDay(), 75);
  EXPECT_EQ(server.requestsServed(), 2);

  // The handler keeps the market link, while the link service reports the web address it was
  // turned into.
  page.list->pressRow(0);
  EXPECT_EQ(page.handler->link, "market://details?id=org.glimmerpop.drift");
  EXPECT_EQ(engine::SdkSystem::of(page.engine).links().lastOpened(),
            "https://play.google.com/store/apps/details?id=org.glimmerpop.drift");
}

TEST_F(MoreAppsTest, HostileDescriptorsAreRefusedAndTheGameGoesOn) {
  // The first entry has a bad icon name and the second a bad package name. Only "Fizz" is listed,
  // so bad entries are dropped one by one and the rest of the descriptor still counts.
  const std::string escaping =
      R"({"Version":5,"games":[{"name":"Evil","pkg":"org.evil.app","icon":"../../outside"},)"
      R"({"name":"Shell","pkg":"x;rm -rf","icon":"b.png"},{"name":"Fizz","pkg":"org.glimmerpop.fizz","icon":"b.png"}]})";
  struct Case {
    const char* what;
    Reply reply;
    std::vector<std::string> titles;
  };
  const auto answer = [](std::string body) {
    Reply r;
    r.body = std::move(body);
    return r;
  };
  const std::vector<std::string> builtInOnly{"Glimmerpop Classic"};
  std::vector<Case> cases;
  cases.push_back({"icon name leaving the folder", answer(escaping), {"Fizz"}});
  // 50 shifted left by 20 bits is 52,428,800 bytes.
  cases.push_back({"descriptor of 50 MB", answer(std::string(50u << 20, ' ')), builtInOnly});
  cases.push_back({"server that never answers", Reply::stalling(), builtInOnly});
  cases.push_back({"not a descriptor", answer(R"({"Version":1,"games":{}})"), builtInOnly});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A folder for each case keeps a descriptor cached by one from supplying rows to the next.
    engine::testing::TempFolder data;
    std::map<std::string, Reply> served{{"/adsMore.json", c.reply}};
    served["/image/b.png"].body = iconPng();
    LocalHttpServer server(std::move(served));
    engine::LogCapture log;
    PageRun page(data.path(), kMarch14, server.url("/adsMore.json"), server.url(""));
    page.settle();
    page.engine.frame(0.05f);  // still running
    EXPECT_EQ(page.list->titles(), c.titles);
    EXPECT_GE(log.count(engine::LogLevel::error), 1u);
    EXPECT_FALSE(std::filesystem::exists(data.path().parent_path() / "outside.png"));
    // A descriptor refused as a whole must leave no file, or a later start could read it from the
    // cache.
    if (c.titles == builtInOnly) {
      EXPECT_TRUE(filesIn(data.path()).empty());
    }
  }
}

TEST(MoreAppsParse, ReportsWhatIsWrongWithADescriptor) {
  // Messages are compared as prefixes, since the JSON library may add its own detail. The reason
  // follows "error" with no separator. The last text also lacks "Version", yet the missing "pkg"
  // is what gets reported.
  const std::vector<std::pair<std::string, std::string>> bad{
      {"not json", "AppShelf: Json parse error"},
      {R"([1,2])", "AppShelf: Json parse errorthe descriptor is not a JSON object"},
      {R"({"Version":2})", "AppShelf: Json parse errorno \"games\" array"},
      {R"({"Version":"2","games":[]})", "AppShelf: Json parse error\"Version\" is not a whole number"},
      {R"({"games":[{"name":"A","icon":"a.png"}]})", "AppShelf: Json parse errorgames[0]: \"pkg\" is not a text"},
  };
  for (const auto& [text, message] : bad) {
    engine::LogCapture log;
    EXPECT_FALSE(MoreAppsHandler::parseResponse(text)) << text;
    ASSERT_EQ(log.count(engine::LogLevel::error), 1u) << text;
    EXPECT_EQ(log.lines()[0].rfind(message, 0), 0u) << log.lines()[0];
  }
  const auto good = MoreAppsHandler::parseResponse(kVersion3);
  ASSERT_TRUE(good);
  EXPECT_EQ(good->Version, 3);
  EXPECT_EQ(good->AppsCount, 2);
  EXPECT_EQ(good->Items[1].Id, "org.glimmerpop.fizz");
  EXPECT_EQ(good->Items[1].IconUrl, "b.png");
}

TEST(MoreAppsNames, OnlyPlainIconNamesAndStorePackageNamesPass) {
  // An icon name ends up in both a URL and a file name, so separators, "..", "%" and "?" are
  // refused. An extension isn't required.
  for (const char* name : {"a.png", "icon-2_b.jpg", "A"}) EXPECT_TRUE(MoreAppsHandler::isSafeIconName(name)) << name;
  for (const char* name : {"", "../a", "a/b", "a\\b", ".hidden", "a..b", "a b", "a%2f", "a?x=1"})
    EXPECT_FALSE(MoreAppsHandler::isSafeIconName(name)) << name;
  // A package name needs at least two parts joined by dots, none empty: "single" and "org..x"
  // fail. "org.2x" fails because a part can't start with a digit, and "&" would add a parameter to
  // the store link.
  for (const char* id : {"org.glimmerpop.fizz", "com.Example_2.app"})
    EXPECT_TRUE(MoreAppsHandler::isPackageName(id)) << id;
  for (const char* id : {"", "single", "org..x", ".org.x", "org.x.", "org.2x", "org.x&y=1", "org.x/../y"})
    EXPECT_FALSE(MoreAppsHandler::isPackageName(id)) << id;
}

}  // namespace
}  // namespace services
