/*
 * Runs the progress manager against a real settings file in a temporary folder and a clock moved
 * by hand, checking that coins, lives, levels and boosters are stored, mirrored in Commondata,
 * bounded and repaired. A test drives the manager, then reads back through it or straight through
 * the settings store, and replaces the run to imitate a restart on the same file. Lives come back
 * through getSurplusTime, which is the tick that hands out refills. The last tests kill a forked
 * child in mid write or fail the commit, to show that grouped writes reach the file together or
 * not at all.
 */
#include "game/progress/game_data_manager.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/store/store_system.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/progress/heart_stamp.h"
#include "game/progress/save_notice.h"
#include "tests/engine/store/temp_folder.h"

namespace progress {
namespace {

using core::Commondata;
using core::G;

// Stamps have the form month-seconds, where the seconds are the day of the month times 86400 plus
// the time of day. This moment gives 777600 + 82800 + 3000, so 5-863400.
constexpr engine::DateTime kMay9 = {.year = 2024, .month = 5, .day = 9, .hour = 23, .minute = 50};
// The stamp kMay9 makes: day 9 at 23:50.
const std::string kMay9Stamp = "5-" + std::to_string(9 * 86400 + 23 * 3600 + 50 * 60);

// One run of the game on a saved-settings file in a temporary data folder, with a fake clock.
class GameRun {
 public:
  explicit GameRun(const std::filesystem::path& folder) : engine(engine::Engine::Options{.dataDir = folder.string()}) {
    auto fake = std::make_unique<engine::FakeClock>(kMay9);
    // The raw pointer is taken before the move, since the engine owns the clock from then on; it
    // is usable only while this engine lives.
    clock = fake.get();
    engine.setClock(std::move(fake));
    data = GameDataManager::Instance();
  }
  engine::SettingsStore& store() { return engine::StoreSystem::of(engine).settings(); }

  engine::Engine engine;
  engine::FakeClock* clock = nullptr;
  GameDataManager* data = nullptr;
};

class GameDataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { core::resetCommondata(); }
  void TearDown() override { core::resetCommondata(); }

  engine::testing::TempFolder folder;
  std::unique_ptr<GameRun> run = std::make_unique<GameRun>(folder.path());
  // Both references are bound once, to the first run. A test that replaces run has to take the
  // manager and the store from the new one.
  GameDataManager& data = *run->data;
  engine::SettingsStore& store = run->store();

