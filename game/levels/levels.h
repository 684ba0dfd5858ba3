#pragma once

// The level loader: reads a level's two text resources into the shared state.
//
//   levels::Levels* levels = levels::Levels::Instance();  // null only after shutdown
//   levels->LoadLevelData(7);   // "leveldatashoot7" then "leveldata7"; may throw LevelFormatError
//   const levels::LevelData* level = levels->GetLevel(0);  // set once a load succeeded
//   level->data(row, col);      // "-" or a decimal kind number, see numberToType()
//   // now set: Commondata.current_bull_number, current_game_type, current_target_quliity,
//   //          G.rows (11 for goal type 4, else 250), G.rowsInData (last line's row)
//   levels->getLevelTypeList(); // the raw lines of "LevelType", line k for level k + 1
//
// A bad or missing file throws LevelFormatError (resource, line, token) and changes nothing at all.
// To parse text without an engine, use readShootBull()/readLevel() from level_readers.h.
// setTextSource() serves the texts from elsewhere (the console's levelfile command, tests).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton.h"
#include "game/levels/level_data.h"
#include "game/levels/level_format_error.h"
#include "game/levels/level_readers.h"

namespace levels {

class Levels : public core::Singleton<Levels> {
 public:
  // A text resource by name, or nullopt when there is none.
  using TextSource = std::function<std::optional<std::string>(std::string_view name)>;

  std::string data;  // the text resource read last
  int current = 0;   // kept for the editor; nothing reads it

  void awake() override;

  // A fresh level list, then the shot file, then the board file of that level.
  void LoadLevelData(int number);
  // The level at that position of the list (callers ask for 0); null past its end.
  const LevelData* GetLevel(int number) const;
  // The two readers on their own: the shot file into Commondata and G.rows, the board file
  // (sized by the current G.rows) appended to the list and G.rowsInData.
  void LoadShootBull(int number);
  void LoadLevel(int number);
  // The lines of "LevelType" as they stand; empty if the resource is missing.
  std::vector<std::string> getLevelTypeList();

  // The engine's text assets unless replaced; an empty source goes back to them.
  void setTextSource(TextSource source);

  static std::string shootResourceName(int number) { return "leveldatashoot" + std::to_string(number); }
  static std::string levelResourceName(int number) { return "leveldata" + std::to_string(number); }

 private:
  std::optional<std::string> loadText(const std::string& name) const;
  std::string loadRequired(const std::string& name) const;
  static void apply(const ShootBullData& shoot);

  std::vector<LevelData> _levels;
  TextSource source_;
};

}  // namespace levels
