/*
 * Loads levels into plain tables of tokens and tests them against the rules of play, giving one
 * text line for each broken rule. A table comes from the game's loader, whose results land in
 * globals and are copied out at once, or from two texts handed in. The checks work on that copy,
 * though core::G still supplies the column count and the radius. A level that failed to load
 * carries an error text: checkCells reports it, while checkHanging and checkGoal return nothing
 * for it, so it is not reported three times.
 */
#include "tests/game/levels/level_audit.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>
#include <map>
#include <set>

#include "engine/assets/assets.h"
#include "game/board/bubble_type.h"
#include "game/board/misc.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/levels/level_readers.h"
#include "game/levels/level_text.h"
#include "game/levels/levels.h"

namespace levels::audit {
namespace {

using board::Index;
using board::LBRect;
using board::Misc;

// Levels on which checkCampaign accepts the first appearance of a kind or goal type. Moving such a
// debut to another level means changing this list too.
constexpr int kGuided[] = {1, 2, 3, 4, 5, 6, 8, 9, 11, 18, 23, 31, 37, 41, 51, 56, 59, 70, 77};
constexpr Index kCore{4, 5};

bool isGuided(int level) { return std::find(std::begin(kGuided), std::end(kGuided), level) != std::end(kGuided); }

// Row and column count from 0, so cell (4, 5) is the sixth token on the fifth line of the board
// file.
std::string cellName(const LoadedLevel& l, int row, int col) {
  return "level " + std::to_string(l.number) + " cell (" + std::to_string(row) + ", " + std::to_string(col) + "): ";
}
std::string levelName(const LoadedLevel& l) { return "level " + std::to_string(l.number) + ": "; }

// Numbers above 100 lose their hundreds: 103 and 203 both give kind 3 and 154 gives 54, while 100
// stays 100 and is then refused by validKind.
int kindOf(int number) { return board::toInt(board::numberToType(number)); }
bool held(int number) { return number > 100; }
// 0 is not valid either: an empty cell is written "-", which checkCells skips before asking, so a
// written 0 is reported.
bool validKind(int k) {
  return (k >= 1 && k <= 6) || (k >= 21 && k <= 26) || (k >= 31 && k <= 40) || (k >= 51 && k <= 54);
}
// Never bursts and never removes itself when hit: only a fall or a blast takes it.
bool stubborn(int k) { return k == 31 || k == 32 || k == 36 || k == 52; }
// Kinds 21 to 26 share the colours 1 to 6, so 24 counts as colour 4. The result 0 means no colour,
// which lets callers use it as a condition.
int colourOf(int k) { return k >= 1 && k <= 6 ? k : k >= 21 && k <= 26 ? k - 20 : 0; }

// Odd rows are one cell shorter than even ones: with 11 columns, row 3 ends at column 9.
bool onBoard(const LoadedLevel& l, Index i) {
  return i.row >= 0 && i.row < l.depth && i.col >= 0 && i.col < core::G.cols - (i.row & 1);
}

// The height is one bubble's diameter plus 249 row steps of radius times the square root of 3,
// which is 250 rows packed in a honeycomb. The rectangle is centred on the origin.
LBRect field() {
  const float h = 2 * core::G.radius + core::G.radius * 1.7320508f * 249;
  return LBRect(-core::G.radius * core::G.cols, -h / 2, 2 * core::G.radius * core::G.cols, h);
}

// The checks use just the differences between two centres, so where field() puts the board does
// not affect them.
engine::Vec3 centre(board::Index i) { return Misc::IndexToPosition(field(), i, -1); }

LoadedLevel fromLoader(int number) {
  LoadedLevel l;
  l.number = number;
  for (const std::string& name : {Levels::shootResourceName(number), Levels::levelResourceName(number)}) {
    if (!engine::assets::find(engine::assets::Kind::text, name)) l.error = name + " is missing";
  }
  if (!l.error.empty()) return l;
  try {
    levels::Levels* levels = levels::Levels::Instance();
    levels->LoadLevelData(number);
    const LevelData* board = levels->GetLevel(0);
    if (board == nullptr) {
      l.error = "no board table";
      return l;
    }
    // These globals describe the level loaded last, so they must be copied before the next
    // LoadLevelData call.
    l.shots = core::Commondata.current_bull_number;
    l.type = core::Commondata.current_game_type;
    l.quantity = core::Commondata.current_target_quliity;
    l.tableRows = core::G.rows;
    // rowsInData is the index of the last row, not a count: a board file of 11 lines gives 10,
    // hence the 1 added.
    l.depth = core::G.rowsInData + 1;
    for (int r = 0; r < l.depth && r < board->rows(); ++r) {
      std::vector<std::string> row;
      for (int c = 0; c < board->cols(); ++c) row.push_back(board->data(r, c));
      l.cells.push_back(std::move(row));
    }
  } catch (const std::exception& e) {
    // Turning the exception into the level's error lets loadCampaign go on to the next level.
    l.error = e.what();
  }
  return l;
}

}  // namespace

int LoadedLevel::number_at(int row, int col) const {
  // Tested before the casts, because -1 as a size_t would become a huge index. Cells outside the
  // table read as 0, so callers can pass neighbours beyond the edge. The number comes back whole,
  // 103 as 103; callers apply kindOf or held.
  if (row < 0 || col < 0) return 0;
  const auto r = static_cast<std::size_t>(row), c = static_cast<std::size_t>(col);
  if (r >= cells.size() || c >= cells[r].size()) return 0;
  return levels::parseDecimalInt(cells[r][c]).value_or(0);
}

Campaign loadCampaign() {
  Campaign campaign;
  // Pushed in number order, which checkCampaign relies on: levels[0] must be level 1, and the
  // first level in its lists must be the earliest.
  for (int n = 1; n <= kLevelCount; ++n) campaign.levels.push_back(fromLoader(n));
  if (levels::Levels* levels = levels::Levels::Instance()) campaign.levelTypes = levels->getLevelTypeList();
  return campaign;
}

// Reader errors go straight to the caller here instead of into the error field. The shot text must
// be read first, because its game type sets the height of the table that the board text is read
// into.
LoadedLevel levelFromText(int number, std::string_view shotText, std::string_view boardText) {
  LoadedLevel l;
  l.number = number;
  const ShootBullData shoot = readShootBull("leveldatashoot", std::string(shotText));
  l.shots = shoot.current_bull_number;
  l.type = shoot.current_game_type;
  l.quantity = shoot.current_target_quliity;
  l.tableRows = levels::rowsForGameType(l.type);
  const LevelFile file = readLevel("leveldata", std::string(boardText), l.tableRows, core::G.cols);
  l.depth = file.rowsInData + 1;
  // Copies just the rows the text filled, leaving out the unset rest of the table.
  for (int r = 0; r < l.depth; ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < core::G.cols; ++c) row.push_back(file.level.data(r, c));
    l.cells.push_back(std::move(row));
  }
  return l;
}

