// The save-file soak: "soak play" plays and buys until it is killed, journalling every commit
// of the saved settings; "soak check" compares the file with the journal afterwards.
//
//   soak play --data-dir D --journal J --seed S [--steps N]
//   soak check --data-dir D --journal J    -> {"values":V,"lost":L,"torn":T,"in_flight":...}
#include <climits>
#include <cstdio>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "automation/console.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/render/render_system.h"
#include "engine/store/profile_lock.h"
#include "engine/store/store_system.h"
#include "game/core/g.h"
#include "game/progress/game_data_manager.h"
#include "scenes/register_scenes.h"
#include "tools/soak/journal.h"

namespace {

using core::G;

struct Options {
  std::string mode, dataDir, journal;
  std::uint64_t seed = 1;
  long long steps = -1;  // forever
};

bool parse(int argc, char** argv, Options& o) {
  if (argc < 2) return false;
  o.mode = argv[1];
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    if (name == "--data-dir") o.dataDir = argv[i + 1];
    else if (name == "--journal") o.journal = argv[i + 1];
    else if (name == "--seed") o.seed = std::stoull(argv[i + 1]);
    else if (name == "--steps") o.steps = std::stoll(argv[i + 1]);
    else return false;
  }
  return (o.mode == "play" || o.mode == "check") && !o.dataDir.empty() && !o.journal.empty();
}

automation::Json ask(automation::Console& console, const std::string& command) {
  return console.answer(command).value_or(automation::Json::object());
}

// A player who shoots at random, buys boosters when the purse allows and earns coins when it
// does not, and buys back lives.
int play(const Options& o) {
  std::string error;
  std::optional<engine::ProfileLock> lock = engine::ProfileLock::acquire(o.dataDir, error);
  if (!lock) {
    std::fprintf(stderr, "soak: %s\n", error.c_str());
    return 3;
  }
  engine::Log::instance().setEcho(false);
  engine::Engine engine(engine::Engine::Options{.headless = true, .mute = true, .seed = o.seed, .dataDir = o.dataDir});
  engine::WindowOptions window;
  window.headless = true;
  engine::installWindow(engine, window);
  scenes::registerScenes(engine);
  soak::Journal journal(o.journal);
  engine::SettingsStore& store = engine::StoreSystem::of(engine).settings();
  store.setCommitObserver([&](const engine::SettingsStore::Committed& c, bool done) { journal.record(c, done); });
  for (int i = 1; i <= 20; ++i) store.setInt("guide_Panel_" + std::to_string(i) + "_edit", 1);

  automation::Console console(engine);
  progress::GameDataManager* data = progress::GameDataManager::Instance();
  std::mt19937_64 random(o.seed);
  const auto roll = [&](int below) { return static_cast<int>(random() % static_cast<std::uint64_t>(below)); };
  bool inLevel = false;
  for (long long step = 0; step != o.steps; ++step) {
    const int choice = roll(100);
    if (choice < 20) {
      if (data->getCoinCountNumber() < G.price_props) data->AddCoinNumber(100);  // a task reward
      else if (roll(2) == 0) data->setNumCleanBull(1, -G.price_props);
      else data->setNumClourBull(1, -G.price_props);
    } else if (choice < 25) {
      if (data->getHeartNumber() < 5 && data->getCoinCountNumber() >= G.price_heart) {
        auto purchase = data->together();
        data->AddCoinNumber(-G.price_heart);
        data->setHeartNumber(5);
      } else {
        data->AddCoinNumber(250);
      }
    } else if (!inLevel) {
      inLevel = ask(console, "play " + std::to_string(1 + roll(20))).value("ok", false);
      ask(console, "settle");
    } else {
      if (!ask(console, "shoot " + std::to_string(20 + roll(141))).value("ok", false)) ask(console, "settle");
      inLevel = ask(console, "state").value("outcome", std::string()) == "playing";
    }
  }
  return 0;
}

// Every key the journal saw must read in the file as last committed, or, for the one commit
// that was on its way when the process died, all as it intended.
int check(const Options& o) {
  const soak::Expected expected = soak::readJournal(o.journal);
  engine::Log::instance().setEcho(false);
  engine::SettingsStore store(std::filesystem::path(o.dataDir) / engine::StoreSystem::kFileName);
  soak::Values keys = expected.committed;
  if (expected.inFlight)
    for (const auto& [key, value] : *expected.inFlight) keys.emplace(key, std::nullopt);
  soak::Values found;
  for (const auto& [key, unused] : keys) {
    if (!store.hasKey(key)) found[key] = std::nullopt;
    else if (const int low = store.getInt(key, INT_MIN); low != INT_MIN || store.getInt(key, 0) == INT_MIN)
      found[key] = engine::SettingValue(std::int64_t{low});
    else found[key] = engine::SettingValue(store.getString(key));
  }
  const auto committedOf = [&](const std::string& key) {
    auto it = expected.committed.find(key);
    return it == expected.committed.end() ? std::optional<engine::SettingValue>() : it->second;
  };
  int lost = 0, landed = 0, notLanded = 0;
  for (const auto& [key, value] : found) {
    const bool asCommitted = value == committedOf(key);
    const bool asIntended =
        expected.inFlight && expected.inFlight->contains(key) && value == expected.inFlight->at(key);
    if (!asCommitted && !asIntended) {
      ++lost;
      std::fprintf(stderr, "soak: %s does not hold what was committed\n", key.c_str());
    }
    if (expected.inFlight && expected.inFlight->contains(key) && !(asCommitted && asIntended))
      ++(asIntended ? landed : notLanded);
  }
  // The commit in flight went in whole or not at all.
  const int torn = landed > 0 && notLanded > 0 ? 1 : 0;
  soak::restartJournal(o.journal, found);
  std::printf("{\"values\":%zu,\"lost\":%d,\"torn\":%d,\"in_flight\":%s,\"landed\":%s}\n", found.size(), lost, torn,
              expected.inFlight ? "true" : "false", landed > 0 ? "true" : "false");
  return lost == 0 && torn == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::fputs("usage: soak play|check --data-dir DIR --journal FILE [--seed N] [--steps N]\n", stderr);
    return 2;
  }
  return o.mode == "play" ? play(o) : check(o);
}
