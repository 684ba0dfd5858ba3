#pragma once

namespace core {

// What a level asks of the player: Commondata.current_game_type, numbered as the level files
// number them.
namespace GoalType {
inline constexpr int TimeLimit = 1;  // keep going until the clock runs out
inline constexpr int TopRow = 2;     // empty every cell of the top row
inline constexpr int Rescue = 3;     // free the trapped animals
inline constexpr int Rotating = 4;   // the wheel: clear the board around its core
inline constexpr int Monster = 5;    // drop the monsters into the pots

inline constexpr bool isKnown(int type) { return type >= TimeLimit && type <= Monster; }
// Every type but the time limit spends a shot per throw.
inline constexpr bool countsShots(int type) { return type >= TopRow && type <= Monster; }
}  // namespace GoalType

}  // namespace core
