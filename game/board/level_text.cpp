/*
 * Turns a raw level line into tokens and numbers. Lines should pass through normaliseLine before
 * splitSpaces, which cuts at every single space; its tokens are views, so the line must outlive
 * them.
 */
#include "game/board/level_text.h"

#include <charconv>

namespace board {
namespace {

constexpr std::string_view kWhite = " \t\n\v\f\r";

std::string_view trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(kWhite);
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(kWhite);
  return s.substr(first, last - first + 1);
}

// Left to right over non-overlapping runs; the result is not rescanned.
std::string replaceRuns(std::string_view s, std::size_t runLength) {
  const std::string run(runLength, ' ');
  std::string out;
  out.reserve(s.size());
  std::size_t pos = 0;
  for (;;) {
    const std::size_t hit = s.find(run, pos);
    if (hit == std::string_view::npos) break;
    out.append(s, pos, hit - pos);
    out.push_back(' ');
    pos = hit + runLength;
  }
  out.append(s, pos, std::string_view::npos);
  return out;
}

}  // namespace

std::string normaliseLine(std::string_view line) {
  std::string s(trim(line));
  // Most lines have no double space at all.
  if (s.find("  ") == std::string::npos) return s;
  // Longest runs first: nine spaces become three in the pass for 7, then one in the pass for 3.
  // Tabs inside the line stay.
  for (std::size_t run = 7; run >= 2; --run) s = std::string(trim(replaceRuns(s, run)));
  return s;
}

// Double spaces give an empty token, and an empty line gives one empty token, so the result is
// never empty.
std::vector<std::string_view> splitSpaces(std::string_view line) {
  std::vector<std::string_view> tokens;
  std::size_t start = 0;
  for (;;) {
    const std::size_t space = line.find(' ', start);
    if (space == std::string_view::npos) {
      tokens.push_back(line.substr(start));
      return tokens;
    }
    tokens.push_back(line.substr(start, space - start));
    start = space + 1;
  }
}

std::optional<std::int32_t> parseDecimalInt(std::string_view token) {
  std::string_view s = trim(token);
  const bool plus = !s.empty() && s.front() == '+';
  if (plus) s.remove_prefix(1);
  const std::size_t digitsAt = !plus && !s.empty() && s.front() == '-' ? 1 : 0;
  // from_chars accepts a minus but no plus, hence the plus removed above. Testing for a digit here
  // rejects "+-5".
  if (s.size() <= digitsAt || s[digitsAt] < '0' || s[digitsAt] > '9') return std::nullopt;
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Rejects trailing text such as "12a" and values that overflow 32 bits.
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace board
