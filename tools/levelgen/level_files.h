#pragma once

#include <string>
#include <vector>

#include "tools/levelgen/level.h"

namespace levelgen {

// The board file: one line per row, top first; "-" for an empty cell, columns
// padded for reading (the loader folds runs of spaces) and odd rows indented
// half a cell, the way they sit on the board. Odd rows end in "-".
std::string boardText(const Level& level);

// Shots on the first line, then the goal type and the goal quantity, each after a word.
std::string shotText(const Level& level);

// One goal type per line, level 1 first.
std::string levelTypeText(const std::vector<Level>& levels);

}  // namespace levelgen
