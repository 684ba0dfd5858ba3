#include "game/levels/level_readers.h"

#include <vector>

#include "game/levels/fast_string_reader.h"
#include "game/levels/level_format_error.h"
#include "game/levels/level_text.h"

namespace levels {
namespace {

int parseOrThrow(std::string_view resource, int line, std::string_view token, const std::string& where) {
  if (const auto value = parseDecimalInt(token)) return *value;
  const std::string t(token);
  throw LevelFormatError(std::string(resource), line, t, where + LevelFormatError::quote(t) + " is not a number");
}

// Lines 2 and 3: a word, then the number.
int readWordAndNumber(std::string_view resource, int line, const std::string& raw) {
  const std::string text = normaliseLine(raw);
  const auto tokens = splitSpaces(text);
  if (tokens.size() < 2)
    throw LevelFormatError(std::string(resource), line, text,
                           "expected a word and a number, got " + LevelFormatError::quote(text));
  return parseOrThrow(resource, line, tokens[1], "");
}

}  // namespace

ShootBullData readShootBull(std::string_view resource, std::string text) {
  FastStringReader reader(std::move(text));  // closed on every way out
  ShootBullData out;
  if (const auto line = reader.ReadLine()) {
    // Split before trimming: the count must stand first, with no leading blank.
    const auto tokens = splitSpaces(*line);
    out.current_bull_number = parseOrThrow(
        resource, 1, tokens[0], tokens[0].empty() ? "the line must start with the shot count; " : "shot count ");
  }
  if (const auto line = reader.ReadLine()) out.current_game_type = readWordAndNumber(resource, 2, *line);
  if (const auto line = reader.ReadLine()) out.current_target_quliity = readWordAndNumber(resource, 3, *line);
  reader.Close();
  return out;
}

LevelFile readLevel(std::string_view resource, std::string text, int rows, int cols) {
  FastStringReader reader(std::move(text));
  LevelFile out{LevelData(rows, cols), -1};
  int count = 0;
  while (const auto raw = reader.ReadLine()) {
    const int line = count + 1;
    const std::string normalised = normaliseLine(*raw);
    const auto tokens = splitSpaces(normalised);
    if (count >= out.level.rows())
      throw LevelFormatError(std::string(resource), line, std::string(tokens[0]),
                             "too many lines (at most " + std::to_string(out.level.rows()) + "), line starts " +
                                 LevelFormatError::quote(std::string(tokens[0])));
    if (tokens.size() > static_cast<std::size_t>(out.level.cols())) {
      const std::string extra(tokens[static_cast<std::size_t>(out.level.cols())]);
      throw LevelFormatError(std::string(resource), line, extra,
                             "too many tokens (at most " + std::to_string(out.level.cols()) + "), first extra " +
                                 LevelFormatError::quote(extra));
    }
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      if (tokens[i] != "-" && !parseDecimalInt(tokens[i])) {
        const bool blank = tokens[i].empty() && tokens.size() == 1;
        parseOrThrow(resource, line, tokens[i], blank ? "blank line: " : "token " + std::to_string(i + 1) + ": ");
      }
      out.level.data(count, static_cast<int>(i)) = tokens[i];
    }
    ++count;
  }
  out.rowsInData = count - 1;
  reader.Close();
  return out;
}

}  // namespace levels
