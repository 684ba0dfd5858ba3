#pragma once

#include <vector>

#include "tools/levelgen/hex.h"
#include "tools/levelgen/level.h"
#include "tools/levelgen/plan.h"
#include "tools/levelgen/rng.h"

namespace levelgen {

// Goal pieces are placed on the left half (u <= 10); each one off the centre
// line stands for itself and its mirror image.

// Cages for the rescue goal: an animal with a ring of six bubbles of one colour
// around it, so one burst of the ring frees it. Adds the ring cells to the mask.
std::vector<Cell> planCages(Mask& mask, int animals, Pace pace, Rng& rng);

// Nests for the monster goal: a monster resting on a cup of four held bubbles,
// with a chute carved below so it drops straight to the pots once the cup goes.
// The monster cells are left out of the mask (monsters are not part of the board).
std::vector<Cell> planNests(Mask& mask, int monsters, Pace pace, Rng& rng);

int countMirrored(const std::vector<Cell>& pieces);

// Cells that specials must leave alone.
using Reserved = Mask;

void fillCages(Grid<int>& tokens, Reserved& reserved, const std::vector<Cell>& cages, const std::vector<int>& palette,
               int openingColour, Rng& rng);
void fillNests(Grid<int>& tokens, Reserved& reserved, const std::vector<Cell>& nests, const std::vector<int>& palette,
               Rng& rng);
// The wheel's core, its six neighbours painted in three pairs of colours: laying it bare takes
// a burst of each pair, never one lucky shot through a ring of one colour.
void fillCore(Grid<int>& tokens, Reserved& reserved, const std::vector<int>& palette, Rng& rng);

// The plan's new special in a big, readable arrangement, then a few of each reused one.
void placeSpecials(Grid<int>& tokens, Reserved& reserved, const LevelPlan& plan, Rng& rng);

// The cells a monster at `m` needs: its two sides and the cup below.
std::array<Cell, 4> nestHolders(Cell m);

}  // namespace levelgen
