/*
 * Turns the text of two kinds of level file into checked values: readShootBull() reads three lines
 * of goal data, readLevel() a table of board cells. Both pull lines from a FastStringReader and
 * stop at the first problem with a LevelFormatError that names the resource and the line, so a
 * caller gets a complete result or none. The helpers before them share the number parsing and the
 * wording of the errors.
 */
#include "game/levels/level_readers.h"

#include <vector>

#include "game/core/goal_type.h"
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

std::string lowered(std::string_view word) {
  std::string out(word);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Lines 2 and 3: the key, then its number.
int readKeyAndNumber(std::string_view resource, int line, const std::string& raw, const std::string& key) {
  const std::string text = normaliseLine(raw);
  const auto tokens = splitSpaces(text);
  if (tokens.size() < 2)
    throw LevelFormatError(std::string(resource), line, text,
                           "expected \"" + key + " N\", got " + LevelFormatError::quote(text));
  // Case is ignored, so "Type 3" passes, but the message quotes the word as written. Tokens after
  // the number are not looked at.
  if (const std::string word(tokens[0]); lowered(word) != key)
    throw LevelFormatError(std::string(resource), line, word,
                           "expected the key \"" + key + "\", got " + LevelFormatError::quote(word));
  return parseOrThrow(resource, line, tokens[1], "");
}

void refuseBelow(std::string_view resource, int line, int value, int least, const std::string& what) {
  if (value >= least) return;
  throw LevelFormatError(std::string(resource), line, std::to_string(value),
                         what + " " + std::to_string(value) + " must be " + std::to_string(least) + " or more");
}

}  // namespace

ShootBullData readShootBull(std::string_view resource, std::string text) {
  FastStringReader reader(std::move(text));  // closed on every way out
  const auto missing = [&](int line, const std::string& what) {
    return LevelFormatError(std::string(resource), line, "", "the file ends before " + what);
  };
  const auto first = reader.ReadLine();
  if (!first) throw missing(1, "the shot count");
  // Split before trimming: the count must stand first, with no leading blank.
  const auto count = splitSpaces(*first);
  // Only the first token counts here. The lower bound waits until the type is known, because it is
  // 0 for a time-limit goal and 1 for the others.
  const int shots = parseOrThrow(resource, 1, count[0],
                                 count[0].empty() ? "the line must start with the shot count; " : "shot count ");
  const auto second = reader.ReadLine();
  if (!second) throw missing(2, "the goal type (\"type N\")");
  const int type = readKeyAndNumber(resource, 2, *second, "type");
  if (!core::GoalType::isKnown(type))
    throw LevelFormatError(std::string(resource), 2, std::to_string(type),
                           "goal type " + std::to_string(type) + " is not one of 1 to 5");
  const auto third = reader.ReadLine();
  if (!third) throw missing(3, "the goal quantity (\"quantity N\")");
  const int quantity = readKeyAndNumber(resource, 3, *third, "quantity");
  // The time-limit goal counts seconds, not shots: its files give 0.
  refuseBelow(resource, 1, shots, core::GoalType::countsShots(type) ? 1 : 0, "shot count");
  refuseBelow(resource, 3, quantity, 1, "goal quantity");
  // Blank lines are passed over but still counted, so the line number in an error matches the
  // file.
  for (int line = 4; const auto more = reader.ReadLine(); ++line) {
    const std::string rest = normaliseLine(*more);
    if (rest.empty()) continue;
    const std::string word(splitSpaces(rest)[0]);
    const std::string key = lowered(word);
    throw LevelFormatError(std::string(resource), line, word,
                           key == "type" || key == "quantity"
                               ? "duplicate key " + LevelFormatError::quote(word)
                               : "unknown key " + LevelFormatError::quote(word) + " (the file holds three lines)");
  }
  reader.Close();
  return {shots, type, quantity};
}

// Rows and tokens may fall short of the table, and the cells not reached keep "-": the line "1 2"
// in a table of 3 columns leaves the third cell empty.
LevelFile readLevel(std::string_view resource, std::string text, int rows, int cols) {
  FastStringReader reader(std::move(text));
  LevelFile out{LevelData(rows, cols), -1};
  int count = 0;
  bool bubbles = false;
  while (const auto raw = reader.ReadLine()) {
    const int line = count + 1;
    const std::string normalised = normaliseLine(*raw);
    const auto tokens = splitSpaces(normalised);
    // Both limits are checked before a cell is written, so data() is not asked for a cell outside
    // the table. A line break at the very end adds no row, since ReadLine() yields nothing after
    // it.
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
        // The same parse has just failed, so this call is made for its throw.
        parseOrThrow(resource, line, tokens[i], blank ? "blank line: " : "token " + std::to_string(i + 1) + ": ");
      }
      bubbles = bubbles || tokens[i] != "-";
      // The token is stored as text; the number is parsed only to check it.
      out.level.data(count, static_cast<int>(i)) = tokens[i];
    }
    ++count;
  }
  // Comes before the bubble test, which would also fail here but with a less exact message.
  if (count == 0) throw LevelFormatError(std::string(resource), 1, "", "the board is empty");
  if (!bubbles) throw LevelFormatError(std::string(resource), 1, "-", "the board has no bubbles, only \"-\"");
  // The index of the last row read, not a count: 12 lines give 11.
  out.rowsInData = count - 1;
  reader.Close();
  return out;
}

}  // namespace levels