  void setLives(int lives, const std::string& stamp) {
    store.setInt(G.count_heart_number, lives);
    store.setString(G.heart_time, stamp);
  }
};

TEST_F(GameDataManagerTest, FirstLaunchSeesTheDefaults) {
  engine::LogCapture log;
  EXPECT_EQ(data.getHeartNumber(), 5);
  EXPECT_EQ(data.getCoinCountNumber(), 0);
  EXPECT_EQ(data.getLevelNumber(), 0);
  EXPECT_EQ(data.getLevelStar(1), 0);
  EXPECT_EQ(data.getRewardTime(), 1);
  EXPECT_EQ(data.getNumClourBull(), 0);
  EXPECT_EQ(data.getNumCleanBull(), 0);
  EXPECT_EQ(data.getShootNumber(), 0);
  EXPECT_EQ(data.GetRateLevel(), 0);
  EXPECT_EQ(data.getHeartTime(), "0");
  // With full lives an unset stamp of 0 is accepted in silence; with lives missing the same text
  // counts as unreadable.
  EXPECT_EQ(data.getSurplusTime(), 0);
  EXPECT_EQ(data.getHeartNumber(), 5);
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(GameDataManagerTest, EverySavedKeySurvivesReopening) {
  data.setCoinCountNumber(120);
  data.AddCoinNumber(-20);
  data.AddHeartNumber(-1);  // 4 lives, stamp now
  data.setLevelStar(17, 2);
  data.setLevelNumber(16);
  data.setNativeNumClourBull(4);
  data.setNativeNumCleanBull(6);
  data.setRainbowNumber();
  data.setCleanNumber();
  data.setCleanNumber();
  data.setExchangeNumber();
  data.setShootNumber();
  data.setBatterNumber();
  data.setRewardTime();
  data.SetRateLevel(30);

  run.reset();  // the old run ends first: a fresh start
  run = std::make_unique<GameRun>(folder.path());
  GameDataManager& again = *run->data;
  engine::SettingsStore& reopened = run->store();
  // The literal names pin the keys used in saved files, so changing a constant in G fails here
  // instead of silently losing progress. The numbers follow from the calls above: 120 - 20 coins,
  // 5 - 1 lives, and a reward counter that starts at 1.
  const std::vector<std::pair<std::string, int>> keys = {{"Zodaza_count_coin_number", 100},
                                                         {"Zodaza_count_heart_number", 4},
                                                         {"Zodaza_level_star17", 2},
                                                         {"Zodaza_level_name", 16},
                                                         {"Zodaza_clour_num", 4},
                                                         {"Zodaza_clean_num", 6},
                                                         {"TaskRainNumber", 1},
                                                         {"TaskCleanNumber", 2},
                                                         {"TaskExchangeNumber", 1},
                                                         {"TaskShootNumber", 1},
                                                         {"TaskBatterNumber", 1},
                                                         {"reward_number", 2},
                                                         {"RateLevel", 30}};
  for (const auto& [key, value] : keys) EXPECT_EQ(reopened.getInt(key, -1), value) << key;
  EXPECT_EQ(reopened.getString("Zodaza_heart_time"), kMay9Stamp);

  EXPECT_EQ(again.getCoinCountNumber(), 100);
  EXPECT_EQ(again.getHeartNumber(), 4);
  EXPECT_EQ(again.getHeartTime(), kMay9Stamp);
  EXPECT_EQ(again.getLevelStar(17), 2);
  EXPECT_EQ(again.getLevelNumber(), 16);
  EXPECT_EQ(again.getNumClourBull(), 4);
  EXPECT_EQ(again.getNumCleanBull(), 6);
  EXPECT_EQ(again.getRainbowNumber(), 1);
  EXPECT_EQ(again.getCleanNumber(), 2);
  EXPECT_EQ(again.getExchangeNumber(), 1);
  EXPECT_EQ(again.getShootNumber(), 1);
  EXPECT_EQ(again.getBatterNumber(), 1);
  EXPECT_EQ(again.getRewardTime(), 2);
  EXPECT_EQ(again.GetRateLevel(), 30);
}

TEST_F(GameDataManagerTest, CoinsLivesAndBoostersAreMirrored) {
  store.setInt(G.count_coin_number, 55);
  store.setInt(G.bull_clour_num, 0);
  EXPECT_EQ(data.getCoinCountNumber(), 55);
  EXPECT_EQ(Commondata.current_coin_number, 55);
  data.AddCoinNumber(5);
  EXPECT_EQ(Commondata.current_coin_number, 60);

  // The mirror starts at 3; a purchase still counts from what is owned, not from the mirror.
  ASSERT_EQ(Commondata.current_clourbull_num, 3);
  // Counting from the mirror would give 3 + 1 = 4; from the stored 0 it gives 1. The second
  // argument is added to the coins, taking them from 60 down to 50.
  data.setNumClourBull(1, -G.price_props);
  EXPECT_EQ(Commondata.current_clourbull_num, 1);
  EXPECT_EQ(data.getNumClourBull(), 1);
  EXPECT_EQ(Commondata.current_coin_number, 50);
  EXPECT_EQ(data.getCoinCountNumber(), 50);
  data.setNumCleanBull(2, 0);
  EXPECT_EQ(Commondata.current_cleanbull_num, 2);
  data.setNativeNumCleanBull(9);
  EXPECT_EQ(Commondata.current_cleanbull_num, 9);
  EXPECT_EQ(data.getNumCleanBull(), 9);

  data.AddHeartNumber(-1);
  EXPECT_EQ(Commondata.current_heart_num, 4);
  data.setHeartNumber(2);
  EXPECT_EQ(Commondata.current_heart_num, 2);
}

TEST_F(GameDataManagerTest, AddHeartNumberNeverLeavesZeroToFive) {
  struct Case {
    int lives, num, expected;
    bool restamped;
  };
  // A sum outside 0 to 5 is refused whole, not cut to the limit: 4 + 5 leaves 4, and 2 +
  // 2147483647, which does not fit an int, leaves 2. The stamp moves only when lives were full
  // before the call, even if the count stays, as with 5 + 1.
  const Case cases[] = {{5, -1, 4, true},  {5, 1, 5, true},  {5, 5, 5, true},
                        {4, 5, 4, false},  {1, 5, 1, false}, {0, 5, 5, false},
                        {0, -1, 0, false}, {3, 1, 4, false}, {2, 2147483647, 2, false}};
  for (const Case& c : cases) {
    setLives(c.lives, "1-100");
    data.AddHeartNumber(c.num);
    EXPECT_EQ(data.getHeartNumber(), c.expected) << c.lives << " + " << c.num;
    EXPECT_EQ(data.getHeartTime(), c.restamped ? kMay9Stamp : "1-100") << c.lives << " + " << c.num;
  }
}

// The refill clock, one tick after another on the fake clock.
TEST_F(GameDataManagerTest, RefillClockTicks) {
  struct Tick {
    long long advance;  // seconds the clock moves before the tick
    int result, lives;
  };
  struct Case {
    const char* name;
    std::function<void(GameDataManager&, engine::SettingsStore&)> setup;
    std::vector<Tick> ticks;
  };
  const int stampNow = 9 * 86400 + 23 * 3600 + 50 * 60;
  auto stampAgo = [=](int seconds) { return "5-" + std::to_string(stampNow - seconds); };
  // A life takes 600 seconds. Once a stamp is set, the result is the lives still missing after the
  // tick times 600, minus the seconds elapsed before it. One life spent and 599 s gone gives 600 -
  // 599 = 1; a second later the life is added and the result is 0 - 600.
  const std::vector<Case> cases = {
      {"full", [](auto&, auto&) {}, {{0, 0, 5}, {3600, 0, 5}}},
      {"one spent",
       [](GameDataManager& d, auto&) { d.AddHeartNumber(-1); },
       {{0, 600, 4}, {599, 1, 4}, {1, -600, 5}, {60, -60, 5}}},
      // 23:50 on day 9 to 00:05 on day 10 is 900 s
      {"over midnight", [](GameDataManager& d, auto&) { d.AddHeartNumber(-1); }, {{900, -900, 5}}},
      {"several refills",
       [&](auto&, engine::SettingsStore& s) {
         // 1900 s have passed with 2 lives. Each tick adds one life and moves the stamp on by 600,
         // so the ticks see 1900, 1300 and 700 s and each returns -700. The tick that reaches 5
         // restarts the stamp at the current time, so the fourth returns 0 and not -100.
         s.setInt(G.count_heart_number, 2);
         s.setString(G.heart_time, stampAgo(1900));
       },
       // a tick that adds a life still counts the elapsed time before it: one period short
       {{0, 1200 - 1900, 3}, {0, 600 - 1300, 4}, {0, 0 - 700, 5}, {0, 0, 5}}},
      {"clock set back",
       [](GameDataManager& d, auto&) { d.AddHeartNumber(-1); },
       {{-100, 700, 4}, {699, 1, 4}, {1, -600, 5}}},
      {"previous month",
       [](auto&, engine::SettingsStore& s) {
         // 864000 is above the current 863400, so comparing seconds alone would place this stamp
         // in the future. The month differs, and both missing lives come back in one tick.
         s.setInt(G.count_heart_number, 3);
         s.setString(G.heart_time, "4-864000");
       },
       {{0, 0, 5}}},
  };
  for (const Case& c : cases) {
    std::filesystem::create_directories(folder.path() / c.name);
    run.reset();
    run = std::make_unique<GameRun>(folder.path() / c.name);
    GameDataManager& d = *run->data;
    c.setup(d, run->store());
    int i = 0;
    for (const Tick& t : c.ticks) {
      run->clock->advance(t.advance);
      EXPECT_EQ(d.getSurplusTime(), t.result) << c.name << ", tick " << i;
      EXPECT_EQ(d.getHeartNumber(), t.lives) << c.name << ", tick " << i;
      ++i;
    }
  }
}

TEST_F(GameDataManagerTest, AnUnreadableStampRestartsTheClockWithALoggedError) {
  for (const char* stamp : {"abc", "5-xyz", "5-", "-100", "13-100", "0-100", "5--3", " 5-100", "5-100 ",
                            "5-99999999999", "5-9999999", "+5-100", "0"}) {
    setLives(3, stamp);
    engine::LogCapture log;
    EXPECT_EQ(data.getSurplusTime(), 1200) << stamp;  // a fresh clock: two lives to go
    EXPECT_EQ(data.getHeartNumber(), 3) << stamp;
    EXPECT_EQ(data.getHeartTime(), kMay9Stamp) << stamp;
    ASSERT_EQ(log.count(engine::LogLevel::error), 1u) << stamp;
    EXPECT_NE(log.lines(engine::LogLevel::error).front().find("'Zodaza_heart_time'"), std::string::npos);
  }
  // and it runs again from there
  run->clock->advance(600);
  // The last round left 3 lives and a stamp at 23:50. After 600 s one life is added, so one is
  // still missing and 600 - 600 gives 0.
  EXPECT_EQ(data.getSurplusTime(), 0);
  EXPECT_EQ(data.getHeartNumber(), 4);

  // The advance step on its own heals it too.
  setLives(3, "junk");
  data.setHrartTime(3, GameDataManager::kRefillTickMode);
  // The clock stands at 00:00 on day 10 by now, so kMay9Stamp would not match.
  EXPECT_EQ(data.getHeartTime(), HeartStamp::at(run->clock->now()).text());
}

TEST_F(GameDataManagerTest, BadSavedNumbersFallBackAndAreRepairedOnce) {
  store.setInt(G.count_coin_number, 77);
  store.setString("Zodaza_level_star4", "three");
  store.setInt("Zodaza_level_star5", 7);
  store.setInt(G.count_heart_number, 9);
  store.setInt(G.level_name, 500);
  store.setInt(G.reward, 0);
  store.setString(G.bull_clean_num, "x");
  engine::LogCapture log;
  // Text falls back to the default, while a number out of range is moved to the nearer limit: 7
  // stars become 3, 9 lives become 5, level 500 becomes 200 and reward 0 becomes 1. The six errors
  // come in the order of the reads, one for each bad key.
  EXPECT_EQ(data.getLevelStar(4), 0);
  EXPECT_EQ(data.getLevelStar(5), 3);
  EXPECT_EQ(data.getHeartNumber(), 5);
  EXPECT_EQ(data.getLevelNumber(), 200);
  EXPECT_EQ(data.getRewardTime(), 1);
  EXPECT_EQ(data.getNumCleanBull(), 0);
  const auto errors = log.lines(engine::LogLevel::error);
  ASSERT_EQ(errors.size(), 6u);
  EXPECT_EQ(errors[0], "Saved setting 'Zodaza_level_star4' holds 'three', not a number; using 0");
  EXPECT_EQ(errors[1], "Saved setting 'Zodaza_level_star5' holds 7, outside 0 to 3; using 3");
  for (const char* key : {"Zodaza_count_heart_number", "Zodaza_level_name", "reward_number", "Zodaza_clean_num"})
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
      return e.find(key) != std::string::npos;
    })) << key;
  log.clear();
  EXPECT_EQ(data.getLevelStar(4), 0);  // repaired: reported once
  EXPECT_EQ(data.getHeartNumber(), 5);
  EXPECT_TRUE(log.entries().empty());
  EXPECT_EQ(data.getCoinCountNumber(), 77);  // nothing else touched
}

