#include "tools/levelgen/paint.h"

#include <algorithm>
#include <map>
#include <set>

#include "tools/levelgen/shapes.h"

namespace levelgen {
namespace {

int offCentre(Cell c) { return std::abs(c.u - kMid); }

// Mirror-symmetric Voronoi cells around seeds spread at least `spacing` apart.
Grid<int> patches(const Mask& mask, int spacing, Rng& rng) {
  std::vector<Cell> candidates;
  for (Cell c : mask.cells()) {
    if (mask.get(c) && onLeftHalf(c)) candidates.push_back(c);
  }
  rng.shuffle(candidates);
  std::vector<Cell> seeds;
  for (Cell c : candidates) {
    const bool roomy = std::all_of(seeds.begin(), seeds.end(), [&](Cell s) {
      return hexDistance(c, s) >= spacing && hexDistance(c, mirror(s)) >= spacing;
    });
    if (roomy) seeds.push_back(c);
  }
  Grid<int> region(mask.rows(), -1);
  for (Cell c : mask.cells()) {
    if (!mask.get(c)) continue;
    int best = -1;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
      const int d = std::min(hexDistance(c, seeds[i]), hexDistance(c, mirror(seeds[i])));
      if (d < bestDistance) {
        bestDistance = d;
        best = static_cast<int>(i);
      }
    }
    region.set(c, best);
  }
  return region;
}

// Around the wheel's core: three rings cut into top, sides and bottom wedges.
// The wedges are split on the honeycomb's main axes, so mirror images never touch.
int dartboard(Cell c) {
  const int ring = std::min(hexDistance(c, kCore), 3);
  const int dr = c.row - kCore.row;
  const int du = std::abs(c.u - kCore.u);
  int wedge = 0;
  if (dr < 0) {
    wedge = -dr > du ? 0 : 1;
  } else if (dr == 0) {
    wedge = 1;
  } else {
    wedge = dr > du ? 3 : 2;
  }
  return ring * 4 + wedge;
}

Grid<int> regions(const Mask& mask, Paint paint, int spacing, Rng& rng) {
  if (paint == Paint::Patches) return patches(mask, spacing, rng);
  Grid<int> region(mask.rows(), -1);
  for (Cell c : mask.cells()) {
    if (!mask.get(c)) continue;
    int id = 0;
    switch (paint) {
      case Paint::Bands: id = (c.row / 2) * 8 + offCentre(c) / 4; break;
      case Paint::Chevrons: id = (2 * c.row + offCentre(c)) / 4; break;
      case Paint::Columns: id = (offCentre(c) / 3) * 100 + c.row / 5; break;
      case Paint::Dartboard: id = dartboard(c); break;
      case Paint::Patches: break;
    }
    region.set(c, id);
  }
  return region;
}

// Greedy colouring: each cluster, top to bottom, takes the least used colour
// that none of its coloured neighbours has (any least used one if all clash).
std::map<int, int> colourRegions(const Mask& mask, const Grid<int>& region, const std::vector<int>& palette, Rng& rng) {
  std::vector<int> order;
  std::map<int, std::set<int>> touching;
  for (Cell c : mask.cells()) {
    const int id = region.get(c, -1);
    if (id < 0) continue;
    if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
    for (Cell n : neighbours(c)) {
      const int other = region.get(n, -1);
      if (other >= 0 && other != id) touching[id].insert(other);
    }
  }
  std::map<int, int> colourOf;
  std::map<int, int> used;
  for (int id : order) {
    std::set<int> clash;
    for (int other : touching[id]) {
      if (colourOf.count(other)) clash.insert(colourOf[other]);
    }
    std::vector<int> options;
    for (int colour : palette) {
      if (!clash.count(colour)) options.push_back(colour);
    }
    if (options.empty()) options = palette;
    int fewest = 1 << 30;
    for (int colour : options) fewest = std::min(fewest, used[colour]);
    std::vector<int> best;
    for (int colour : options) {
      if (used[colour] == fewest) best.push_back(colour);
    }
    const int pick = best[static_cast<std::size_t>(rng.below(static_cast<int>(best.size())))];
    colourOf[id] = pick;
    ++used[pick];
  }
  return colourOf;
}

// A bubble none of whose neighbours shares its colour takes the colour most of
// its neighbours have (the lower number on a tie, which keeps the mirror).
void absorbLoners(Grid<int>& colour) {
  for (Cell c : colour.cells()) {
    const int own = colour.get(c);
    if (own == 0 || !onLeftHalf(c)) continue;
    std::map<int, int> around;
    bool alone = true;
    for (Cell n : neighbours(c)) {
      const int k = colour.get(n);
      if (k == own) alone = false;
      if (k > 0) ++around[k];
    }
    if (!alone || around.empty()) continue;
    int pick = 0;
    int most = 0;
    for (const auto& [k, count] : around) {
      if (count > most) {
        most = count;
        pick = k;
      }
    }
    colour.set(c, pick);
    colour.set(mirror(c), pick);
  }
}

}  // namespace

Grid<int> paintBoard(const Mask& mask, Paint paint, int spacing, const std::vector<int>& palette, Rng& rng) {
  const Grid<int> region = regions(mask, paint, spacing, rng);
  const std::map<int, int> colourOf = colourRegions(mask, region, palette, rng);
  Grid<int> colour(mask.rows(), 0);
  for (Cell c : mask.cells()) {
    const int id = region.get(c, -1);
    if (id >= 0) colour.set(c, colourOf.at(id));
  }
  absorbLoners(colour);
  return colour;
}

}  // namespace levelgen
