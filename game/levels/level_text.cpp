#include "game/levels/level_text.h"

#include <charconv>

namespace levels {
namespace {

// The white space that trimming and number parsing skip.
constexpr bool isWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trim(std::string_view s) {
  std::size_t first = 0;
  std::size_t last = s.size();
  while (first < last && isWhite(s[first])) ++first;
  while (last > first && isWhite(s[last - 1])) --last;
  return s.substr(first, last - first);
}

// The passes replace runs of 7, 6, 5, 4, 3 and 2 spaces, each left to right without overlap,
// trimming in between. Space runs between tokens never merge and, after the first trim, the
// line ends are never spaces, so each run can be squeezed on its own: n-space matches in a run
// of L leave L / n + L % n spaces.
std::size_t squeezedRun(std::size_t length) {
  for (std::size_t n = 7; n >= 2; --n) length = length / n + length % n;
  return length;
}

}  // namespace

std::string normaliseLine(std::string_view line) {
  const std::string_view t = trim(line);
  std::string out;
  out.reserve(t.size());
  for (std::size_t i = 0; i < t.size();) {
    if (t[i] != ' ') {
      out.push_back(t[i++]);
      continue;
    }
    std::size_t run = 0;
    while (i + run < t.size() && t[i + run] == ' ') ++run;
    out.append(squeezedRun(run), ' ');
    i += run;
  }
  return out;
}

std::vector<std::string_view> splitSpaces(std::string_view line) {
  std::vector<std::string_view> tokens;
  tokens.reserve(12);  // a board row's 11 tokens, and one too many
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
  if (s.size() <= digitsAt || s[digitsAt] < '0' || s[digitsAt] > '9') return std::nullopt;
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace levels
