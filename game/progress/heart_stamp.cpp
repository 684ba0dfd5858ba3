/*
 * Writes and reads the refill stamp, a month and the seconds within it joined by a dash. Parsing
 * tells a stamp that was never set from a damaged one.
 */
#include "game/progress/heart_stamp.h"

#include <charconv>

#include "engine/time/clock.h"

namespace progress {
namespace {

constexpr int kLatestSeconds = 31 * 86400 + 86399;  // 23:59:59 on day 31

std::optional<int> plainNumber(std::string_view text) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;  // no sign, no blanks
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Rejects numbers too big for an int and trailing characters, as in "12x".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// Days count from 1, so day 2 at 01:00:05 in March becomes "3-176405".
HeartStamp HeartStamp::at(const engine::DateTime& local) {
  return {local.month, local.day * 86400 + local.hour * 3600 + local.minute * 60 + local.second};
}

std::string HeartStamp::text() const { return std::to_string(month) + "-" + std::to_string(seconds); }

ParsedHeartStamp parseHeartStamp(std::string_view text) {
  // "0" counts as no stamp, not as a damaged one.
  if (text.empty() || text == "0") return {};
  const auto dash = text.find('-');
  if (dash == std::string_view::npos) return {ParsedHeartStamp::State::malformed, {}};
  const auto month = plainNumber(text.substr(0, dash));
  const auto seconds = plainNumber(text.substr(dash + 1));
  if (!month || !seconds || *month < 1 || *month > 12 || *seconds > kLatestSeconds)
    return {ParsedHeartStamp::State::malformed, {}};
  return {ParsedHeartStamp::State::valid, {*month, *seconds}};
}

}  // namespace progress