// Expects cells to hold depth rows of G.cols tokens, as it indexes them directly. One cell can
// break several rules and gets a line for each: 154 in the top row of a type 1 level gives three.
std::vector<std::string> checkCells(const LoadedLevel& l) {
  std::vector<std::string> out;
  if (!l.error.empty()) return {levelName(l) + l.error};
  const bool wheel = l.type == 4;
  if (l.tableRows != levels::rowsForGameType(l.type)) out.push_back(levelName(l) + "board table of the wrong height");
  if (wheel ? l.depth != 11 : (l.depth < 10 || l.depth > 60)) {
    out.push_back(levelName(l) + std::to_string(l.depth) + " rows; the wheel has 11, other boards 10 to 60");
  }
  bool lastRowUsed = false;
  for (int r = 0; r < l.depth; ++r) {
    for (int c = 0; c < core::G.cols; ++c) {
      const std::string& token = l.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (token == "-") continue;
      // A token that is not a number still counts as use, so a bad last row is not also reported
      // as empty.
      if (r == l.depth - 1) lastRowUsed = true;
      const auto number = levels::parseDecimalInt(token);
      if (!number) {
        out.push_back(cellName(l, r, c) + "\"" + token + "\" is neither - nor a number");
        continue;
      }
      const int k = kindOf(*number);
      if ((r & 1) && c == core::G.cols - 1) out.push_back(cellName(l, r, c) + "odd rows have only 10 cells");
      if (!validKind(k)) out.push_back(cellName(l, r, c) + token + " is not a board kind");
      // On type 5, 103 and 154 pass but 121 does not, since 21 is neither a plain colour nor 54.
      if (held(*number) && !(l.type == 5 && ((k >= 1 && k <= 6) || k == 54))) {
        out.push_back(cellName(l, r, c) + token + ": only the monster goal holds colours with a body");
      }
      if (k == 51 && l.type != 3) out.push_back(cellName(l, r, c) + "an animal outside the rescue goal");
      if (k == 53 && (!wheel || r != kCore.row || c != kCore.col)) {
        out.push_back(cellName(l, r, c) + "a wheel core away from (4, 5) of a wheel level");
      }
      if (k == 54 && l.type != 5) out.push_back(cellName(l, r, c) + "a monster outside the monster goal");
      if (r == 0 && (stubborn(k) || k == 51 || k == 54)) {
        out.push_back(cellName(l, r, c) + "kind " + std::to_string(k) + " could never leave the top row");
      }
    }
  }
  // A wheel is exempt because its 11-row table ends in empty rows: row 9 lies five row steps below
  // the core, about 8.66 radii, beyond the four rings checkWheel allows.
  if (!wheel && !lastRowUsed) out.push_back(levelName(l) + "the board file ends in an empty row");
  return out;
}

