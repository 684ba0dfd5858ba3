/*
 * Keeps replacement texts for levels under the resource names the game uses for its own. serve
 * checks a board file and a shot file and stores both; text looks among the stored ones first and
 * falls back to the game's assets. Serving a level again replaces its earlier pair, and other
 * levels stay as they were.
 */
#include "automation/level_files.h"

#include <fstream>
#include <sstream>

#include "automation/answer.h"
#include "engine/assets/assets.h"
#include "game/core/g.h"
#include "game/levels/level_readers.h"
#include "game/levels/levels.h"

namespace automation {

namespace {

std::string readFile(const std::filesystem::path& file) {
  std::error_code ec;
  // With an error code this check does not throw, so a path that cannot be examined ends in the
  // same CommandError as a missing file.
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
  const std::string boardName = levels::Levels::levelResourceName(level);
  const std::string shotName = levels::Levels::shootResourceName(level);
  // The shot file goes first because its game type decides how many rows the board is parsed with.
  int rows = core::G.rows;
  try {
    const levels::ShootBullData shoot = levels::readShootBull(shotName, shotText);
    rows = levels::rowsForGameType(shoot.current_game_type);
  } catch (const levels::LevelFormatError& e) {
    throw CommandError("shot file '" + shots.string() + "': " + e.what());
  }
  try {
    // The parsed board is dropped: the call is made only for the error it may throw, and the raw
    // text is what gets stored.
    levels::readLevel(boardName, boardText, rows, core::G.cols);
  } catch (const levels::LevelFormatError& e) {
    throw CommandError("board file '" + board.string() + "': " + e.what());
  }
  texts_[levels::Levels::levelResourceName(level)] = std::move(boardText);
  texts_[levels::Levels::shootResourceName(level)] = std::move(shotText);
}

std::optional<std::string> LevelFiles::text(std::string_view name) const {
  if (auto it = texts_.find(name); it != texts_.end()) return it->second;
  return engine::assets::loadText(name);
}

}  // namespace automation
