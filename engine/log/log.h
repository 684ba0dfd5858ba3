#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { info, warning, error };

std::string_view toString(LogLevel);

struct LogLine {
  LogLevel level = LogLevel::info;
  std::string text;
};

// Information, warning and error lines go to stderr and, once a file is set, to the log file.
// One process-wide log: engines made in tests share it.
class Log {
 public:
  void info(std::string_view text) { write(LogLevel::info, text); }
  void warning(std::string_view text) { write(LogLevel::warning, text); }
  void error(std::string_view text) { write(LogLevel::error, text); }
  void write(LogLevel, std::string_view text);

  // Appends to this file from now on; an empty path stops file output. False if it cannot be
  // opened (reported on stderr; the log goes on without the file).
  bool setLogFile(const std::filesystem::path& path);
  // Stderr output can be silenced (the console keeps stdout for its answers either way).
  void setEcho(bool echo);

  static Log& instance();
};

namespace log {
inline void info(std::string_view text) { Log::instance().info(text); }
inline void warning(std::string_view text) { Log::instance().warning(text); }
inline void error(std::string_view text) { Log::instance().error(text); }
inline bool setLogFile(const std::filesystem::path& path) { return Log::instance().setLogFile(path); }
}  // namespace log

// Records every line written while it lives (captures nest). For tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines() const;          // texts, in order
  std::vector<std::string> lines(LogLevel) const;  // texts of one level
  const std::vector<LogLine>& entries() const { return entries_; }
  std::size_t count(LogLevel) const;
  bool contains(std::string_view text) const;  // some line equals text exactly
  void clear() { entries_.clear(); }

 private:
  friend class Log;
  std::vector<LogLine> entries_;
};

}  // namespace engine
