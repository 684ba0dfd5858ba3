/*
 * Copies an open database to a backup and back, moves a damaged file out of the way and collects
 * the rows that still read. Backup and restore share copyDatabase and work on the caller's
 * connection, while moveAside expects the file to be closed. moveAside has to come before
 * readableRows, which opens the moved file under its new name.
 */
#include "engine/store/store_salvage.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <map>
#include <system_error>

namespace engine::salvage {

namespace fs = std::filesystem;

namespace {

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
  fs::path p = file;
  p += suffix;
  return p;
}

// Closes the handle on every way out, also after a failed open, which usually leaves one. A copy
// would close it twice, so it stays in the scope that opened it.
struct Connection {
  sqlite3* db = nullptr;
  ~Connection() {
    if (db) sqlite3_close_v2(db);
  }
};

bool copyDatabase(sqlite3* from, sqlite3* to, std::string& error) {
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
  if (backup == nullptr) {
    error = sqlite3_errmsg(to);
    return false;
  }
  // -1 copies all pages in one step, so anything but SQLITE_DONE is a failure, a locked database
  // included. finish is called either way, because it frees the backup object.
  const int stepped = sqlite3_backup_step(backup, -1);
  const int finished = sqlite3_backup_finish(backup);
  if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
    error = sqlite3_errstr(stepped != SQLITE_DONE ? stepped : finished);
    return false;
  }
  return true;
}

bool passesCheck(sqlite3* db) {
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return false;
  bool ok = sqlite3_step(check) == SQLITE_ROW;
  if (ok) {
    const auto* text = sqlite3_column_text(check, 0);
    ok = text != nullptr && std::string(reinterpret_cast<const char*>(text)) == "ok";
  }
  sqlite3_finalize(check);
  return ok;
}

}  // namespace

fs::path backupFileOf(const fs::path& file) { return withSuffix(file, ".backup"); }

// The copy is built under a name of its own and renamed over the old backup at the end, so a
// failure on the way leaves the old backup in place.
bool backUp(sqlite3* db, const fs::path& backupFile, std::string& error) {
  const fs::path fresh = withSuffix(backupFile, "-new");
  std::error_code ec;
  // A leftover from an interrupted backup would be opened as an existing database.
  fs::remove(fresh, ec);
  {
    // Lives in a block of its own so that the connection is closed before the file is renamed.
    Connection target;
    if (sqlite3_open_v2(fresh.c_str(), &target.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
      error = target.db ? sqlite3_errmsg(target.db) : "cannot create " + fresh.string();
      return false;
    }
    if (!copyDatabase(db, target.db, error)) {
      fs::remove(fresh, ec);
      return false;
    }
    // The copy is a single file: no journal of its own to carry around.
    sqlite3_exec(target.db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
  }
  fs::rename(fresh, backupFile, ec);
  if (ec) {
    error = "cannot rename " + fresh.string() + ": " + ec.message();
    fs::remove(fresh, ec);
    return false;
  }
  return true;
}

bool restoreBackup(const fs::path& backupFile, sqlite3* db, std::string& error) {
  std::error_code ec;
  if (!fs::is_regular_file(backupFile, ec)) {
    error = "there is no backup";
    return false;
  }
  Connection source;
  // Checked before the copy, because copying overwrites what db holds. Opened read-only, so the
  // check cannot alter the backup.
  if (sqlite3_open_v2(backupFile.c_str(), &source.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
      !passesCheck(source.db)) {
    error = "the backup is damaged too";
    return false;
  }
  return copyDatabase(source.db, db, error);
}

std::optional<fs::path> moveAside(const fs::path& file, std::string& error) {
  fs::path aside = withSuffix(file, ".damaged");
  std::error_code ec;
  // Tries .damaged, then .damaged-2, .damaged-3 and so on. The journal's name is tested too: an
  // earlier move that stopped halfway may have left one there, and rename would replace it.
  for (int n = 2; fs::exists(aside, ec) || fs::exists(withSuffix(aside, "-wal"), ec); ++n)
    aside = withSuffix(file, ".damaged-" + std::to_string(n));
  // SQLite finds a journal by the database's name plus -wal, so it has to follow the file for its
  // rows to be read. Left behind, it would lie beside the new database made at the old path.
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path from = withSuffix(file, suffix);
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, withSuffix(aside, suffix), ec);
    if (ec) {
      error = "cannot move " + from.string() + ": " + ec.message();
      return std::nullopt;
    }
  }
  fs::rename(file, aside, ec);
  if (ec) {
    error = "cannot move " + file.string() + ": " + ec.message();
    return std::nullopt;
  }
  return aside;
}

namespace {

// Reads rows of one scan into rows until the scan ends or hits a bad page; false on the latter.
bool scanInto(sqlite3_stmt* scan, std::int64_t from, std::map<std::int64_t, std::pair<std::string, SettingValue>>& rows,
              std::optional<std::int64_t>& last) {
  sqlite3_bind_int64(scan, 1, from);
  int code = SQLITE_ROW;
  last.reset();
  while ((code = sqlite3_step(scan)) == SQLITE_ROW) {
    const std::int64_t rowid = sqlite3_column_int64(scan, 0);
    // Noted before the key is looked at, so a row that is skipped still moves the restart point
    // forward.
    last = rowid;
    const auto* key = sqlite3_column_text(scan, 1);
    if (key == nullptr) continue;
    std::string name(reinterpret_cast<const char*>(key));
    if (sqlite3_column_type(scan, 2) == SQLITE_INTEGER) {
      rows[rowid] = {std::move(name), SettingValue(sqlite3_column_int64(scan, 2))};
    } else if (sqlite3_column_type(scan, 2) == SQLITE_TEXT) {
      // Reals, blobs and NULL are left out, as SettingValue holds only integers and strings.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(scan, 2));
      rows[rowid] = {std::move(name),
                     SettingValue(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(scan, 2))))};
    }
  }
  // Without a reset, the next scan could not bind a new start.
  sqlite3_reset(scan);
  return code == SQLITE_DONE;
}

}  // namespace

