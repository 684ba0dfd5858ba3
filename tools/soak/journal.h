#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/store/settings_store.h"

namespace soak {

// Saved values by key as the journal last saw them committed; none for an erased key.
using Values = std::map<std::string, std::optional<engine::SettingValue>>;

// An append-only record of every commit of the saved settings: an "intent" line with the
// values just before the commit, a "done" line once it is in. Each line is one write(2) with
// O_APPEND, so a kill -9 leaves at most a torn last line, which reading drops.
class Journal {
 public:
  explicit Journal(const std::filesystem::path& file);
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  void record(const engine::SettingsStore::Committed& changes, bool committed);

 private:
  int fd_ = -1;
};

// What the journal says the file must hold: the values of every done commit, and the commit
// in flight when the process died (an intent with no done), which may or may not be in.
struct Expected {
  Values committed;
  std::optional<Values> inFlight;
};
Expected readJournal(const std::filesystem::path& file);

// Replaces the journal with one done line of these values: the next check starts from here.
void restartJournal(const std::filesystem::path& file, const Values& values);

}  // namespace soak
