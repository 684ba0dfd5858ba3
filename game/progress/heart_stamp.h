#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct DateTime;
}

namespace progress {

// The refill clock's saved stamp: "<month>-<seconds>", the local month 1 to 12 and the local
// day of the month * 86400 + hour * 3600 + minute * 60 + second.
struct HeartStamp {
  int month = 0;
  int seconds = 0;

  static HeartStamp at(const engine::DateTime& local);
  std::string text() const;
};

struct ParsedHeartStamp {
  enum class State { none, valid, malformed };
  State state = State::none;  // none: the default "0" (or empty), no clock running
  HeartStamp stamp;
};

// Anything but two plain decimal numbers, or a month or a seconds count no calendar gives, is
// malformed.
ParsedHeartStamp parseHeartStamp(std::string_view text);

}  // namespace progress