TEST_F(GameDataManagerTest, StarsCoinsLevelsAndTheRewardCycle) {
  struct Coins {
    int current, last, expected;
  };
  // A result pays only what it adds over the earlier one. One, two and three stars are worth 20,
  // 30 and 50, so three over one gives 50 - 20 = 30. No gain, or a star count out of range on
  // either side, gives 0.
  for (const Coins& c :
       {Coins{1, 0, 20}, Coins{2, 0, 30}, Coins{3, 0, 50}, Coins{2, 1, 10}, Coins{3, 1, 30}, Coins{3, 2, 20},
        Coins{2, 2, 0}, Coins{1, 3, 0}, Coins{4, 0, 0}, Coins{0, 0, 0}, Coins{3, -1, 0}})
    EXPECT_EQ(data.getCanAddCoin(c.current, c.last), c.expected) << c.current << " over " << c.last;

  data.setLevelNumber(199);
  // 201 is past the last accepted level, 200, and is ignored. The later 5 is ignored too, because
  // 7 is already reached and progress does not move back.
  data.setLevelNumber(201);
  EXPECT_EQ(data.getLevelNumber(), 199);
  data.setLevelNumber(200);
  EXPECT_EQ(data.getLevelNumber(), 200);
  store.setInt(G.level_name, 7);
  data.setLevelNumber(5);
  EXPECT_EQ(data.getLevelNumber(), 7);

  store.setInt(G.reward, 7);
  data.setRewardTime();
  EXPECT_EQ(data.getRewardTime(), 1);

  EXPECT_EQ(data.timeChangeToSecond(10, 0, 5, 0), 864300);
}