// Floods outward from the anchors, the core of a wheel or the whole top row otherwise, through
// neighbouring filled cells. A filled cell the flood did not reach is floating.
std::vector<std::string> checkHanging(const LoadedLevel& l) {
  if (!l.error.empty()) return {};
  const bool wheel = l.type == 4;
  // Monsters are not part of the board: nothing may hang from them.
  auto inGrid = [&](Index i) {
    return onBoard(l, i) && l.number_at(i.row, i.col) != 0 && kindOf(l.number_at(i.row, i.col)) != 54;
  };
  std::set<std::pair<int, int>> reached;
  std::deque<board::Index> queue;
  auto visit = [&](Index i) {
    // insert reports true just the first time a cell is seen, so a cell is queued once at most and
    // the loop ends although neighbours point back at each other.
    if (inGrid(i) && reached.insert({i.row, i.col}).second) queue.push_back(i);
  };
  if (wheel) {
    // If the core cell is empty nothing is queued, and every filled cell of the wheel is reported.
    visit(kCore);
  } else {
    for (int c = 0; c < core::G.cols; ++c) visit({0, c});
  }
  while (!queue.empty()) {
    const Index i = queue.front();
    queue.pop_front();
    for (board::Index n : Misc::GetNeighbours(i)) visit(n);
  }
  std::vector<std::string> out;
  for (int r = 0; r < l.depth; ++r) {
    for (int c = 0; c < core::G.cols; ++c) {
      if (inGrid({r, c}) && !reached.count({r, c})) {
        out.push_back(cellName(l, r, c) + (wheel ? "does not hang from the core" : "does not hang from the top row"));
      }
    }
  }
  return out;
}

