#pragma once

// Reads the shipped levels through the game's loader and checks the rules every
// level must keep. Each broken rule is one line naming the level and the cell.

#include <string>
#include <string_view>
#include <vector>

namespace levels::audit {

constexpr int kLevelCount = 200;

// One level as the loader left it.
struct LoadedLevel {
  int number = 0;
  std::string error;                            // why it could not be loaded; empty when it was
  int shots = 0;                                // Commondata.current_bull_number
  int type = 0;                                 // Commondata.current_game_type
  int quantity = 0;                             // Commondata.current_target_quliity
  int tableRows = 0;                            // G.rows
  int depth = 0;                                // G.rowsInData + 1: lines in the board file
  std::vector<std::vector<std::string>> cells;  // depth rows of G.cols tokens

  // The level-file number in a cell, or 0 for "-" (and for anything unreadable,
  // which the kinds check reports).
  int number_at(int row, int col) const;
};

struct Campaign {
  std::vector<LoadedLevel> levels;      // level 1 first
  std::vector<std::string> levelTypes;  // the raw lines of "LevelType"
};

// Every level from the current assets root, through levels::Levels (needs a running engine).
Campaign loadCampaign();

// A level from its two texts, through the same readers (for checking the checks).
LoadedLevel levelFromText(int number, std::string_view shotText, std::string_view boardText);

// The rules, grouped; each returns the broken ones.
std::vector<std::string> checkCells(const LoadedLevel& level);     // kinds, ranges, shape of the table
std::vector<std::string> checkHanging(const LoadedLevel& level);   // nothing floats at the start
std::vector<std::string> checkGoal(const LoadedLevel& level);      // the goal can be met
std::vector<std::string> checkCampaign(const Campaign& campaign);  // types agree, ideas arrive and return

}  // namespace levels::audit
