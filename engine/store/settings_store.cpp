/*
 * Stores settings in an SQLite table and goes on in memory when the file refuses a write or cannot
 * be opened. A write runs at once if nothing is held and no failed transaction encloses it;
 * otherwise it joins held_, which reads lay over the file's value and retryHeld later writes in
 * one transaction. Writes in a live transaction are also listed in done_, so a rollback can move
 * them into held_ instead of losing them. Damage met while opening, reading or writing leads to
 * rebuildDamaged, which puts a new file in place of the old one.
 */
#include "engine/store/settings_store.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <system_error>

#include "engine/log/log.h"
#include "engine/store/store_salvage.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// In WAL only another writer can lock us out, and none of ours runs beside the game: wait a
// moment, no more (a frame must not pay for it); a write still locked out is held for later.
constexpr int kBusyWaitMs = 1;

// An empty string_view may carry a null pointer, which SQLite would bind as NULL.
const char* textOf(std::string_view s) { return s.data() ? s.data() : ""; }

// Extended codes keep the primary code in the low byte: 267, SQLITE_CORRUPT_VTAB, gives 267 & 0xff
// = 11, which is SQLITE_CORRUPT.
bool isDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string playerReason(int code) {
  switch (code & 0xff) {
    case SQLITE_FULL: return "the disk is full";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "another program holds the save file";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: return "the save file cannot be written";
    case SQLITE_IOERR: return "the disk could not be written";
    default: return sqlite3_errstr(code);
  }
}

int rawExec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

}  // namespace

// ---- opening, damage and recovery

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) { openFile(); }

SettingsStore::SettingsStore() {
  // A failed open may leave a handle or some statements behind. close returns them to null, and
  // the store then runs on held_ alone.
  if (!open(":memory:")) close();
}

SettingsStore::~SettingsStore() {
  while (depth_ > 0) end();
  // The last try for held changes. It needs depth_ at 0, which the loop above brings about by
  // ending open transactions.
  retryHeld();
  if (!held_.empty())
    log::error("Saved settings: " + std::to_string(held_.size()) + " change(s) could not be written before closing");
  close();
}

void SettingsStore::openFile() {
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  if (open(file_.string())) {
    persistent_ = true;
    // Reached only after open has passed its check, so a damaged file does not replace a good
    // backup here.
    backUp();
    return;
  }
  // A file that failed its check is left as it is: no checkpoint folds its journal into it.
  if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  close();
  // A copy, because the opens that follow go through fail, which overwrites lastOpenReason_ while
  // the reason is still needed for the log.
  const std::string reason = lastOpenReason_;
  if (lastOpenDamaged_) rebuildDamaged(reason);
  else fallBackToMemory(reason);
}

// With persistent_ off, retryHeld and recoverFromDamage return early. Only retryHeld clears
// problem_, so saving() stays false for the rest of the run, even though writes to the memory
// database succeed.
void SettingsStore::fallBackToMemory(const std::string& reason) {
  close();
  persistent_ = false;
  log::error("Saved settings at '" + file_.string() + "' cannot be opened (" + reason +
             "); settings are kept in memory for this run only");
  problem_ = "Not saving progress: the save file cannot be opened.";
  if (!open(":memory:")) close();
}

