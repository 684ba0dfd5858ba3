/*
 * Loads the levels in ascending order and keeps one set of the codes met so far, so a code is
 * credited to the first level that uses it. The order of the loop is what makes the result right.
 */
#include "game/menus/level_census.h"

#include <set>

#include "game/levels/levels.h"

namespace menus {

std::string levelCensus(levels::Levels& levels, int lastLevel, std::string& problems) {
  std::string text;
  std::set<std::string> seen;
  for (int level = 1; level <= lastLevel; ++level) {
    try {
      levels.LoadLevelData(level);
    } catch (const levels::LevelFormatError& e) {
      problems += std::string(e.what()) + "\n";
      // A level that fails to parse leaves its codes out of the set, so a later level can be
      // credited with them.
      continue;
    }
    const levels::LevelData* data = levels.GetLevel(0);
    if (data == nullptr) continue;
    bool lined = false;
    for (int row = 0; row < data->rows(); ++row) {
      for (int col = 0; col < data->cols(); ++col) {
        const std::string& code = data->data(row, col);
        // The insert both tests and records, so the scan goes on after the level has its line: if
        // level 3 brings in A and B, only 3_A is written, but B must not be credited to level 4.
        if (code.empty() || code == "-" || !seen.insert(code).second) continue;
        if (!lined) text += std::to_string(level) + "_" + code + "\n";
        lined = true;
      }
    }
  }
  return text;
}

}  // namespace menus
