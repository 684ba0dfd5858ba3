#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Saved settings: integers and strings by key, in one SQLite file (WAL). Every set is its
// own committed transaction, so nothing written is lost to a crash. A file that is not a
// database, or is damaged, is moved aside with a logged error and the store starts empty;
// if even that fails the store lives in memory for this run. Never throws.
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
  void setInt(std::string_view key, int value);
  void setString(std::string_view key, std::string_view value);
  bool hasKey(std::string_view key);
  void deleteKey(std::string_view key);
  void deleteAll();

  const std::filesystem::path& file() const { return file_; }
  bool persistent() const { return persistent_; }  // false once it fell back to memory

 private:
  bool open(const std::string& location);
  void fail(bool damaged, std::string reason);
  void close();
  void setAside(const std::string& reason);
  void recoverIfDamaged(int code);
  bool exec(const char* sql);
  sqlite3_stmt* prepare(const char* sql);
  bool runWrite(sqlite3_stmt* statement, std::string_view key, const char* what);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  bool persistent_ = false;
  bool lastOpenDamaged_ = false;  // why the last open failed, for the recovery
  std::string lastOpenReason_;
};

}  // namespace engine
