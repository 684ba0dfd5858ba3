#include "engine/store/settings_store.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <system_error>

#include "engine/log/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// An empty string_view may carry a null pointer, which SQLite would bind as NULL.
const char* textOf(std::string_view s) { return s.data() ? s.data() : ""; }

bool isDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

fs::path asideName(const fs::path& file) {
  fs::path aside = file;
  aside += ".damaged";
  std::error_code ec;
  for (int n = 2; fs::exists(aside, ec); ++n) {
    aside = file;
    aside += ".damaged-" + std::to_string(n);
  }
  return aside;
}

}  // namespace

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) {
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  if (open(file_.string())) {
    persistent_ = true;
    return;
  }
  close();
  if (lastOpenDamaged_) {
    setAside(lastOpenReason_);
    if (open(file_.string())) {
      persistent_ = true;
      return;
    }
    close();
  }
  log::error("Saved settings at '" + file_.string() + "' cannot be opened (" + lastOpenReason_ +
             "); settings are kept in memory for this run only");
  if (!open(":memory:")) close();
}

SettingsStore::SettingsStore() {
  if (!open(":memory:")) close();
}

SettingsStore::~SettingsStore() { close(); }

void SettingsStore::fail(bool damaged, std::string reason) {
  lastOpenDamaged_ = damaged;
  lastOpenReason_ = std::move(reason);
}

bool SettingsStore::exec(const char* sql) {
  char* message = nullptr;
  const int code = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  if (code != SQLITE_OK) {
    fail(isDamage(code) || (code & 0xff) == SQLITE_ERROR, message ? message : sqlite3_errstr(code));
  }
  sqlite3_free(message);
  return code == SQLITE_OK;
}

sqlite3_stmt* SettingsStore::prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  const int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  if (code != SQLITE_OK) {
    // A database with a different "settings" table is not ours either: set it aside.
    fail(isDamage(code) || (code & 0xff) == SQLITE_ERROR, sqlite3_errmsg(db_));
    return nullptr;
  }
  return statement;
}

bool SettingsStore::open(const std::string& location) {
  fail(false, {});
  const int code = sqlite3_open_v2(location.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    fail(isDamage(code), db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    return false;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 2000);
  // FULL makes each commit durable on disk, not only against a killed process.
  if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=FULL")) return false;

  sqlite3_stmt* check = prepare("PRAGMA quick_check");
  if (!check) return false;
  const int stepped = sqlite3_step(check);
  std::string verdict;
  if (stepped == SQLITE_ROW) {
    const auto* text = sqlite3_column_text(check, 0);
    verdict = text ? reinterpret_cast<const char*>(text) : "";
  } else {
    verdict = sqlite3_errmsg(db_);
  }
  sqlite3_finalize(check);
  if (verdict != "ok") {
    fail(stepped == SQLITE_ROW || isDamage(stepped), verdict);
    return false;
  }

  if (!exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)")) return false;
  select_ = prepare("SELECT value FROM settings WHERE key = ?1");
  upsert_ = select_ ? prepare(
                          "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                          "ON CONFLICT (key) DO UPDATE SET value = excluded.value")
                    : nullptr;
  erase_ = upsert_ ? prepare("DELETE FROM settings WHERE key = ?1") : nullptr;
  eraseAll_ = erase_ ? prepare("DELETE FROM settings") : nullptr;
  return eraseAll_ != nullptr;
}

void SettingsStore::close() {
  for (sqlite3_stmt** statement : {&select_, &upsert_, &erase_, &eraseAll_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SettingsStore::setAside(const std::string& reason) {
  const fs::path aside = asideName(file_);
  std::error_code ec;
  fs::rename(file_, aside, ec);
  if (ec) {
    log::error("Saved settings file '" + file_.string() + "' is damaged (" + reason +
               ") and could not be moved aside: " + ec.message());
    return;
  }
  // The journal files belong to the damaged file; they must not be replayed into the new one.
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path from = file_;
    from += suffix;
    fs::path to = aside;
    to += suffix;
    if (fs::exists(from, ec)) fs::rename(from, to, ec);
  }
  log::error("Saved settings file '" + file_.string() + "' is damaged (" + reason + "); moved it to '" +
             aside.string() + "' and started with fresh settings");
}

void SettingsStore::recoverIfDamaged(int code) {
  if (!isDamage(code) || !persistent_) return;
  close();
  setAside(sqlite3_errstr(code));
  if (open(file_.string())) return;
  close();
  persistent_ = false;
  log::error("Saved settings at '" + file_.string() + "' cannot be reopened (" + lastOpenReason_ +
             "); settings are kept in memory for this run only");
  if (!open(":memory:")) close();
}

int SettingsStore::getInt(std::string_view key, int defaultValue) {
  if (!select_) return defaultValue;
  sqlite3_bind_text(select_, 1, textOf(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  int result = defaultValue;
  const int code = sqlite3_step(select_);
  if (code == SQLITE_ROW && sqlite3_column_type(select_, 0) == SQLITE_INTEGER) {
    const std::int64_t value = sqlite3_column_int64(select_, 0);
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
      result = static_cast<int>(value);
  }
  sqlite3_reset(select_);
  if (code != SQLITE_ROW && code != SQLITE_DONE) {
    log::error("Could not read saved setting '" + std::string(key) + "': " + sqlite3_errstr(code));
    recoverIfDamaged(code);
  }
  return result;
}

std::string SettingsStore::getString(std::string_view key, std::string_view defaultValue) {
  std::string result(defaultValue);
  if (!select_) return result;
  sqlite3_bind_text(select_, 1, textOf(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const int code = sqlite3_step(select_);
  if (code == SQLITE_ROW && sqlite3_column_type(select_, 0) == SQLITE_TEXT) {
    const auto* text = sqlite3_column_text(select_, 0);
    result.assign(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(select_, 0)));
  }
  sqlite3_reset(select_);
  if (code != SQLITE_ROW && code != SQLITE_DONE) {
    log::error("Could not read saved setting '" + std::string(key) + "': " + sqlite3_errstr(code));
    recoverIfDamaged(code);
  }
  return result;
}

bool SettingsStore::hasKey(std::string_view key) {
  if (!select_) return false;
  sqlite3_bind_text(select_, 1, textOf(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const int code = sqlite3_step(select_);
  sqlite3_reset(select_);
  if (code != SQLITE_ROW && code != SQLITE_DONE) recoverIfDamaged(code);
  return code == SQLITE_ROW;
}

bool SettingsStore::runWrite(sqlite3_stmt* statement, std::string_view key, const char* what) {
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (code == SQLITE_DONE) return true;
  log::error(std::string("Could not ") + what + " saved setting '" + std::string(key) + "': " + sqlite3_errstr(code));
  recoverIfDamaged(code);
  return false;
}

void SettingsStore::setInt(std::string_view key, int value) {
  for (int attempt = 0; attempt < 2 && upsert_; ++attempt) {
    sqlite3_bind_text(upsert_, 1, textOf(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(upsert_, 2, value);
    if (runWrite(upsert_, key, "write")) return;
  }
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
  for (int attempt = 0; attempt < 2 && upsert_; ++attempt) {
    sqlite3_bind_text(upsert_, 1, textOf(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(upsert_, 2, textOf(value), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (runWrite(upsert_, key, "write")) return;
  }
}

void SettingsStore::deleteKey(std::string_view key) {
  if (!erase_) return;
  sqlite3_bind_text(erase_, 1, textOf(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  runWrite(erase_, key, "delete");
}

void SettingsStore::deleteAll() {
  if (eraseAll_) runWrite(eraseAll_, "*", "delete");
}

}  // namespace engine
