#include "automation/level_files.h"

#include <fstream>
#include <sstream>

#include "automation/answer.h"
#include "engine/assets/assets.h"
#include "game/board/g.h"
#include "game/board/level_readers.h"
#include "game/board/levels.h"

namespace automation {

namespace {

std::string readFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec))
    throw CommandError("level file '" + file.string() + "' does not exist or is not a file");
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) throw CommandError("level file '" + file.string() + "' cannot be read");
  return text.str();
}

}  // namespace

void LevelFiles::serve(int level, const std::filesystem::path& board, const std::filesystem::path& shots) {
  // Both are read and parsed before either is kept, so a refused pair changes nothing and a bad
  // file is named here rather than at the level start.
  std::string boardText = readFile(board);
  std::string shotText = readFile(shots);
  const std::string boardName = board::Levels::levelResourceName(level);
  const std::string shotName = board::Levels::shootResourceName(level);
  int rows = board::G.rows;
  try {
    const board::ShootBullData shoot = board::readShootBull(shotName, shotText);
    if (shoot.current_game_type) rows = board::rowsForGameType(*shoot.current_game_type);
  } catch (const board::LevelFormatError& e) {
    throw CommandError("shot file '" + shots.string() + "': " + e.what());
  }
  try {
    board::readLevel(boardName, boardText, rows, board::G.cols);
  } catch (const board::LevelFormatError& e) {
    throw CommandError("board file '" + board.string() + "': " + e.what());
  }
  texts_[board::Levels::levelResourceName(level)] = std::move(boardText);
  texts_[board::Levels::shootResourceName(level)] = std::move(shotText);
}

std::optional<std::string> LevelFiles::text(std::string_view name) const {
  if (auto it = texts_.find(name); it != texts_.end()) return it->second;
  return engine::assets::loadText(name);
}

}  // namespace automation
