/*
 * Holds the level plans, the guide texts and the background silhouettes as constant tables, with
 * the lookups over them. The program walks levelPlans() row by row to build the boards and
 * guides() to print the pictures' notes, both through spans that copy nothing. A level number goes
 * through backgroundOf to become a background from 1 to 4, and suitsBackground uses such a number
 * to pick a row of kScenery, so the two have to agree on the numbering. The name functions turn
 * enum and bit values into words for the printed reports. Nothing here changes at run time, so
 * calls may come in any order.
 */
#include "tools/levelgen/plan.h"

#include <algorithm>
#include <array>

namespace levelgen {
namespace {

using enum Goal;
using enum Pace;
using enum Shape;
using enum Paint;

// One row per level. The sawtooth: a gentle start, a harder level about every
// fifth, the hardest about every tenth (69 rather than 70, which teaches the
// vortex), an easier one straight after each. New ideas arrive on the guided
// levels (kGuides below) and come back in later rows. Colours grow from 3 to 6,
// boards from 10 to 60 rows. Silhouettes follow the background of each level
// range (kScenery): hills on the meadow, trunks and twigs in the forest, foam
// and pearls by the sea, nets and stars at night.
//
// c: colours. qty: top-row cells to free, animals to rescue (one more is caged
// on gentle and easy levels) or monsters to catch (likewise); unused by time
// and wheel. Time boards after the first ten are deep (25 to 44 rows): at a
// person's pace a small one is cleared well inside the shortest clock.
// budget: shots, or seconds for the time goal, measured: `autoplay need` plays
// the strong player model with the budget lifted and prints, per level, the
// budget each pace's rule asks for. Levels 1 to 10 get the least budget that
// leaves 95 % of its seeds won, times 1.5 gentle, 1.3 easy, 1.2 normal, 1 hard
// or hardest; later ones the budget whose share of wins comes nearest the
// middle of the pace's band: 75 % easy, 60 % normal, 30 % hard, 20 % hardest.
// Never below 3 shots or 30 seconds, and raised where the oracle could not
// prove a seed. Then moved a shot or two where the 400-seed report fell outside
// the band (a real game's last throw has no next bubble to look at, which the
// lifted measurement cannot see: wheels lost most by it).
//
//   lvl  goal    rows  c  shape        paint      introduces  reuses                              qty budget pace
// clang-format off
constexpr std::array<LevelPlan, 200> kPlans{{
    {  1, Rescue,   10, 3, Waves,       Bands,     None,       None,                                   2,  11, Gentle},
    {  2, TopRow,   10, 3, Full,        Bands,     None,       None,                                   8,  29, Gentle},
    {  3, TopRow,   10, 3, Pyramid,     Bands,     None,       None,                                   8,   9, Gentle},
    {  4, Time,     10, 3, Hourglass,   Bands,     None,       None,                                   0,  30, Gentle},
    {  5, Rescue,   12, 3, Full,        Columns,   None,       None,                                   3,  10, Hard},
    {  6, TopRow,   10, 3, Waves,       Bands,     Covered,    None,                                   9,  26, Easy},
    {  7, Time,     10, 3, Arch,        Patches,   None,       Covered,                                0,  30, Normal},
    {  8, Wheel,    11, 3, WheelDisc,   Dartboard, None,       Covered,                                0,  11, Normal},
    {  9, Rescue,   13, 3, Hourglass,   Patches,   Obstacle,   Covered,                                2,  11, Normal},
    { 10, TopRow,   15, 3, Arch,        Chevrons,  None,       Covered | Obstacle,                    11,  23, Hardest},
    { 11, Monsters, 12, 3, Pillars,     Patches,   None,       Covered,                                3,   4, Easy},
    { 12, Rescue,   14, 4, Net,         Columns,   None,       Covered | Obstacle,                     3,  20, Normal},
    { 13, Wheel,    11, 4, WheelGear,   Patches,   None,       Obstacle | Covered,                     0,   6, Normal},
    { 14, Time,     39, 4, Hourglass,   Patches,   None,       Obstacle | Covered,                     0,  35, Normal},
    { 15, Monsters, 16, 4, Stalactites, Patches,   None,       Obstacle | Covered,                     3,   9, Hard},
    { 16, TopRow,   10, 3, Pillars,     Patches,   None,       Covered,                                9,  14, Easy},
    { 17, Rescue,   15, 4, Pillars,     Chevrons,  None,       Obstacle | Covered,                     2,   7, Normal},
    { 18, TopRow,   11, 4, Stalactites, Patches,   Ice,        Covered | Obstacle,                    10,   8, Normal},
    { 19, Wheel,    11, 4, WheelFlower, Dartboard, None,       Ice | Covered,                          0,   9, Normal},
    { 20, Rescue,   24, 4, Hourglass,   Patches,   None,       Ice | Obstacle | Covered,               4,   8, Hardest},
    { 21, Time,     25, 3, Beads,       Patches,   None,       Ice,                                    0, 126, Easy},
    { 22, Monsters, 14, 4, Net,         Patches,   None,       Ice | Covered,                          2,   7, Normal},
    { 23, Rescue,   16, 4, Stalactites, Patches,   PlusThree,  Ice | Obstacle,                         3,   3, Normal},
    { 24, TopRow,   11, 4, Net,         Chevrons,  None,       Ice | PlusThree,                       10,   6, Normal},
    { 25, Monsters, 18, 4, Pillars,     Patches,   None,       PlusThree | Covered,                    3,   5, Hard},
    { 26, Wheel,    11, 3, WheelSpokes, Patches,   None,       PlusThree,                              0,   3, Easy},
    { 27, Time,     25, 4, Stalactites, Patches,   None,       Obstacle | Ice,                         0,  30, Normal},
    { 28, Rescue,   17, 4, Net,         Patches,   None,       PlusThree | Covered,                    3,   7, Normal},
    { 29, TopRow,   12, 4, Hourglass,   Patches,   None,       PlusThree | Obstacle,                  10,   6, Normal},
    { 30, Monsters, 21, 4, Swiss,       Patches,   None,       Ice | Covered | Obstacle,               3,   5, Hardest},
    { 31, Rescue,   14, 4, Swiss,       Chevrons,  Bomb,       PlusThree,                              3,   4, Easy},
    { 32, TopRow,   12, 4, Pyramid,     Patches,   None,       Bomb | Covered,                        10,   7, Normal},
    { 33, Wheel,    11, 4, WheelDisc,   Dartboard, None,       Bomb | Obstacle,                        0,   6, Normal},
    { 34, Time,     25, 4, Beads,       Patches,   None,       Bomb | Ice,                             0,  32, Normal},
    { 35, Monsters, 19, 5, Stalactites, Patches,   None,       Bomb | PlusThree,                       4,   3, Hard},
    { 36, TopRow,   10, 4, Stalactites, Patches,   None,       Bomb,                                   9,   5, Easy},
    { 37, Rescue,   19, 4, Net,         Patches,   Lightning,  Bomb | Covered,                         3,  10, Normal},
    { 38, Time,     25, 4, Stalactites, Chevrons,  None,       Lightning | Obstacle,                   0,  40, Normal},
    { 39, Wheel,    11, 4, WheelGear,   Patches,   None,       Lightning | Ice,                        0,   7, Normal},
    { 40, Rescue,   28, 5, Arch,        Columns,   None,       Lightning | PlusThree | Covered,        5,  13, Hardest},
    { 41, Rescue,   16, 4, Waves,       Patches,   Snow,       Lightning,                              3,  10, Easy},
    { 42, Monsters, 17, 4, Full,        Patches,   None,       Lightning | Snow,                       2,   6, Normal},
    { 43, Rescue,   20, 4, Full,        Patches,   None,       Lightning | Snow,                       3,  14, Normal},
    { 44, Wheel,    11, 4, WheelFlower, Dartboard, None,       Snow | Bomb,                            0,   8, Normal},
    { 45, TopRow,   16, 5, Hourglass,   Chevrons,  None,       Snow | Obstacle,                       11,  11, Hard},
    { 46, Time,     37, 4, Pyramid,     Patches,   None,       Snow,                                   0,  34, Easy},
    { 47, Monsters, 17, 4, Waves,       Columns,   None,       Snow | Ice,                             2,   7, Normal},
    { 48, TopRow,   13, 4, Full,        Patches,   None,       Covered | PlusThree,                   10,  12, Normal},
    { 49, Time,     42, 4, Hourglass,   Patches,   None,       Lightning | Bomb,                       0,  30, Normal},
    { 50, Monsters, 24, 5, Arch,        Patches,   None,       Obstacle | Ice | Snow,                  3,  14, Hardest},
    { 51, TopRow,   11, 4, Pillars,     Patches,   Changer,    Covered,                                9,  14, Easy},
    { 52, Rescue,   22, 4, Pillars,     Chevrons,  None,       Changer | PlusThree,                    3,  13, Normal},
    { 53, Wheel,    11, 4, WheelSpokes, Patches,   None,       Changer | Bomb,                         0,   7, Normal},
    { 54, Monsters, 18, 4, Stalactites, Columns,   None,       Changer | Lightning,                    3,   8, Normal},
    { 55, Time,     32, 5, Pillars,     Patches,   None,       Changer | Obstacle,                     0,  47, Hard},
    { 56, Rescue,   19, 4, Hourglass,   Patches,   BubbleBall, Changer,                                3,   8, Easy},
    { 57, TopRow,   14, 4, Stalactites, Patches,   None,       Changer | BubbleBall,                  10,  13, Normal},
    { 58, Wheel,    11, 3, WheelDisc,   Dartboard, None,       BubbleBall | Ice,                       0,   6, Normal},
    { 59, Rescue,   23, 4, Stalactites, Chevrons,  MinusThree, BubbleBall | Snow,                      3,  15, Normal},
    { 60, TopRow,   19, 5, Net,         Patches,   None,       BubbleBall | MinusThree | Covered,     11,  17, Hardest},
    { 61, Rescue,   20, 4, Net,         Columns,   None,       BubbleBall,                             3,   8, Easy},
    { 62, TopRow,   14, 5, Hourglass,   Patches,   None,       BubbleBall | MinusThree,               10,   5, Normal},
    { 63, Wheel,    11, 5, WheelGear,   Patches,   None,       MinusThree | PlusThree,                 0,   3, Normal},
    { 64, Time,     37, 5, Net,         Patches,   None,       Bomb | Lightning,                       0,  37, Normal},
    { 65, Monsters, 23, 5, Net,         Patches,   None,       MinusThree | Obstacle,                  4,   6, Hard},
    { 66, Wheel,    11, 4, WheelFlower, Dartboard, None,       Changer,                                0,  11, Easy},
    { 67, Rescue,   25, 5, Hourglass,   Patches,   None,       Ice | Snow,                             3,   8, Normal},
    { 68, Time,     28, 5, Arch,        Columns,   None,       Covered | BubbleBall,                   0,  51, Normal},
    { 69, TopRow,   19, 6, Pyramid,     Patches,   None,       PlusThree | Bomb | Lightning,          11,  11, Hardest},
    { 70, Rescue,   22, 4, Arch,        Patches,   Vortex,     Obstacle,                               3,  12, Easy},
    { 71, Time,     41, 4, Pyramid,     Patches,   None,       Vortex,                                 0,  38, Easy},
    { 72, Monsters, 21, 5, Full,        Patches,   None,       Vortex | MinusThree,                    3,  11, Normal},
    { 73, Rescue,   26, 5, Waves,       Chevrons,  None,       Vortex | Changer,                       3,  20, Normal},
    { 74, Wheel,    11, 4, WheelSpokes, Patches,   None,       Vortex | Ice,                           0,   5, Normal},
    { 75, TopRow,   18, 5, Waves,       Columns,   None,       Vortex | Snow,                         11,  21, Hard},
    { 76, Monsters, 18, 4, Waves,       Patches,   None,       Vortex,                                 3,   5, Easy},
    { 77, Rescue,   27, 5, Full,        Patches,   Stone,      Covered | BubbleBall,                   3,  30, Normal},
    { 78, TopRow,   15, 5, Arch,        Patches,   None,       Stone | PlusThree,                     10,   9, Normal},
    { 79, Time,     46, 5, Hourglass,   Patches,   None,       Stone | Bomb,                           0,  54, Normal},
    { 80, Monsters, 28, 6, Arch,        Chevrons,  None,       Stone | Lightning | Obstacle,           4,  14, Hardest},
    { 81, Wheel,    11, 4, WheelDisc,   Dartboard, None,       Stone,                                  0,  14, Easy},
    { 82, Rescue,   28, 5, Stalactites, Columns,   None,       Stone | MinusThree,                     4,  16, Normal},
    { 83, TopRow,   15, 5, Net,         Patches,   None,       Stone | Changer,                       10,  13, Normal},
    { 84, Monsters, 22, 5, Net,         Patches,   None,       Ice | Snow,                             3,  11, Normal},
    { 85, Rescue,   33, 5, Swiss,       Patches,   None,       Vortex | Covered,                       5,  17, Hard},
    { 86, Time,     28, 4, Net,         Patches,   None,       BubbleBall,                             0,  33, Easy},
    { 87, TopRow,   16, 5, Swiss,       Chevrons,  None,       PlusThree | Bomb,                      10,  11, Normal},
    { 88, Wheel,    11, 4, WheelGear,   Patches,   None,       Obstacle | Lightning,                   0,   7, Normal},
    { 89, Rescue,   29, 5, Net,         Columns,   None,       MinusThree | Changer,                   4,  24, Normal},
    { 90, TopRow,   21, 6, Pyramid,     Patches,   None,       Stone | Ice | Snow,                    11,  23, Hardest},
    { 91, Rescue,   26, 4, Stalactites, Patches,   None,       Covered,                                4,  10, Easy},
    { 92, TopRow,   16, 5, Stalactites, Patches,   None,       Vortex | BubbleBall,                   10,  12, Normal},
    { 93, Wheel,    11, 5, WheelFlower, Dartboard, None,       PlusThree | Bomb,                       0,   4, Normal},
    { 94, Time,     30, 5, Pyramid,     Chevrons,  None,       Obstacle | Lightning,                   0,  34, Normal},
    { 95, Monsters, 26, 5, Swiss,       Patches,   None,       Changer | MinusThree,                   4,   7, Hard},
    { 96, TopRow,   14, 4, Net,         Columns,   None,       Ice,                                    9,   8, Easy},
    { 97, Rescue,   31, 5, Swiss,       Patches,   None,       Snow | Stone,                           4,  16, Normal},
    { 98, Time,     30, 5, Beads,       Patches,   None,       Covered | BubbleBall,                   0,  40, Normal},
    { 99, Wheel,    11, 5, WheelSpokes, Patches,   None,       Vortex | PlusThree,                     0,   4, Normal},
    {100, Rescue,   40, 6, Net,         Patches,   None,       Bomb | Obstacle | Lightning,            6,  21, Hardest},
    {101, Time,     42, 5, Hourglass,   Chevrons,  None,       Changer,                                0,  35, Easy},
    {102, Monsters, 24, 5, Pillars,     Patches,   None,       MinusThree | Ice,                       3,   8, Normal},
    {103, Rescue,   32, 5, Pillars,     Columns,   None,       Snow | Stone,                           4,  14, Normal},
    {104, Wheel,    11, 4, WheelDisc,   Dartboard, None,       Covered | BubbleBall,                   0,   9, Normal},
    {105, TopRow,   20, 6, Pillars,     Patches,   None,       PlusThree | Vortex,                    11,  13, Hard},
    {106, Rescue,   29, 5, Hourglass,   Patches,   None,       Obstacle,                               4,  11, Easy},
    {107, Monsters, 25, 5, Stalactites, Patches,   None,       Bomb | Lightning,                       4,   7, Normal},
    {108, TopRow,   17, 5, Stalactites, Chevrons,  None,       Changer | Ice,                         10,  14, Normal},
    {109, Time,     30, 5, Beads,       Patches,   None,       Snow | Stone,                           0,  41, Normal},
    {110, Monsters, 31, 6, Full,        Columns,   None,       MinusThree | Covered | BubbleBall,      4,  23, Hardest},
    {111, Wheel,    11, 4, WheelGear,   Patches,   None,       PlusThree,                              0,   3, Easy},
    {112, Rescue,   34, 5, Hourglass,   Patches,   None,       Vortex | Obstacle,                      4,   8, Normal},
    {113, TopRow,   18, 5, Hourglass,   Patches,   None,       Bomb | Lightning,                      10,   9, Normal},
    {114, Monsters, 26, 5, Waves,       Patches,   None,       Ice | Changer,                          4,  14, Normal},
    {115, Rescue,   39, 6, Arch,        Chevrons,  None,       Snow | Stone,                           5,  25, Hard},
    {116, Time,     28, 5, Arch,        Patches,   None,       Covered,                                0,  49, Easy},
    {117, TopRow,   18, 5, Full,        Columns,   None,       BubbleBall | MinusThree,               10,  28, Normal},
    {118, Wheel,    11, 5, WheelFlower, Dartboard, None,       PlusThree | Obstacle,                   0,   5, Normal},
    {119, Rescue,   35, 5, Waves,       Patches,   None,       Vortex | Bomb,                          4,  20, Normal},
    {120, TopRow,   23, 6, Full,        Patches,   None,       Lightning | Ice | Changer,             11,  30, Hardest},
    {121, Rescue,   32, 5, Full,        Patches,   None,       Snow,                                   5,  17, Easy},
    {122, TopRow,   18, 5, Waves,       Chevrons,  None,       Stone | Covered,                       10,  23, Normal},
    {123, Wheel,    11, 4, WheelSpokes, Patches,   None,       BubbleBall | MinusThree,                0,   6, Normal},
    {124, Time,     32, 5, Beads,       Columns,   None,       Obstacle | Bomb,                        0,  56, Normal},
    {125, Monsters, 30, 6, Full,        Patches,   None,       PlusThree | Vortex,                     5,   6, Hard},
    {126, TopRow,   17, 5, Swiss,       Patches,   None,       Ice,                                    9,  12, Easy},
    {127, Rescue,   37, 5, Swiss,       Patches,   None,       Lightning | Changer,                    5,  20, Normal},
    {128, Time,     32, 5, Arch,        Patches,   None,       Snow | Covered,                         0,  47, Normal},
    {129, Wheel,    11, 4, WheelDisc,   Dartboard, None,       Stone | BubbleBall,                     0,   8, Normal},
    {130, Rescue,   46, 6, Arch,        Patches,   None,       MinusThree | Obstacle | Bomb,           7,  50, Hardest},
    {131, Time,     30, 5, Beads,       Columns,   None,       Vortex,                                 0,  46, Easy},
    {132, Monsters, 28, 5, Waves,       Patches,   None,       PlusThree | Ice,                        4,   9, Normal},
    {133, Rescue,   38, 5, Waves,       Patches,   None,       Lightning | Changer,                    5,  23, Normal},
    {134, Wheel,    11, 5, WheelGear,   Patches,   None,       Covered | Snow,                         0,   7, Normal},
    {135, TopRow,   22, 6, Arch,        Patches,   None,       BubbleBall | Stone,                    11,  20, Hard},
    {136, Rescue,   35, 5, Full,        Chevrons,  None,       Obstacle,                               5,  27, Easy},
    {137, Monsters, 29, 5, Swiss,       Patches,   None,       Bomb | MinusThree,                      4,   7, Normal},
    {138, TopRow,   19, 5, Full,        Columns,   None,       Vortex | Ice,                          10,  24, Normal},
    {139, Time,     32, 5, Arch,        Patches,   None,       Lightning | Changer,                    0,  51, Normal},
    {140, Monsters, 35, 6, Net,         Patches,   None,       PlusThree | Covered | Snow,             5,   6, Hardest},
    {141, Wheel,    11, 5, WheelFlower, Dartboard, None,       BubbleBall,                             0,  13, Easy},
    {142, Rescue,   40, 5, Stalactites, Patches,   None,       Stone | Obstacle,                       5,  20, Normal},
    {143, TopRow,   20, 5, Net,         Chevrons,  None,       Bomb | MinusThree,                     10,  18, Normal},
    {144, Monsters, 30, 5, Pillars,     Patches,   None,       Ice | Vortex,                           4,   7, Normal},
    {145, Rescue,   45, 6, Net,         Columns,   None,       Lightning | Changer,                    6,  21, Hard},
    {146, Time,     30, 5, Stalactites, Patches,   None,       Covered,                                0,  41, Easy},
    {147, TopRow,   20, 5, Hourglass,   Patches,   None,       PlusThree | Snow,                      10,   7, Normal},
    {148, Wheel,    11, 5, WheelSpokes, Patches,   None,       BubbleBall | Obstacle,                  0,   7, Normal},
    {149, Rescue,   41, 5, Pillars,     Patches,   None,       Stone | Bomb,                           5,  26, Normal},
    {150, TopRow,   25, 6, Pillars,     Chevrons,  None,       MinusThree | Ice | Vortex,             11,  21, Hardest},
    {151, Rescue,   38, 5, Waves,       Patches,   None,       Lightning,                              5,  19, Easy},
    {152, TopRow,   20, 6, Pyramid,     Columns,   None,       Changer | Covered,                     10,  15, Normal},
    {153, Wheel,    11, 5, WheelDisc,   Dartboard, None,       PlusThree | Snow,                       0,   5, Normal},
    {154, Time,     32, 5, Pyramid,     Patches,   None,       Obstacle | BubbleBall,                  0,  36, Normal},
    {155, Monsters, 34, 6, Arch,        Patches,   None,       Bomb | Stone,                           5,   6, Hard},
    {156, TopRow,   19, 5, Waves,       Patches,   None,       Ice,                                    9,  15, Easy},
    {157, Rescue,   43, 6, Full,        Chevrons,  None,       MinusThree | Vortex,                    5,  42, Normal},
    {158, Time,     32, 5, Hourglass,   Patches,   None,       Lightning | Covered,                    0,  30, Normal},
    {159, Wheel,    11, 5, WheelGear,   Patches,   None,       Changer | PlusThree,                    0,   6, Normal},
    {160, Rescue,   52, 6, Hourglass,   Patches,   None,       Snow | Obstacle | BubbleBall,           8,  24, Hardest},
    {161, Time,     32, 5, Arch,        Patches,   None,       Bomb,                                   0,  56, Easy},
    {162, Monsters, 32, 6, Full,        Patches,   None,       Stone | Ice,                            4,  15, Normal},
    {163, Rescue,   44, 6, Arch,        Patches,   None,       MinusThree | Vortex,                    6,  30, Normal},
    {164, Wheel,    11, 4, WheelFlower, Dartboard, None,       Covered | Lightning,                    0,  11, Normal},
    {165, TopRow,   24, 6, Arch,        Patches,   None,       PlusThree | Changer,                   11,  18, Hard},
    {166, Rescue,   41, 5, Waves,       Columns,   None,       Obstacle,                               6,  36, Easy},
    {167, Monsters, 32, 6, Waves,       Patches,   None,       Snow | BubbleBall,                      4,  22, Normal},
    {168, TopRow,   22, 6, Hourglass,   Patches,   None,       Bomb | Ice,                            10,   9, Normal},
    {169, Time,     35, 5, Pyramid,     Patches,   None,       Stone | Vortex,                         0,  32, Normal},
    {170, Monsters, 39, 6, Arch,        Patches,   None,       MinusThree | Covered | Lightning,       5,  13, Hardest},
    {171, Wheel,    11, 5, WheelSpokes, Patches,   None,       PlusThree,                              0,   6, Easy},
    {172, Rescue,   46, 6, Full,        Patches,   None,       Changer | Obstacle,                     6,  57, Normal},
    {173, TopRow,   22, 6, Full,        Columns,   None,       Snow | BubbleBall,                     10,  33, Normal},
    {174, Monsters, 33, 6, Full,        Patches,   None,       Ice | Bomb,                             4,  14, Normal},
    {175, Rescue,   51, 6, Hourglass,   Patches,   None,       Vortex | Stone,                         7,  22, Hard},
    {176, Time,     42, 5, Hourglass,   Patches,   None,       Covered,                                0,  38, Easy},
    {177, TopRow,   22, 6, Pyramid,     Patches,   None,       Lightning | MinusThree,                10,   9, Normal},
    {178, Wheel,    11, 5, WheelDisc,   Dartboard, None,       PlusThree | Obstacle,                   0,   4, Normal},
    {179, Rescue,   47, 6, Arch,        Patches,   None,       Changer | Snow,                         6,  25, Normal},
    {180, TopRow,   27, 6, Waves,       Columns,   None,       BubbleBall | Ice | Bomb,               11,  30, Hardest},
    {181, Rescue,   44, 5, Waves,       Patches,   None,       Vortex,                                 6,  22, Easy},
    {182, TopRow,   23, 6, Arch,        Patches,   None,       Stone | Covered,                       10,  20, Normal},
    {183, Wheel,    11, 5, WheelGear,   Patches,   None,       Lightning | MinusThree,                 0,   8, Normal},
    {184, Time,     35, 5, Arch,        Patches,   None,       Obstacle | Snow,                        0,  58, Normal},
    {185, Monsters, 38, 6, Waves,       Chevrons,  None,       PlusThree | Changer,                    5,   3, Hard},
    {186, TopRow,   21, 5, Hourglass,   Patches,   None,       Ice,                                    9,  12, Easy},
    {187, Rescue,   49, 6, Full,        Columns,   None,       Bomb | BubbleBall,                      6,  53, Normal},
    {188, Time,     35, 5, Pyramid,     Patches,   None,       Vortex | Covered,                       0,  33, Normal},
    {189, Wheel,    11, 5, WheelFlower, Dartboard, None,       Stone | Lightning,                      0,   9, Normal},
    {190, Monsters, 41, 6, Arch,        Patches,   None,       MinusThree | Obstacle | Snow,           5,  15, Hardest},
    {191, Time,     44, 5, Hourglass,   Patches,   None,       Changer,                                0,  37, Easy},
    {192, Monsters, 36, 6, Full,        Chevrons,  None,       PlusThree | Ice,                        5,   5, Normal},
    {193, Rescue,   50, 6, Hourglass,   Patches,   None,       Bomb | BubbleBall,                      6,  12, Normal},
    {194, Wheel,    11, 5, WheelSpokes, Patches,   None,       Covered | Vortex,                       0,   8, Normal},
    {195, TopRow,   26, 6, Full,        Patches,   None,       Lightning | Stone,                     11,  31, Hard},
    {196, Rescue,   47, 5, Arch,        Patches,   None,       Obstacle,                               6,  37, Easy},
    {197, Monsters, 36, 6, Waves,       Patches,   None,       Snow | MinusThree,                      5,  10, Normal},
    {198, TopRow,   24, 6, Pyramid,     Patches,   None,       Changer | Ice,                         10,  13, Normal},
    {199, Time,     35, 5, Arch,        Chevrons,  None,       Bomb | BubbleBall,                      0,  55, Normal},
    {200, Rescue,   60, 6, Waves,       Patches,   None,       PlusThree | Covered | Vortex,           8,  50, Hardest},
}};
// clang-format on

// The guided levels and what each picture explains. Level 1 also pulses a
// finger over the shooting zone and always hands out colour 5 first; level 5
// follows its first picture with a gift of colour balls that fly into the
// shooter.
constexpr std::array<GuideEntry, 19> kGuides{{
    {1, "Panel_1", "aim and shoot; three of a colour burst; rescue the animals",
     "a cage of colour 5, the guaranteed first bubble, right above the cannon", None, 3},
    {2, "Panel_2", "free the top row", "a full top row above wide colour bands", None, 2},
    {3, "Panel_3", "five bursting shots in a row load a bomb", "broad colour bands that make a run of five easy", None,
     0},
    {4, "Panel_4", "beat the clock: clear the whole board in time", "a small hourglass that drops in big pieces", None,
     1},
    {5, "Panel_9, Panel_5", "the booster bar; the colour ball, three of them given",
     "colour columns side by side, so one colour ball takes several clusters", None, 0},
    {6, "Panel_6", "covered bubbles show their colour when a group bursts beside them",
     "two rows of covered bubbles across the board", Covered, 0},
    {8, "Panel_10", "the rotating wheel: clear every bubble around the monster", "a full wheel in dartboard colours",
     None, 4},
    {9, "Panel_7", "obstacles never burst; they only fall", "short obstacle walls in mirrored pairs", Obstacle, 0},
    {11, "Panel_8", "free the monsters so they fall into the pots",
     "monsters resting on cups of one colour above open chutes", None, 5},
    {18, "Panel_11", "ice breaks with the bubble that hits it", "ice along the lower edges", Ice, 0},
    {23, "Panel_12", "plus three: hit it for three more shots", "plus-three bubbles low on the board", PlusThree, 0},
    {31, "Panel_13", "the bomb bubble blasts its neighbours when hit", "bombs inside big clusters", Bomb, 0},
    {37, "Panel_14", "row lightning clears its whole row when hit", "lightning bubbles inside the board", Lightning, 0},
    {41, "Panel_15", "snow needs two hits", "snow along the lower edges", Snow, 0},
    {51, "Panel_17", "the colour changer takes the colour of a burst beside it",
     "changers on the borders between clusters", Changer, 0},
    {56, "Panel_18", "the bubble ball grows bubbles of your colour around it", "bubble balls beside open cells",
     BubbleBall, 0},
    {59, "Panel_19", "minus three: hitting it costs three shots", "minus-three bubbles near the middle, to be avoided",
     MinusThree, 0},
    {70, "Panel_20", "the vortex swallows shots that land next to it", "vortices low and near the middle", Vortex, 0},
    {77, "Panel_16", "stones never burst; they only fall", "short stone walls in mirrored pairs", Stone, 0},
}};

// Silhouettes per background; the wheels suit every one.
constexpr std::array<std::array<Shape, 5>, 4> kScenery{{
    {Full, Waves, Arch, Pyramid, Hourglass},        // meadow by day
    {Pillars, Stalactites, Net, Beads, Hourglass},  // forest
    {Waves, Swiss, Beads, Arch, Full},              // seaside at sunset
    {Net, Swiss, Beads, Stalactites, Pyramid},      // starry night
}};

}  // namespace

// Maps a level number to a background from 1 to 4, the numbering that suitsBackground turns into a
// kScenery row: 1 meadow, 2 forest, 3 seaside, 4 starry night. The ranges don't overlap, so the
// order of the tests has no effect on the result. Both ends of each range are included: 118 gives
// 1, 119 and 139 give 3, and 140 gives 2. Moving an end changes which silhouettes fit the levels
// beside it, so check their rows in kPlans as well.
int backgroundOf(int level) {
  // The seaside is a single stretch. Its neighbours depend on where it ends: level 139 uses Arch,
  // which the seaside family has and the forest family lacks, so handing 139 to the forest would
  // leave it with a shape that doesn't fit.
  if (level >= 119 && level <= 139) return 3;
  // Two separate stretches share the night. Level 29 just before the first one uses Hourglass and
  // level 40 just after it uses Arch, and neither shape is in the night family, so the first
  // stretch cannot grow at either end without a new shape in the table.
  if ((level >= 30 && level <= 39) || (level >= 81 && level <= 100)) return 4;
  // Four stretches belong to the forest. Several of their ends are fixed by the table: level 11
  // uses Pillars and level 65 uses Net, which the meadow lacks, while level 50 uses Arch and level
  // 110 uses Full, which the forest lacks.
  if ((level >= 11 && level <= 29) || (level >= 51 && level <= 65) || (level >= 101 && level <= 109) ||
      (level >= 140 && level <= 150)) {
    return 2;
  }
  // Whatever no range above claims is meadow: levels 1 to 10, 40 to 50, 66 to 80, 110 to 118 and
  // 151 to 200. Numbers outside the table, such as 0 or 201, land here too, so the result is
  // always a valid background but doesn't prove that the level exists.
  return 1;
}

// Tells whether a silhouette belongs to a background's family. For a shape other than a wheel,
// `background` must be 1 to 4, as backgroundOf returns it. Level 85 shows the path:
// backgroundOf(85) is 4, that picks the fourth family, and Swiss is in it, so the answer is true.
// The same Swiss on background 1 gives false.
bool suitsBackground(Shape shape, int background) {
  // Relies on the order of the Shape enum: WheelDisc and whatever is declared after it pass on
  // every background. A new ordinary silhouette therefore has to be declared before WheelDisc, or
  // it would skip the family test. The return also comes before the table is indexed, so for a
  // wheel the background number is never looked at.
  if (shape >= WheelDisc) return true;
  // Backgrounds count from 1 and the table from 0. The index is not checked: background 0 would
  // wrap to a huge unsigned value and 5 would read past the fourth family. A fifth background
  // therefore needs a new kScenery row as well as a new result in backgroundOf.
  const auto& family = kScenery[static_cast<std::size_t>(background - 1)];
  // A plain search over five shapes, in which their order within the family plays no part. A shape
  // may belong to several families, as Beads does to the forest, the seaside and the night, so a
  // shape alone doesn't tell the background.
  return std::find(family.begin(), family.end(), shape) != family.end();
}

// The span views a constant with static storage, so it and pointers to its rows stay valid for the
// whole run, which lets a Level carry a plain pointer to its plan. Rows stand in level order, so
// level n is at index n - 1. That order matters outside this table: main builds the levels in it,
// and the level type file has one line per level with no number beside it. The file names, in
// contrast, come from each row's own `level` field, so position and field must agree.
std::span<const LevelPlan> levelPlans() { return kPlans; }
// Guided levels are sparse, so an entry has to be found by its `level` field and not by position:
// index 5 is level 6, but index 6 is level 8. The `panels` text may name more than one picture, as
// "Panel_9, Panel_5" does for level 5, and picture numbers don't follow the levels. Each entry
// that names a special matches the `introduces` column of that level's row in kPlans, for example
// Ice at level 18, so moving a special's first appearance means changing both tables.
std::span<const GuideEntry> guides() { return kGuides; }

// Names one special. The argument must be a single bit: a mix such as Ice | Snow equals none of
// the cases and gives "-", which is why specialList takes a mask apart and asks bit by bit. The
// views point at string literals, so they stay valid for the whole run and the caller has nothing
// to free.
std::string_view specialName(std::uint32_t special) {
  // The switch runs on a plain integer, so the compiler cannot tell that a special is missing from
  // it. A new special needs its own case here, otherwise it shows up in the summary as "-" among
  // the real names, as in "ice,-".
  switch (special) {
    case Covered: return "covered";
    case Obstacle: return "obstacle";
    case Vortex: return "vortex";
    case Changer: return "changer";
    case Bomb: return "bomb";
    case Lightning: return "lightning";
    // At ten letters this is the longest name, and it still fits the eleven-character column for
    // introduced specials in the summary. A longer name would not be cut off but would push the
    // rest of its row to the right. The names also hold no spaces or commas, since specialList
    // joins them with commas and the summary parts its columns with spaces.
    case BubbleBall: return "bubbleball";
    case Ice: return "ice";
    case Snow: return "snow";
    case PlusThree: return "plus3";
    case MinusThree: return "minus3";
    case Stone: return "stone";
    // Zero ends here as well as mixed masks and unknown bits, so "-" alone doesn't tell "no
    // special" from "not a single known special".
    default: return "-";
  }
}

// Gives the word for a goal in the printed reports. The level files don't use it: they store the
// goal as its enum number, so changing a word here alters only what is printed, while renumbering
// the enum alters the files. "monsters" fills the reports' eight-character goal column exactly, so
// a longer word would shift the columns after it.
std::string_view goalName(Goal goal) {
  // The switch has no default on purpose of the warning that common compilers give, when it is
  // enabled, for an enumerator without a case; a default would silence it. The bare names come
  // from the `using enum` lines at the top, so two of those enums cannot share an enumerator name.
  switch (goal) {
    case Time: return "time";
    case TopRow: return "toprow";
    case Rescue: return "rescue";
    case Wheel: return "wheel";
    case Monsters: return "monsters";
  }
  // Reached only by a value that is none of the enumerators, such as one cast from a stray number.
  // Without this return the function would run off its end, which is undefined behaviour.
  return "?";
}

// Gives the word for a pace in the summary, where it stands beside the budget. The budget in a
// plan row already has the pace worked into it, so the word explains that number and is not a
// factor still to be applied: level 5 is printed with budget 10 and "hard", and those 10 shots are
// final. The longest word, "hardest", fits the eight-character column.
std::string_view paceName(Pace pace) {
  switch (pace) {
    case Gentle: return "gentle";
    case Easy: return "easy";
    case Normal: return "normal";
    case Hard: return "hard";
    case Hardest: return "hardest";
  }
  // As in goalName, this catches only values outside the enum. The printed "?" keeps the report
  // going and makes the odd row easy to spot.
  return "?";
}

}  // namespace levelgen
