/*
 * Turns settings commits into lines of JSON and rebuilds from them what the store should hold.
 * Recording appends through a descriptor kept open for the journal's lifetime, reading replays the
 * lines in order so that later values win, and restarting squashes the result into one line. Both
 * writers share lineOf, so the reader has a single format to handle.
 */
#include "tools/soak/journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace soak {

namespace {

using Json = nlohmann::json;

Json toJson(const std::optional<engine::SettingValue>& value) {
  if (!value) return nullptr;
  if (const auto* number = std::get_if<std::int64_t>(&*value)) return *number;
  return std::get<std::string>(*value);
}

std::optional<engine::SettingValue> fromJson(const Json& value) {
  if (value.is_null()) return std::nullopt;
  // The parser stores a plain 5 as unsigned, and this test accepts that as well as signed numbers.
  if (value.is_number_integer()) return engine::SettingValue(value.get<std::int64_t>());
  return engine::SettingValue(value.get<std::string>());
}

std::string lineOf(const Values& values, bool committed) {
  Json changes = Json::object();
  for (const auto& [key, value] : values) changes[key] = toJson(value);
  return Json{{committed ? "done" : "intent", changes}}.dump() + "\n";
}

void writeLine(int fd, const std::string& line) {
  // One write: a kill lands before it, after it, or (rarely) tears it, never interleaves it.
  const ssize_t written = ::write(fd, line.data(), line.size());
  (void)written;
}

}  // namespace

Journal::Journal(const std::filesystem::path& file)
    : fd_(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {}

Journal::~Journal() {
  if (fd_ >= 0) ::close(fd_);
}

void Journal::record(const engine::SettingsStore::Committed& changes, bool committed) {
  Values values(changes.begin(), changes.end());
  if (fd_ >= 0) writeLine(fd_, lineOf(values, committed));
}

Expected readJournal(const std::filesystem::path& file) {
  Expected expected;
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  std::size_t at = 0;
  // Text after the last newline is never parsed. A file that can't be opened gives empty text and
  // so an empty result.
  for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    const Json line = Json::parse(text.substr(at, end - at), nullptr, false);
    if (line.is_discarded() || !line.is_object() || line.empty()) continue;
    const bool done = line.contains("done");
    Values values;
    for (const auto& [key, value] : line.at(done ? "done" : "intent").items()) values[key] = fromJson(value);
    if (done) {
      // Done lines add up by key: {"a":1} followed by {"b":2} keeps both, and a later {"a":null}
      // marks a as erased.
      for (auto& [key, value] : values) expected.committed[key] = std::move(value);
      expected.inFlight.reset();
    } else {
      expected.inFlight = std::move(values);
    }
  }
  return expected;
}

void restartJournal(const std::filesystem::path& file, const Values& values) {
  const std::filesystem::path fresh = file.string() + ".new";
  // The temporary stream closes at the end of this statement, before the rename, so a kill between
  // the two leaves the old journal in place.
  std::ofstream(fresh, std::ios::binary | std::ios::trunc) << lineOf(values, true);
  std::filesystem::rename(fresh, file);
}

}  // namespace soak
