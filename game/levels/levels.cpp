/*
 * Fetches level texts by name, has them parsed, and stores the results in Commondata, G and the
 * level list. LoadLevelData takes both files in one go; LoadShootBull and LoadLevel take one each.
 * LoadLevel sizes the board by G.rows, so the shot file of the same level has to be applied before
 * it.
 */
#include "game/levels/levels.h"

#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/levels/fast_string_reader.h"

namespace levels {

// The level list and a replaced text source live in this object, so it has to outlast the scene
// that made it.
void Levels::awake() { engine().scenes().dontDestroyOnLoad(gameObject()); }

void Levels::setTextSource(TextSource source) { source_ = std::move(source); }

std::optional<std::string> Levels::loadText(const std::string& name) const {
  return source_ ? source_(name) : engine::assets::loadText(name);
}

void Levels::apply(const ShootBullData& shoot) {
  core::Commondata.current_bull_number = shoot.current_bull_number;
  core::Commondata.current_game_type = shoot.current_game_type;
  // Derived from the goal type, not read from the file: type 4 gives 11 rows, type 1 gives 250.
  core::G.rows = rowsForGameType(shoot.current_game_type);
  core::Commondata.current_target_quliity = shoot.current_target_quliity;
}

// A level without one of its files cannot be played: refused like a bad file.
std::string Levels::loadRequired(const std::string& name) const {
  std::optional<std::string> text = loadText(name);
  if (!text) throw LevelFormatError(name, "the file is missing");
  return std::move(*text);
}

// Both files are parsed before anything is stored, so a bad one leaves the previous level's
// state whole instead of half of each.
void Levels::LoadLevelData(int number) {
  const std::string shootName = shootResourceName(number);
  const std::string levelName = levelResourceName(number);
  std::string shootText = loadRequired(shootName);
  std::string levelText = loadRequired(levelName);
  const ShootBullData shoot = readShootBull(shootName, shootText);
  // The row count comes from the shot file just parsed, because G.rows still belongs to the
  // previous level until apply() runs.
  LevelFile level = readLevel(levelName, levelText, rowsForGameType(shoot.current_game_type), core::G.cols);

  _levels.clear();
  apply(shoot);
  core::G.rowsInData = level.rowsInData;
  _levels.push_back(std::move(level.level));
  data = std::move(levelText);
}

// The pointer leads into the vector, so a later load, which clears or grows the list, can leave it
// dangling.
const LevelData* Levels::GetLevel(int number) const {
  if (number < 0 || static_cast<std::size_t>(number) >= _levels.size()) return nullptr;
  return &_levels[static_cast<std::size_t>(number)];
}

void Levels::LoadShootBull(int number) {
  const std::string name = shootResourceName(number);
  std::string text = loadRequired(name);
  apply(readShootBull(name, text));
  data = std::move(text);
}

// Appends without clearing: after LoadLevelData the new board is at position 1, and GetLevel(0)
// still gives the earlier one.
void Levels::LoadLevel(int number) {
  const std::string name = levelResourceName(number);
  std::string text = loadRequired(name);
  LevelFile level = readLevel(name, text, core::G.rows, core::G.cols);
  core::G.rowsInData = level.rowsInData;
  _levels.push_back(std::move(level.level));
  data = std::move(text);
}

std::vector<std::string> Levels::getLevelTypeList() {
  std::vector<std::string> lines;
  std::optional<std::string> text = loadText("LevelType");
  if (!text) return lines;
  FastStringReader reader(*text);
  while (auto line = reader.ReadLine()) lines.push_back(std::move(*line));
  // Moved only once the reader has run to the end of the text.
  data = std::move(*text);
  return lines;
}

}  // namespace levels