namespace {

void checkWheel(const LoadedLevel& l, std::vector<std::string>& out) {
  // The raw number is compared, not its kind, so 153 is refused as well.
  if (l.number_at(kCore.row, kCore.col) != 53)
    out.push_back(cellName(l, kCore.row, kCore.col) + "the core 53 belongs here");
  for (board::Index n : Misc::GetNeighbours(kCore)) {
    const int k = kindOf(l.number_at(n.row, n.col));
    if (k == 0) out.push_back(cellName(l, n.row, n.col) + "the wheel must close around the core");
    if (stubborn(k)) out.push_back(cellName(l, n.row, n.col) + "next to the core this could never be cut loose");
  }
  const engine::Vec3 pivot = centre(kCore);
  for (int r = 0; r < l.depth; ++r) {
    for (int c = 0; c < core::G.cols; ++c) {
      if (l.number_at(r, c) == 0) continue;
      const engine::Vec3 p = centre({r, c});
      // Four rings of touching bubbles put the farthest centre 4 x 2 = 8 radii from the core. The
      // extra half unit absorbs rounding.
      if (std::hypot(p.x - pivot.x, p.y - pivot.y) > 8 * core::G.radius + 0.5f) {
        out.push_back(cellName(l, r, c) + "outside the wheel's four rings");
      }
    }
  }
}

void checkMonsters(const LoadedLevel& l, std::vector<std::string>& out) {
  int monsters = 0;
  for (int r = 0; r < l.depth; ++r) {
    for (int c = 0; c < core::G.cols; ++c) {
      if (kindOf(l.number_at(r, c)) != 54) continue;
      ++monsters;
      const auto ns = Misc::GetNeighbours({r, c});
      // Relies on the order GetNeighbours uses: entries 4 and 5 must be the two cells in the row
      // below.
      for (board::Index below : {ns[4], ns[5]}) {
        const int n = l.number_at(below.row, below.col);
        // Both cells must be on the board, so a monster at a side edge or in the last row is
        // reported. Another monster does not count as a holder.
        if (!onBoard(l, below) || !held(n) || kindOf(n) == 54) {
          out.push_back(cellName(l, r, c) + "the monster needs held bubbles (above 100) below it, at (" +
                        std::to_string(below.row) + ", " + std::to_string(below.col) + ")");
        }
      }
      // Once its holders are gone it drops straight down: nothing with a body may be in the way.
      const float x = centre({r, c}).x;
      // Starts two rows down because the two cells of the next row within reach are the holders
      // themselves, which are gone by then.
      for (int r2 = r + 2; r2 < l.depth; ++r2) {
        for (int c2 = 0; c2 < core::G.cols; ++c2) {
          const int n = l.number_at(r2, c2);
          // Bodies collide when their centres are less than one diameter apart sideways. A cell
          // one column over is a full diameter away and does not block.
          if ((held(n) || kindOf(n) == 54) && std::abs(centre({r2, c2}).x - x) < 2 * core::G.radius) {
            out.push_back(cellName(l, r, c) + "the monster's fall is blocked at (" + std::to_string(r2) + ", " +
                          std::to_string(c2) + ")");
          }
        }
      }
    }
  }
  // With no monsters on the board no quantity can pass, so a type 5 level without them is also
  // caught here.
  if (l.quantity < 1 || l.quantity > monsters) {
    out.push_back(levelName(l) + "asks for " + std::to_string(l.quantity) + " of " + std::to_string(monsters) +
                  " monsters");
  }
}

// The shooter only hands out plain colours found in the lowest rows of the board (four
// rows up to level 5, eight after, the whole wheel); with none there it falls back to
// colour 1 whether or not the board has any.
void checkShooterColours(const LoadedLevel& l, std::vector<std::string>& out) {
  // Stays -1 when nothing but monsters is found; the colour loop then does not run and the level
  // is reported with 0 colours.
  int deepest = -1;
  for (int r = 0; r < l.depth; ++r) {
    for (int c = 0; c < core::G.cols; ++c) {
      const int k = kindOf(l.number_at(r, c));
      if (k != 0 && k != 54) deepest = r;
    }
  }
  // Both ends are included, so subtracting 3 gives four rows. With the deepest bubble in row 12,
  // level 5 looks at rows 9 to 12 and level 6 at rows 5 to 12.
  const int lowest = l.type == 4 ? 0 : std::max(0, deepest - (l.number <= 5 ? 3 : 7));
  std::set<int> colours;
  for (int r = lowest; r <= deepest; ++r) {
    for (int c = 0; c < core::G.cols; ++c) {
      const int k = kindOf(l.number_at(r, c));
      // Kinds 21 to 26 do not count here, although checkCampaign counts them as colours.
      if (k >= 1 && k <= 6) colours.insert(k);
    }
  }
  if (colours.size() < 2) {
    out.push_back(levelName(l) + "the shooter finds " + std::to_string(colours.size()) + " colours in rows " +
                  std::to_string(lowest) + " to " + std::to_string(deepest));
  }
}

}  // namespace

std::vector<std::string> checkGoal(const LoadedLevel& l) {
  if (!l.error.empty()) return {};
  std::vector<std::string> out;
  // Returns at once, since the meaning of quantity and the rules below depend on the type.
  if (l.type < 1 || l.type > 5) return {levelName(l) + "goal type " + std::to_string(l.type)};
  // For type 1 the quantity is a time in seconds and shots may be 0, so the shot count is tested
  // for the other types alone.
  if (l.type == 1) {
    if (l.quantity < 30) out.push_back(levelName(l) + "a time limit of " + std::to_string(l.quantity) + " s");
    for (int r = 0; r < l.depth; ++r) {
      for (int c = 0; c < core::G.cols; ++c) {
        const int k = kindOf(l.number_at(r, c));
        if (k == 39 || k == 40) out.push_back(cellName(l, r, c) + "shots are not counted against the clock");
      }
    }
  } else if (l.shots < 1) {
    out.push_back(levelName(l) + "no shots");
  }
  if (l.type == 2) {
    int empty = 0;
    int freeable = 0;
    for (int c = 0; c < core::G.cols; ++c) {
      const int k = kindOf(l.number_at(0, c));
      empty += k == 0;
      freeable += k == 0 || !stubborn(k);
    }
    // Cells empty from the start count towards the goal, so a quantity no larger than their number
    // would be met before the first shot. With 4 empty and 9 freeable cells, 5 to 9 are accepted.
    if (l.quantity < 1 || l.quantity > 11 || l.quantity > freeable || l.quantity <= empty) {
      out.push_back(levelName(l) + "top-row goal " + std::to_string(l.quantity) + " with " + std::to_string(empty) +
                    " cells empty and " + std::to_string(freeable) + " freeable");
    }
  }
  if (l.type == 3) {
    int animals = 0;
    for (int r = 0; r < l.depth; ++r) {
      for (int c = 0; c < core::G.cols; ++c) animals += kindOf(l.number_at(r, c)) == 51;
    }
    if (l.quantity < 1 || l.quantity > animals) {
      out.push_back(levelName(l) + "asks for " + std::to_string(l.quantity) + " of " + std::to_string(animals) +
                    " animals");
    }
  }
  if (l.type == 4) checkWheel(l, out);
  if (l.type == 5) checkMonsters(l, out);
  checkShooterColours(l, out);
  return out;
}

