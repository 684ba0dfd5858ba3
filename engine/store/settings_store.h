#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/store/held_changes.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Saved settings: integers and strings by key, in one SQLite file (WAL). Every write outside a
// Transaction commits on its own; nothing committed is lost to a crash. Never throws, never
// waits long for the disk:
// - A write the file refuses (disk full, locked by another program) is held in memory, read
//   back as written, and tried again by retryHeld(); saving() says whether all is in the file.
// - A good file is backed up at every open. A damaged one is moved aside with its journals
//   and the store is rebuilt from the backup, else from the rows that still read, else empty;
//   recovery() says which.
// - A file that cannot be opened at all leaves the store in memory for the run.
class SettingsStore {
 public:
  explicit SettingsStore(std::filesystem::path file);
  SettingsStore();  // in memory only, for runs that must not touch the player's data
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // A key that is absent, or holds the other type, reads as the default.
  int getInt(std::string_view key, int defaultValue = 0);
  std::string getString(std::string_view key, std::string_view defaultValue = {});
  bool hasKey(std::string_view key);
  void setInt(std::string_view key, int value);
  void setString(std::string_view key, std::string_view value);
  // Adds to the integer at key (defaultValue when absent or not an integer) in one statement,
  // so two writers never lose each other's counts. The sum stays in the int range; returns it.
  int addInt(std::string_view key, int delta, int defaultValue = 0);
  void deleteKey(std::string_view key);

  // Every write made while one lives commits with the others when the outermost one ends, or
  // none does. Nests.
  class Transaction {
   public:
    explicit Transaction(SettingsStore& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    SettingsStore& store_;
  };

  bool saving() const { return problem_.empty(); }
  std::size_t heldWrites() const { return held_.size(); }
  // Why progress is not being saved, in the player's words; empty while saving().
  const std::string& problem() const { return problem_; }
  // Writes the held changes in one transaction; they stay held if the file still refuses.
  void retryHeld();
  // What became of a damaged file, in the player's words; empty if there was none.
  const std::string& recovery() const { return recovery_; }

  // Tests: called before each write statement with its key ("COMMIT" for a commit); a nonzero
  // SQLite result code makes that statement fail with it.
  using FaultHook = std::function<int(std::string_view key)>;
  void setFaultHook(FaultHook hook) { faultHook_ = std::move(hook); }

  // Told of every commit with the values it writes: just before it (committed false) and once
  // it is in (true). While one is set, a lone write commits in a transaction of its own. For
  // checks that compare the file with what was committed.
  using Committed = std::vector<std::pair<std::string, std::optional<SettingValue>>>;
  using CommitObserver = std::function<void(const Committed& changes, bool committed)>;
  void setCommitObserver(CommitObserver observer) { commitObserver_ = std::move(observer); }

  const std::filesystem::path& file() const { return file_; }
  bool persistent() const { return persistent_; }  // false once it fell back to memory

 private:
  struct Done {
    std::string key;
    SettingChange change;
    std::optional<SettingValue> after;
  };

  bool open(const std::string& location);
  void openFile();
  void rebuildDamaged(const std::string& reason);
  void fallBackToMemory(const std::string& reason);
  void close();
  void fail(bool damaged, std::string reason);
  bool exec(const char* sql);
  sqlite3_stmt* prepare(const char* sql);
  void backUp();
  void recoverFromDamage(int code);

  std::optional<SettingValue> read(std::string_view key);
  bool select(std::string_view key, std::optional<SettingValue>& out);
  std::optional<SettingValue> write(std::string_view key, const SettingChange& change);
  int run(std::string_view key, const SettingChange& change, std::optional<SettingValue>& after);
  int runFault(std::string_view key);
  void holdAfterFailure(std::string_view key, const SettingChange& change, int code);
  void begin();
  void end();
  void moveDoneIntoHeld();
  void noteFailure(int code);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* add_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  bool persistent_ = false;
  bool lastOpenDamaged_ = false;  // why the last open failed, for the recovery
  std::string lastOpenReason_;

  HeldChanges held_;
  std::unordered_map<std::string, std::optional<SettingValue>> seen_;  // last known file values
  int depth_ = 0;                                                      // open Transactions
  bool live_ = false;                                                  // an SQL transaction is open
  std::vector<Done> done_;                                             // its writes so far
  std::string problem_;
  std::string recovery_;
  FaultHook faultHook_;
  CommitObserver commitObserver_;
};

}  // namespace engine
