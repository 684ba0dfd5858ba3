#pragma once

#include <string>
#include <string_view>

#include "game/core/goal_type.h"
#include "game/levels/level_data.h"

namespace levels {

// The two level-file readers, free of any engine state: they only parse. Both
// throw LevelFormatError on a bad file and then hold nothing half read. What they
// accept can be played: a file that would start a level nobody can finish is refused.

// What a shot file ("leveldatashoot<N>") says: "<shots>", "type <1 to 5>" and
// "quantity <1 or more>" on three lines. Shots are 1 or more where they are counted
// (0 or more on the time limit); no other key, and no key twice.
struct ShootBullData {
  int current_bull_number = 0;     // line 1, token 0 (raw line, no leading blank)
  int current_game_type = 0;       // line 2, token 1
  int current_target_quliity = 0;  // line 3, token 1
};
ShootBullData readShootBull(std::string_view resource, std::string text);

// Board table height for a goal type: 11 on the rotating board (type 4), else 250.
constexpr int rowsForGameType(int type) { return type == core::GoalType::Rotating ? 11 : 250; }

// A board file ("leveldata<N>"): one row per line, at most `rows` lines of at
// most `cols` tokens, each "-" or a decimal integer, and at least one bubble.
struct LevelFile {
  LevelData level;
  int rowsInData;  // number of lines read - 1
};
LevelFile readLevel(std::string_view resource, std::string text, int rows, int cols);

}  // namespace levels