std::vector<std::string> checkCampaign(const Campaign& campaign) {
  std::vector<std::string> out;
  if (static_cast<int>(campaign.levelTypes.size()) != kLevelCount) {
    out.push_back("LevelType has " + std::to_string(campaign.levelTypes.size()) + " lines");
  }
  std::map<int, std::vector<int>> levelsWithKind;  // covered colours count as 21
  std::map<int, std::vector<int>> levelsWithType;
  for (const LoadedLevel& l : campaign.levels) {
    if (!l.error.empty()) continue;
    const std::size_t i = static_cast<std::size_t>(l.number - 1);
    // The comparison is by text, so a stray space in the list is a mismatch. A line missing from
    // the list is covered by the count above and skipped here.
    if (i < campaign.levelTypes.size() && campaign.levelTypes[i] != std::to_string(l.type)) {
      out.push_back(levelName(l) + "LevelType says \"" + campaign.levelTypes[i] + "\", the shot file " +
                    std::to_string(l.type));
    }
    levelsWithType[l.type].push_back(l.number);
    // Sets make a level enter a kind's list once however many cells show it, so the list's length
    // is a number of levels.
    std::set<int> kinds;
    std::set<int> colours;
    for (int r = 0; r < l.depth; ++r) {
      for (int c = 0; c < core::G.cols; ++c) {
        const int k = kindOf(l.number_at(r, c));
        kinds.insert(k >= 21 && k <= 26 ? 21 : k);
        // Kinds 1 and 21 add the same colour, so covering a bubble does not raise the count.
        if (colourOf(k)) colours.insert(colourOf(k));
      }
    }
    for (int k : kinds) levelsWithKind[k].push_back(l.number);
    const int count = static_cast<int>(colours.size());
    if (count < 3 || (l.number <= 10 && count != 3)) {
      out.push_back(levelName(l) + std::to_string(count) + " colours; the first ten use three, none fewer");
    }
  }
  for (int k : {21, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 52}) {
    // Indexing the map creates an empty list for a kind no level uses, which is then reported as
    // being on 0 levels. front() is reached just for lists of three or more.
    const auto& seen = levelsWithKind[k];
    if (seen.size() < 3) {
      out.push_back("kind " + std::to_string(k) + " is on " + std::to_string(seen.size()) +
                    " levels; it should come back");
    } else if (!isGuided(seen.front())) {
      out.push_back("kind " + std::to_string(k) + " first appears on level " + std::to_string(seen.front()) +
                    ", which has no guide");
    }
  }
  for (int type = 1; type <= 5; ++type) {
    const auto& seen = levelsWithType[type];
    if (seen.size() < 10) {
      out.push_back("goal type " + std::to_string(type) + " on only " + std::to_string(seen.size()) + " levels");
    } else if (!isGuided(seen.front()) || seen.front() > 20) {
      out.push_back("goal type " + std::to_string(type) + " first appears on level " + std::to_string(seen.front()));
    }
  }
  // The largest count on any single late level, not the colours of all of them together: one level
  // past 150 must show all six by itself.
  int mostLate = 0;
  for (const LoadedLevel& l : campaign.levels) {
    if (l.number <= 150) continue;
    std::set<int> colours;
    for (int r = 0; r < l.depth; ++r) {
      for (int c = 0; c < core::G.cols; ++c) {
        if (const int k = colourOf(kindOf(l.number_at(r, c)))) colours.insert(k);
      }
    }
    mostLate = std::max(mostLate, static_cast<int>(colours.size()));
  }
  if (mostLate != 6) out.push_back("the last fifty levels never use all six colours");
  // Level 1 always hands out colour 5 first; the shooter only keeps it if it is in the lowest four rows.
  if (!campaign.levels.empty() && campaign.levels[0].error.empty()) {
    const LoadedLevel& first = campaign.levels[0];
    bool five = false;
    // A board of 12 rows is searched in rows 8 to 11. 105 counts as colour 5, but the covered 25
    // does not.
    for (int r = std::max(0, first.depth - 4); r < first.depth; ++r) {
      for (int c = 0; c < core::G.cols; ++c) five = five || kindOf(first.number_at(r, c)) == 5;
    }
    if (!five) out.push_back("level 1: no colour 5 in the lowest four rows for the first bubble");
  }
  return out;
}

}  // namespace levels::audit
