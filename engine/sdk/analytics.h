#pragma once

#include <string>
#include <string_view>

namespace engine {

class SdkSystem;

// The analytics service, played by the log: what would be sent is written there instead.
// Keys are never written out in full.
class Analytics {
 public:
  enum class LogLevel { Quiet, Normal, Verbose };

  explicit Analytics(SdkSystem& system) : system_(system) {}

  void setLogLevel(LogLevel level) { level_ = level; }
  LogLevel logLevel() const { return level_; }
  void start(std::string_view iosKey, std::string_view androidKey);
  bool started() const { return started_; }
  int startCount() const { return starts_; }
  void logEvent(std::string_view name);

 private:
  SdkSystem& system_;
  LogLevel level_ = LogLevel::Normal;
  bool started_ = false;
  int starts_ = 0;
};

}  // namespace engine
