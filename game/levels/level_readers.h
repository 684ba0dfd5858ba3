#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/goal_type.h"
#include "game/levels/level_data.h"

namespace levels {

// The two level-file readers, free of any engine state: they only parse. Both
// throw LevelFormatError on a bad file and then hold nothing half read.

// What a shot file ("leveldatashoot<N>") says. A value is nullopt when the file
// ends before its line.
struct ShootBullData {
  std::optional<int> current_bull_number;     // line 1, token 0 (raw line, no leading blank)
  std::optional<int> current_game_type;       // line 2, token 1
  std::optional<int> current_target_quliity;  // line 3, token 1
};
ShootBullData readShootBull(std::string_view resource, std::string text);

// Board table height for a goal type: 11 on the rotating board (type 4), else 250.
constexpr int rowsForGameType(int type) { return type == core::GoalType::Rotating ? 11 : 250; }

// A board file ("leveldata<N>"): one row per line, at most `rows` lines of at
// most `cols` tokens, each "-" or a decimal integer.
struct LevelFile {
  LevelData level;
  int rowsInData;  // number of lines read - 1
};
LevelFile readLevel(std::string_view resource, std::string text, int rows, int cols);

}  // namespace levels
