#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/held_changes.h"

struct sqlite3;

namespace engine::salvage {

// "<file>.backup": a copy of a good store, taken with SQLite's online backup.
std::filesystem::path backupFileOf(const std::filesystem::path& file);

// Writes the copy beside the backup and renames it over, so a crash never leaves half a backup.
bool backUp(sqlite3* db, const std::filesystem::path& backupFile, std::string& error);

// Copies a backup that passes its check into db (an empty store). False if there is none or it
// is damaged too.
bool restoreBackup(const std::filesystem::path& backupFile, sqlite3* db, std::string& error);

// Moves a damaged file aside with its -wal and -shm (journals first, so a crash in between never
// leaves a journal beside a fresh file). Returns where the file went.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& error);

// Every settings row of a damaged store that still reads; rows past a bad page are looked for
// further on.
std::vector<std::pair<std::string, SettingValue>> readableRows(const std::filesystem::path& file);

}  // namespace engine::salvage