TEST_F(GameDataManagerTest, PurchaseKilledHalfwayTakesNoCoinsAndGivesNoBooster) {
  for (const char* boosterKey : {G.bull_clean_num, G.bull_clour_num}) {
    data.setCoinCountNumber(300);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Set in the child alone, so the parent's store keeps working normally. SIGKILL cannot be
      // caught, which leaves the child no chance to finish or undo the purchase.
      store.setFaultHook([&](std::string_view key) {
        if (key == boosterKey) kill(getpid(), SIGKILL);  // the coins are spent, the booster not yet given
        return SQLITE_OK;
      });
      if (std::string_view(boosterKey) == G.bull_clean_num) data.setNumCleanBull(1, -120);
      else data.setNumClourBull(1, -120);
      // Reached only if the kill did not happen, and then the WIFSIGNALED check fails. _exit keeps
      // the child from going on into the rest of the test program and its cleanup.
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << boosterKey;
    EXPECT_EQ(data.getCoinCountNumber(), 300) << boosterKey;
    EXPECT_EQ(store.getInt(boosterKey, -1), -1) << boosterKey;
  }
  data.setNumCleanBull(1, -120);  // and without the kill, both halves land
  EXPECT_EQ(data.getCoinCountNumber(), 180);
  EXPECT_EQ(data.getNumCleanBull(), 1);
}