// Expects the connection to be closed. The file moves away first, so that open makes a new one at
// the same path; the backup is then preferred, and the rows read from the moved file serve only
// when it cannot be used.
void SettingsStore::rebuildDamaged(const std::string& reason) {
  std::string error;
  const std::optional<fs::path> aside = salvage::moveAside(file_, error);
  if (!aside) {
    log::error("Saved settings file '" + file_.string() + "' is damaged (" + reason +
               ") and could not be moved aside: " + error);
    fallBackToMemory(reason);
    return;
  }
  const auto rows = salvage::readableRows(*aside);
  if (!open(file_.string())) {
    const std::string why = lastOpenReason_;
    fallBackToMemory(why);
    return;
  }
  persistent_ = true;
  std::string how;
  // The copy replaces all of db_, including the empty table that open just made. The statements
  // prepared there stay usable, since SQLite prepares them again when the schema changes.
  if (salvage::restoreBackup(salvage::backupFileOf(file_), db_, error)) {
    how = "restored it from the backup";
    recovery_ = "Save file damaged: restored from the backup.";
  } else if (!rows.empty()) {
    int code = rawExec(db_, "BEGIN IMMEDIATE");
    for (const auto& [key, value] : rows) {
      std::optional<SettingValue> after;
      if (code == SQLITE_OK) code = run(key, SettingChange::set(value), after);
    }
    code = code == SQLITE_OK ? rawExec(db_, "COMMIT") : code;
    if (code != SQLITE_OK) rawExec(db_, "ROLLBACK");
    how = "no usable backup (" + error + "); kept the " + std::to_string(rows.size()) + " values that still read";
    recovery_ = "Save file damaged: kept the " + std::to_string(rows.size()) + " values that could still be read.";
    backUp();
  } else {
    how = "no usable backup (" + error + ") and nothing still read; started with fresh settings";
    recovery_ = "Save file damaged and could not be recovered: starting afresh.";
  }
  // These values were read from the file now moved aside. Kept, they would answer a failed read
  // with something the new file may not hold.
  seen_.clear();
  log::error("Saved settings file '" + file_.string() + "' is damaged (" + reason + "); moved it to '" +
             aside->string() + "', " + how);
}

void SettingsStore::backUp() {
  std::string error;
  if (!salvage::backUp(db_, salvage::backupFileOf(file_), error))
    log::warning("Saved settings could not be backed up: " + error);
}

void SettingsStore::fail(bool damaged, std::string reason) {
  // A check lists every bad page; the first says enough for a log line.
  if (const auto lineEnd = reason.find('\n'); lineEnd != std::string::npos) reason.resize(lineEnd);
  lastOpenDamaged_ = damaged;
  lastOpenReason_ = std::move(reason);
}

bool SettingsStore::exec(const char* sql) {
  char* message = nullptr;
  const int code = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  if (code != SQLITE_OK) {
    fail(isDamage(code) || (code & 0xff) == SQLITE_ERROR, message ? message : sqlite3_errstr(code));
  }
  // The message is allocated by sqlite3_exec, and sqlite3_free accepts null, so this serves
  // success and failure alike.
  sqlite3_free(message);
  return code == SQLITE_OK;
}

sqlite3_stmt* SettingsStore::prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  // The flag tells SQLite to expect long use, which suits the four statements kept until close.
  const int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  if (code != SQLITE_OK) {
    // A database with a different "settings" table is not ours either: set it aside.
    fail(isDamage(code) || (code & 0xff) == SQLITE_ERROR, sqlite3_errmsg(db_));
    return nullptr;
  }
  return statement;
}

