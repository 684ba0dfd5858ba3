/*
 * Writes a game result as one line of space-separated values and reads it back; the values carry
 * no names, so both functions must keep the same order.
 */
#include "tools/autoplay/game_result.h"

#include <cmath>
#include <sstream>

namespace autoplay {

std::string resultLine(const GameResult& r) {
  std::ostringstream out;
  // The bot name must be a single word, or the fields after it would shift. Scores are rounded:
  // 1234.6 comes back as 1235.
  out << "result " << r.level << ' ' << r.seed << ' ' << r.bot << ' ' << r.won << ' ' << r.timedOut << ' ' << r.stars
      << ' ' << r.shotsUsed << ' ' << r.shotsLeft << ' ' << r.secondsLeft << ' ' << r.goalType << ' ' << r.needed << ' '
      << std::lround(r.score) << ' ' << std::lround(r.maxScore);
  for (int c : r.potCatches) out << ' ' << c;
  return out.str();
}

std::optional<GameResult> parseResultLine(const std::string& line) {
  std::istringstream in(line);
  std::string tag;
  GameResult r;
  // The empty line of a failed job stops here.
  if (!(in >> tag) || tag != "result") return std::nullopt;
  if (!(in >> r.level >> r.seed >> r.bot >> r.won >> r.timedOut >> r.stars >> r.shotsUsed >> r.shotsLeft >>
        r.secondsLeft >> r.goalType >> r.needed >> r.score >> r.maxScore))
    return std::nullopt;
  for (int& c : r.potCatches)
    if (!(in >> c)) return std::nullopt;
  return r;
}

}  // namespace autoplay