TEST_F(GameDataManagerTest, LevelResultKilledHalfwayLeavesTheOldResultWhole) {
  data.AddHeartNumber(-1);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    store.setFaultHook([](std::string_view key) {
      if (key == "Zodaza_level_star9") kill(getpid(), SIGKILL);  // the last write of the result
      return SQLITE_OK;
    });
    data.commitLevelResult(9, 3);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(data.getHeartNumber(), 4);
  EXPECT_EQ(data.getLevelNumber(), 0);
  EXPECT_EQ(data.getCoinCountNumber(), 0);
  EXPECT_EQ(data.getLevelStar(9), 0);

  data.commitLevelResult(9, 3);
  EXPECT_EQ(data.getHeartNumber(), 5);
  EXPECT_EQ(data.getLevelNumber(), 9);
  EXPECT_EQ(data.getCoinCountNumber(), 50);
  EXPECT_EQ(data.getLevelStar(9), 3);
}

TEST_F(GameDataManagerTest, ResultCommitsAsOneAndUnsavedProgressIsShown) {
  bool full = false;
  // full is captured by reference, so clearing it later lets the retried commit through. Only
  // COMMIT is made to fail; the writes before it go ahead.
  store.setFaultHook([&](std::string_view key) { return full && key == "COMMIT" ? SQLITE_FULL : SQLITE_OK; });
  full = true;
  {
    // result keeps the group open until the closing brace, which is where the commit runs and
    // fails. Without the named variable the group would end before the first write.
    auto result = data.together();
    data.setLevelStar(4, 3);
    data.setLevelNumber(4);
    data.AddCoinNumber(50);
    data.AddHeartNumber(1);
  }
  // Nothing reached the file, yet the game goes on with its result and says it is not saved.
  EXPECT_EQ(engine::SettingsStore(folder.path() / "settings.db").getInt(G.level_name, -1), -1);
  EXPECT_EQ(data.getLevelNumber(), 4);
  EXPECT_EQ(data.getCoinCountNumber(), 50);
  run->engine.frame(1.0f / 60);
  const SaveNotice* notice = run->engine.scenes().behaviourOfType<SaveNotice>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->shown(), "Not saving progress: the disk is full.");

  full = false;
  // One frame more than the retry interval, so that a retry falls inside the loop.
  for (int i = 0; i < engine::StoreSystem::kRetryEveryFrames + 1; ++i) run->engine.frame(1.0f / 60);
  EXPECT_TRUE(store.saving());
  EXPECT_EQ(notice->shown(), "");
  engine::SettingsStore reopened(folder.path() / "settings.db");
  EXPECT_EQ(reopened.getInt(G.level_name), 4);
  EXPECT_EQ(reopened.getInt("Zodaza_level_star4"), 3);
  EXPECT_EQ(reopened.getInt(G.count_coin_number), 50);
}

}  // namespace
}  // namespace progress