std::vector<std::pair<std::string, SettingValue>> readableRows(const fs::path& file) {
  // Keyed by rowid, so a row met by both scans is kept once and the result comes out in rowid
  // order.
  std::map<std::int64_t, std::pair<std::string, SettingValue>> rows;
  Connection source;
  if (sqlite3_open_v2(file.c_str(), &source.db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* forward = nullptr;
    sqlite3_stmt* backward = nullptr;
    // Both queries walk the table by rowid and so do not depend on the index behind key. A failed
    // prepare leaves its statement null, and that scan is skipped.
    sqlite3_prepare_v2(source.db, "SELECT rowid, key, value FROM settings WHERE rowid >= ?1 ORDER BY rowid", -1,
                       &forward, nullptr);
    sqlite3_prepare_v2(source.db, "SELECT rowid, key, value FROM settings WHERE rowid <= ?1 ORDER BY rowid DESC", -1,
                       &backward, nullptr);
    if (forward != nullptr) {
      // A bad page ends a scan; starting again ever further past it finds the rows beyond.
      std::int64_t from = 0;  // our rows are numbered from 1
      std::int64_t jump = 1;
      std::optional<std::int64_t> last;
      for (int tries = 0; tries < 64; ++tries) {
        if (scanInto(forward, from, rows, last)) break;
        // If rows 1 to 40 read and then a page fails, the next scan starts at 41. While nothing
        // reads, the start moves to 42, 44, 48 and 56, the jump doubling each time; a row that
        // reads sets the jump back to 1.
        if (last) {
          from = *last + 1;
          jump = 1;
        } else {
          from += jump;
          jump *= 2;
        }
      }
    }
    // Rows after the last bad page that the jumps went past, read from the top down.
    std::optional<std::int64_t> last;
    // Runs even when the forward scan reached the end; the map absorbs the repeats.
    if (backward != nullptr) scanInto(backward, std::numeric_limits<std::int64_t>::max(), rows, last);
    sqlite3_finalize(forward);
    sqlite3_finalize(backward);
  }
  std::vector<std::pair<std::string, SettingValue>> out;
  for (auto& [rowid, row] : rows) out.push_back(std::move(row));
  return out;
}

}  // namespace engine::salvage
