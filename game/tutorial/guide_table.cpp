/*
 * Holds the fixed data behind the level guides and answers lookups on it. One table leads from a
 * level to its panel and backdrop, the other from a panel number to its words, so a caller goes
 * from level to panel to text. The name and key helpers build their strings from the same panel
 * number, and nothing here changes at run time.
 */
#include "game/tutorial/guide_table.h"

#include <array>

namespace tutorial {

namespace {

struct Row {
  int level;
  Guide guide;
};

// Each row reads level, panel, backdrop flag, the flag being false when left out: {18, {11, true}}
// puts panel 11 on the second backdrop at level 18. No level or panel occurs twice, so both
// searches below have a single answer. Keep the array size equal to the row count, since spare
// rows would be zeroed and match level 0.
constexpr std::array<Row, 19> kGuides{{{1, {1}},
                                       {2, {2}},
                                       {3, {3}},
                                       {4, {4}},
                                       {5, {9}},
                                       {6, {6}},
                                       {8, {10}},
                                       {9, {7}},
                                       {11, {8}},
                                       {18, {11, true}},
                                       {23, {12}},
                                       {31, {13}},
                                       {37, {14}},
                                       {41, {15}},
                                       {51, {17}},
                                       {56, {18}},
                                       {59, {19, true}},
                                       {70, {20, true}},
                                       {77, {16}}}};

// Index = panel number; each says what that picture shows and what its level brings first.
constexpr std::array<GuideWords, 21> kWords{{
    {"", ""},
    {"Aim and shoot", "Drag to aim, let go to shoot.\nBurst three to free the puppy!"},
    {"Clear the top row", "Burst or drop every bubble\nof the top row to win."},
    {"Combo!", "Burst on five shots in a row\nand your next shot is a bomb."},
    {"Beat the clock", "The clock starts at your first\nshot. Play until time is up!"},
    {"The colour ball", "A colour ball bursts every\ncolour it touches. Take three!"},
    {"Covered bubbles", "A covered bubble shows its\ncolour when a group bursts by."},
    {"Obstacles", "Obstacles never burst. Cut\nwhat holds them to drop them."},
    {"Feed the monster", "Free the monsters and drop\nthem into the pots below."},
    {"Boosters", "Tap a booster under the board\nto load it into the cannon."},
    {"The wheel", "Every shot turns the wheel.\nClear around the monster!"},
    {"Ice", "Shoot a bubble next to the ice\nand both break away."},
    {"Plus three", "Shoot a bubble next to the +3\nfor three more shots."},
    {"The bomb bubble", "Shoot next to the bomb and it\nblasts all its neighbours."},
    {"Lightning", "Shoot next to the lightning\nand its whole row is cleared."},
    {"Snow", "Snow takes two shots next to\nit: the first one cracks it."},
    {"Stones", "Stones never burst. Drop them\nwith what holds them up."},
    {"The colour changer", "A group bursting beside it\ngives it your bubble's colour."},
    {"The bubble ball", "Shoot next to the bubble ball:\nit fills its gaps with yours."},
    {"Minus three", "Careful: a shot next to the -3\ncosts you three shots."},
    {"The vortex", "A shot next to the vortex is\nswallowed. Aim around it!"},
}};

}  // namespace

std::optional<Guide> guideForLevel(int level) {
  for (const Row& row : kGuides)
    if (row.level == level) return row.guide;
  return std::nullopt;
}

// Searches by panel, not level. Panel 5 has no row because it follows panel 9 on level 5, so it
// gets false like an unknown number.
bool onSecondBackdrop(int panel) {
  for (const Row& row : kGuides)
    if (row.guide.panel == panel) return row.guide.secondBackdrop;
  return false;
}

std::string panelName(int panel) { return "Panel_" + std::to_string(panel); }

// PanelGuide stores 1 under this key once the picture has been put up. With another format the
// stored marks would no longer be found and seen guides would show again.
std::string savedKey(int panel) { return "guide_Panel_" + std::to_string(panel) + "_edit"; }

// Valid panels are 1 to 20; others, such as -1 or 21, get entry 0, so the index stays inside the
// array.
GuideWords wordsFor(int panel) {
  if (panel < 1 || panel >= static_cast<int>(kWords.size())) return kWords[0];
  return kWords[static_cast<std::size_t>(panel)];
}

}  // namespace tutorial