// Forgets the last failure first, so that the reason and the damage flag describe this attempt. On
// false, db_ and some statements may still be set, and the caller has to call close.
bool SettingsStore::open(const std::string& location) {
  fail(false, {});
  const int code = sqlite3_open_v2(location.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    // SQLite hands back a handle even when opening fails, unless it had no memory for one, so the
    // better message usually comes from db_.
    fail(isDamage(code), db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    return false;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyWaitMs);
  // NORMAL: a commit is in the journal before the call returns, so a crash or a kill of the game
  // loses nothing, yet no commit waits for the disk (FULL cost a frame several milliseconds per
  // shot). Only a power cut can take back the last commits, and never leaves the file damaged.
  if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL")) return false;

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
    // A row other than "ok" describes damage. With no row, the result code decides: a locked file
    // gives SQLITE_BUSY, which is not damage, so it is left in place and the store falls back to
    // memory.
    fail(stepped == SQLITE_ROW || isDamage(stepped), verdict);
    return false;
  }

  if (!exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)")) return false;
  // Each statement is prepared only if the one before it succeeded. erase_ alone then tells
  // whether all four exist, and the first failure's reason is not overwritten by a later one.
  select_ = prepare("SELECT value FROM settings WHERE key = ?1");
  upsert_ = select_ ? prepare(
                          "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                          "ON CONFLICT (key) DO UPDATE SET value = excluded.value")
                    : nullptr;
  // The sum is made by SQLite itself, so a count another writer added in between is kept.
  add_ = upsert_ ? prepare(
                       "INSERT INTO settings (key, value) VALUES (?1, MIN(MAX(?3 + ?2, -2147483648), 2147483647)) "
                       "ON CONFLICT (key) DO UPDATE SET value = MIN(MAX(CASE WHEN typeof(value) = 'integer' "
                       "THEN MIN(MAX(value, -2147483648), 2147483647) ELSE ?3 END + ?2, -2147483648), 2147483647) "
                       "RETURNING value")
                 : nullptr;
  erase_ = add_ ? prepare("DELETE FROM settings WHERE key = ?1") : nullptr;
  return erase_ != nullptr;
}

void SettingsStore::close() {
  // Statements go before the connection: sqlite3_close_v2 keeps a connection alive until its last
  // statement is finalized, and the file must be let go before it is moved aside. Null is
  // accepted, so close may be called twice.
  for (sqlite3_stmt** statement : {&select_, &upsert_, &add_, &erase_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  // Transactions may still be counted in depth_. With live_ off, their further writes are held,
  // and end issues no COMMIT on the new connection.
  live_ = false;
}

void SettingsStore::recoverFromDamage(int code) {
  if (!persistent_) return;
  // The writes in done_ are not committed and would vanish with the connection. held_ outlives the
  // rebuild, so a later retry puts them into the new file.
  moveDoneIntoHeld();
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  close();
  rebuildDamaged(sqlite3_errstr(code));
}

// ---- reading

bool SettingsStore::select(std::string_view key, std::optional<SettingValue>& out) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call. The
  // length is passed because a string_view need not end in a null byte.
  sqlite3_bind_text(select_, 1, textOf(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const int code = sqlite3_step(select_);
  out.reset();
  if (code == SQLITE_ROW) {
    if (sqlite3_column_type(select_, 0) == SQLITE_INTEGER) {
      out = SettingValue(static_cast<std::int64_t>(sqlite3_column_int64(select_, 0)));
    } else {
      // Other types come back as text: a stored 1.5 reads as "1.5" and NULL as an empty string.
      // The text is fetched before its length, because the conversion decides how many bytes there
      // are.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
      out = SettingValue(text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select_, 0)))
                              : std::string());
    }
  }
  // The value has been copied out by now: reset ends the row, and with it the read transaction
  // that would otherwise hold back checkpoints.
  sqlite3_reset(select_);
  // SQLITE_DONE means the key is absent, which is a successful read with out empty. Only a failed
  // read returns false and sends the caller to seen_.
  if (code == SQLITE_ROW || code == SQLITE_DONE) return true;
  log::error("Could not read saved setting '" + std::string(key) + "': " + sqlite3_errstr(code));
  if (isDamage(code)) recoverFromDamage(code);
  return false;
}

std::optional<SettingValue> SettingsStore::read(std::string_view key) {
  // No database is open, not even one in memory, so the held changes are the whole store.
  if (!select_) return held_.over(key, std::nullopt);
  std::optional<SettingValue> inFile;
  if (select(key, inFile)) {
    // In a live transaction this may be an uncommitted value that a rollback takes back, so seen_
    // gets such values from end, after the commit.
    if (!live_) seen_[std::string(key)] = inFile;
  } else if (auto found = seen_.find(std::string(key)); found != seen_.end()) {
    inFile = found->second;  // the file said nothing this time: what it said last
  }
  return held_.over(key, inFile);
}

int SettingsStore::getInt(std::string_view key, int defaultValue) {
  const std::optional<SettingValue> value = read(key);
  const std::int64_t* number = value ? std::get_if<std::int64_t>(&*value) : nullptr;
  // Out of range reads as the default instead of being cut: 3000000000 would typically become
  // -1294967296 in the cast.
  if (number == nullptr || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
    return defaultValue;
  return static_cast<int>(*number);
}

std::string SettingsStore::getString(std::string_view key, std::string_view defaultValue) {
  const std::optional<SettingValue> value = read(key);
  const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text ? *text : std::string(defaultValue);
}

bool SettingsStore::hasKey(std::string_view key) { return read(key).has_value(); }

// ---- writing

int SettingsStore::runFault(std::string_view key) { return faultHook_ ? faultHook_(key) : SQLITE_OK; }

// Runs one change through its prepared statement and returns SQLITE_OK or the failing code. For
// set and erase, after is filled before the step, so it counts only when the result is SQLITE_OK.
// The database must be open.
int SettingsStore::run(std::string_view key, const SettingChange& change, std::optional<SettingValue>& after) {
  if (const int code = runFault(key); code != SQLITE_OK) return code;
  sqlite3_stmt* statement = nullptr;
  switch (change.kind) {
    case SettingChange::Kind::set:
      statement = upsert_;
      if (const auto* number = std::get_if<std::int64_t>(&change.value)) {
        sqlite3_bind_int64(statement, 2, *number);
      } else {
        const std::string& text = std::get<std::string>(change.value);
        sqlite3_bind_text(statement, 2, textOf(text), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      }
      after = change.value;
      break;
    case SettingChange::Kind::erase:
      statement = erase_;
      after.reset();
      break;
    case SettingChange::Kind::add:
      statement = add_;
      // Slot 2 is the delta and slot 3 the base: delta 2 with base 7 stores 9 under an absent key,
      // and 2147483646 plus 5 stores 2147483647. RETURNING gives the stored sum as a row, read
      // below.
      sqlite3_bind_int64(statement, 2, change.delta);
      sqlite3_bind_int64(statement, 3, change.base);
      break;
  }
  sqlite3_bind_text(statement, 1, textOf(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  int code = sqlite3_step(statement);
  if (code == SQLITE_ROW) {
    after = SettingValue(static_cast<std::int64_t>(sqlite3_column_int64(statement, 0)));
    code = sqlite3_step(statement);  // to the end, where a lone statement commits
  }
  sqlite3_reset(statement);
  // reset leaves bindings in place, so this is what frees the copied texts.
  sqlite3_clear_bindings(statement);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Returns what the key reads as afterwards, whether the change reached the file or is held, so
// addInt can report a sum either way.
std::optional<SettingValue> SettingsStore::write(std::string_view key, const SettingChange& change) {
  if (!select_) {
    held_.hold(std::string(key), change);
    return held_.over(key, std::nullopt);
  }
  // The observer is told from end, so a lone write needs a transaction around it. The inner call
  // finds depth_ at 1 and does not come back here. The commit happens as lone is destroyed, after
  // the result is taken; if it fails, end moves the change into held_.
  if (commitObserver_ && depth_ == 0) {
    Transaction lone(*this);
    return write(key, change);
  }
  // While anything is held, later writes queue behind it, so the file never gets them out of order.
  if (held_.empty() && (depth_ == 0 || live_)) {
    std::optional<SettingValue> after;
    const int code = run(key, change, after);
    if (code == SQLITE_OK) {
      // A live write is not committed yet, so it waits in done_ for end to confirm or give back. A
      // lone statement has committed by now, so its value can go straight into seen_.
      if (live_) done_.push_back({std::string(key), change, after});
      else seen_[std::string(key)] = after;
      return after;
    }
    holdAfterFailure(key, change, code);
  } else {
    held_.hold(std::string(key), change);
  }
  return read(key);
}

void SettingsStore::holdAfterFailure(std::string_view key, const SettingChange& change, int code) {
  log::error("Could not write saved setting '" + std::string(key) + "' (" + sqlite3_errstr(code) +
             "); it is kept and written once the file takes it");
  if (live_) {
    rawExec(db_, "ROLLBACK");
    live_ = false;
  }
  // Earlier writes are held before the failed one because hold merges in order: a set of 5, then
  // an add of 2, becomes a set of 7, while the reverse would leave 5.
  moveDoneIntoHeld();
  held_.hold(std::string(key), change);
  noteFailure(code);
  // Comes last, since a rebuild closes the connection; by now the changes are all in held_.
  if (isDamage(code)) recoverFromDamage(code);
}

void SettingsStore::moveDoneIntoHeld() {
  for (const Done& done : done_) held_.hold(done.key, done.change);
  done_.clear();
}

void SettingsStore::noteFailure(int code) { problem_ = "Not saving progress: " + playerReason(code) + "."; }

void SettingsStore::setInt(std::string_view key, int value) {
  write(key, SettingChange::set(static_cast<std::int64_t>(value)));
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
  write(key, SettingChange::set(std::string(value)));
}

int SettingsStore::addInt(std::string_view key, int delta, int defaultValue) {
  const std::optional<SettingValue> after = write(key, SettingChange::add(delta, defaultValue));
  const std::int64_t* number = after ? std::get_if<std::int64_t>(&*after) : nullptr;
  return number ? static_cast<int>(heldInIntRange(*number)) : defaultValue;
}

void SettingsStore::deleteKey(std::string_view key) { write(key, SettingChange::erase()); }

// ---- transactions and retries

SettingsStore::Transaction::Transaction(SettingsStore& store) : store_(store) { store_.begin(); }
SettingsStore::Transaction::~Transaction() { store_.end(); }

void SettingsStore::begin() {
  // The count goes up first, even when the rest returns early, because end always takes one off.
  // While changes are held, no SQL transaction is opened: the new writes queue behind them and
  // keep their order.
  if (depth_++ > 0 || !held_.empty() || !select_) return;
  int code = runFault("BEGIN");
  // IMMEDIATE takes the write lock now, so another writer shows up here and not halfway through
  // the writes.
  if (code == SQLITE_OK) code = rawExec(db_, "BEGIN IMMEDIATE");
  if (code == SQLITE_OK) {
    live_ = true;
    return;
  }
  // The writes of this transaction are held and go in together on a retry.
  log::error(std::string("Could not begin writing saved settings (") + sqlite3_errstr(code) +
             "); the changes are kept and written once the file takes them");
  noteFailure(code);
}

void SettingsStore::end() {
  if (--depth_ > 0 || !live_) return;
  live_ = false;
  Committed changes;
  if (commitObserver_) {
    // Copied, not moved, since seen_ takes the same values after the commit. A key written twice
    // is listed twice, in order, so its last entry is the final value.
    for (const Done& done : done_) changes.emplace_back(done.key, done.after);
    commitObserver_(changes, false);
  }
  int code = runFault("COMMIT");
  if (code == SQLITE_OK) code = rawExec(db_, "COMMIT");
  if (code == SQLITE_OK) {
    for (Done& done : done_) seen_[done.key] = std::move(done.after);
    done_.clear();
    if (commitObserver_) commitObserver_(changes, true);
    return;
  }
  // A COMMIT refused with SQLITE_BUSY leaves the transaction open. It has to be undone before its
  // changes are held, or they could be applied twice.
  rawExec(db_, "ROLLBACK");
  log::error(std::string("Could not commit saved settings (") + sqlite3_errstr(code) +
             "); the changes are kept and written once the file takes them");
  moveDoneIntoHeld();
  noteFailure(code);
  if (isDamage(code)) recoverFromDamage(code);
}

void SettingsStore::retryHeld() {
  // Inside a Transaction the held changes may be only its first part, and writing them now would
  // split it.
  if (held_.empty() || depth_ > 0 || !select_ || !persistent_) return;
  // A retry asks once and does not wait: the file is still locked, or it is not.
  sqlite3_busy_timeout(db_, 0);
  int code = runFault("BEGIN");
  if (code == SQLITE_OK) code = rawExec(db_, "BEGIN IMMEDIATE");
  // Restored whatever BEGIN returned, so that later statements get their short wait again.
  sqlite3_busy_timeout(db_, kBusyWaitMs);
  // Kept apart from code, which later steps overwrite: a ROLLBACK is due only if BEGIN succeeded.
  const bool began = code == SQLITE_OK;
  Committed written;
  for (const auto& [key, change] : held_.changes()) {
    if (code != SQLITE_OK) break;
    std::optional<SettingValue> after;
    // A held add runs as an add, so it counts from what the file holds now, not from what it held
    // when the write was refused.
    code = run(key, change, after);
    written.emplace_back(key, std::move(after));
  }
  if (code == SQLITE_OK && commitObserver_) commitObserver_(written, false);
  if (code == SQLITE_OK) code = runFault("COMMIT");
  if (code == SQLITE_OK) code = rawExec(db_, "COMMIT");
  if (code != SQLITE_OK) {
    if (began) rawExec(db_, "ROLLBACK");
    noteFailure(code);
    if (isDamage(code)) recoverFromDamage(code);
    return;
  }
  if (commitObserver_) commitObserver_(written, true);
  for (auto& [key, after] : written) seen_[key] = std::move(after);
  log::info("Saved settings are written again; " + std::to_string(held_.size()) + " held change(s) saved");
  // Cleared only once COMMIT has succeeded; the failure path returns earlier and keeps the
  // changes. Emptying problem_ makes saving() true again.
  held_.clear();
  problem_.clear();
}

}  // namespace engine
