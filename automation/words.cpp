/*
 * Splits a console line at blanks and hands out its arguments as text, whole numbers or floats.
 * The constructor stores each word with its place in the line; the getters all go through text,
 * which throws when the argument is missing. A number must fill its whole word. Bad input leaves
 * as a CommandError that names the argument, so command handlers can use what they get without
 * further parsing checks.
 */
#include "automation/words.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "automation/answer.h"

namespace automation {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string inQuotes(std::string_view s) { return "'" + std::string(s) + "'"; }

}  // namespace

Words::Words(std::string_view line) : line_(line) {
  std::size_t i = 0;
  while (i < line_.size()) {
    while (i < line_.size() && isBlank(line_[i])) ++i;
    // Reached when the line ends in blanks; without it an empty last word would be stored.
    if (i == line_.size()) break;
    const std::size_t start = i;
    while (i < line_.size() && !isBlank(line_[i])) ++i;
    // starts_ and words_ grow together, so one index fits both; rest relies on that.
    starts_.push_back(start);
    words_.push_back(line_.substr(start, i - start));
  }
}

void Words::expectCount(std::size_t min, std::size_t max) const {
  if (count() < min) {
    throw CommandError("'" + command() + "' needs " + std::to_string(min) + (min == 1 ? " argument" : " arguments") +
                       ", got " + std::to_string(count()));
  }
  if (count() > max) {
    throw CommandError("'" + command() + "' takes at most " + std::to_string(max) +
                       (max == 1 ? " argument" : " arguments") + ", got " + std::to_string(count()));
  }
}

const std::string& Words::text(std::size_t index, std::string_view what) const {
  if (!has(index)) throw CommandError("'" + command() + "' is missing its " + std::string(what));
  // Word 0 is the command itself, so argument 0 is word 1.
  return words_[index + 1];
}

std::string Words::rest(std::size_t index, std::string_view what) const {
  // Called only for its check that the argument exists.
  text(index, what);
  // Cut from the original line and not joined from words, so double spaces inside the text
  // survive.
  std::string out = line_.substr(starts_[index + 1]);
  while (!out.empty() && isBlank(out.back())) out.pop_back();
  return out;
}

long long Words::integer(std::size_t index, std::string_view what, long long min, long long max) const {
  const std::string& word = text(index, what);
  long long value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Range errors are told apart from malformed words: with limits 0 to 1000, "2000" and a number
  // too long for long long are out of range, while "12x" is not a whole number.
  if (ec == std::errc::result_out_of_range ||
      (ec == std::errc() && end == word.data() + word.size() && (value < min || value > max))) {
    throw CommandError(std::string(what) + " " + inQuotes(word) + " is out of range " + std::to_string(min) + " to " +
                       std::to_string(max));
  }
  if (ec != std::errc() || end != word.data() + word.size())
    throw CommandError(std::string(what) + " " + inQuotes(word) + " is not a whole number");
  return value;
}

std::uint64_t Words::unsignedInteger(std::size_t index, std::string_view what) const {
  const std::string& word = text(index, what);
  std::uint64_t value = 0;
  // from_chars takes no minus sign for an unsigned type, so "-1" ends up in the second error
  // below.
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec == std::errc::result_out_of_range)
    throw CommandError(std::string(what) + " " + inQuotes(word) + " is too large");
  if (ec != std::errc() || end != word.data() + word.size())
    throw CommandError(std::string(what) + " " + inQuotes(word) + " is not a whole number of 0 or more");
  return value;
}

float Words::number(std::size_t index, std::string_view what) const {
  const std::string& word = text(index, what);
  float value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  const bool whole = end == word.data() + word.size();
  if (whole && ec == std::errc::result_out_of_range)
    throw CommandError(std::string(what) + " " + inQuotes(word) + " is out of range");
  // "inf" and "nan" parse without an error, so isfinite has to refuse them here; callers' range
  // checks rely on it.
  if (ec != std::errc() || !whole || !std::isfinite(value))
    throw CommandError(std::string(what) + " " + inQuotes(word) + " is not a number");
  return value;
}

}  // namespace automation
