/*
 * Turns finished levels into the text of the game's level files. Each function builds its whole
 * text in memory from the Level it is given and touches no file, so the caller decides where the
 * text goes. The shot and type texts read the goal through level.plan, which must therefore point
 * at a live plan.
 */
#include "tools/levelgen/level_files.h"

#include <string>

namespace levelgen {

std::string boardText(const Level& level) {
  std::string out;
  for (int r = 0; r < level.tokens.rows(); ++r) {
    std::string line = (r & 1) ? "  " : "";
    // Odd rows have only ten real cells: column 10 gives u = 21, which is off the board, so get
    // returns 0 and the line ends in "-".
    for (int col = 0; col < kCols; ++col) {
      const Cell c = cellAt(r, col);
      const int t = level.tokens.get(c);
      std::string cell = t == 0 ? "-" : std::to_string(t);
      if (col > 0) line += ' ';
      // Tokens 5, 0 and 105 come out as "  5   - 105". A token may have three characters at most,
      // because the subtraction is unsigned and would wrap to a huge padding length.
      line += std::string(3 - cell.size(), ' ') + cell;
    }
    out += line + '\n';
  }
  return out;
}

std::string shotText(const Level& level) {
  // The goal goes out as its enum number, so renumbering the Goal enum changes the files'
  // contents.
  return std::to_string(level.shots) + "\ntype " + std::to_string(static_cast<int>(level.plan->goal)) + "\nquantity " +
         std::to_string(level.quantity) + "\n";
}

std::string levelTypeText(const std::vector<Level>& levels) {
  std::string out;
  // The line position is the only link to a level, so the vector must be in level order.
  for (const Level& level : levels) out += std::to_string(static_cast<int>(level.plan->goal)) + "\n";
  return out;
}

}  // namespace levelgen
