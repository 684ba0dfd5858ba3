// Feeds arbitrary text to both level-file readers. They must either read it or throw
// LevelFormatError; anything else (a crash, another exception, a read out of range) is a bug.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/core/goal_type.h"
#include "game/levels/level_format_error.h"
#include "game/levels/level_readers.h"
#include "game/levels/level_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);

  try {
    const levels::ShootBullData shoot = levels::readShootBull("leveldatashoot1", text);
    // Accepted means playable values: a known goal, something to reach, shots where they count.
    if (!core::GoalType::isKnown(shoot.current_game_type) || shoot.current_target_quliity < 1 ||
        shoot.current_bull_number < (core::GoalType::countsShots(shoot.current_game_type) ? 1 : 0))
      std::abort();
  } catch (const levels::LevelFormatError&) {
  }

  // Both table heights the game uses: the rotating board's 11 rows and the usual 250.
  for (const int rows : {11, 250}) {
    try {
      const levels::LevelFile file = levels::readLevel("leveldata1", text, rows, 11);
      if (file.rowsInData < -1 || file.rowsInData >= rows) std::abort();
      for (int row = 0; row < rows; ++row)
        for (int col = 0; col < 11; ++col) {
          const std::string& cell = file.level.data(row, col);
          if (cell != "-" && !levels::parseDecimalInt(cell)) std::abort();
        }
    } catch (const levels::LevelFormatError&) {
    }
  }
  return 0;
}
