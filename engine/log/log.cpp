/*
 * Sends each line to stderr unless echo is off, to the log file if one is open, and to the living
 * captures, all under one mutex so that lines from different threads do not mix. The state sits in
 * a single LogState behind state(), not in Log, which has no fields. A capture registers itself
 * when made and must leave the list when destroyed, since write() follows the raw pointers.
 */
#include "engine/log/log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::ofstream file;
  bool echo = true;
  std::vector<LogCapture*> captures;
};

LogState& state() {
  static LogState* s = new LogState;  // outlives every static that might log on exit
  return *s;
}

}  // namespace

std::string_view toString(LogLevel level) {
  switch (level) {
    case LogLevel::info: return "info";
    case LogLevel::warning: return "warning";
    case LogLevel::error: return "error";
  }
  return "info";
}

Log& Log::instance() {
  static Log log;
  return log;
}

void Log::write(LogLevel level, std::string_view text) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  if (s.echo) {
    // %s needs terminated text, which the literals from toString() are; text may not be, so its
    // length is passed along.
    std::fprintf(stderr, "%s: %.*s\n", toString(level).data(), static_cast<int>(text.size()), text.data());
  }
  if (s.file.is_open()) {
    s.file << toString(level) << ": " << text << '\n';
    s.file.flush();  // a crash must not eat the last lines
  }
  for (LogCapture* c : s.captures) c->entries_.push_back({level, std::string(text)});
}

bool Log::setLogFile(const std::filesystem::path& path) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  // The old file is closed first, so a failed open leaves no log file at all, not the previous
  // one.
  if (s.file.is_open()) s.file.close();
  if (path.empty()) return true;
  s.file.open(path, std::ios::app);
  if (!s.file.is_open()) {
    // Printed directly, since write() would lock the mutex already held here.
    std::fprintf(stderr, "error: cannot open log file %s\n", path.string().c_str());
    return false;
  }
  return true;
}

void Log::setEcho(bool echo) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

LogCapture::LogCapture() {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.captures.push_back(this);
}

LogCapture::~LogCapture() {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  std::erase(s.captures, this);
}

std::vector<std::string> LogCapture::lines() const {
  std::vector<std::string> out;
  for (const LogLine& l : entries_) out.push_back(l.text);
  return out;
}

std::vector<std::string> LogCapture::lines(LogLevel level) const {
  std::vector<std::string> out;
  for (const LogLine& l : entries_)
    if (l.level == level) out.push_back(l.text);
  return out;
}

std::size_t LogCapture::count(LogLevel level) const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [&](const LogLine& l) { return l.level == level; }));
}

bool LogCapture::contains(std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogLine& l) { return l.text == text; });
}

}  // namespace engine
