/*
 * Finds room for cages and monster nests in the board mask, then writes them, the wheel core and
 * the special bubbles onto the painted board. The planners run before painting, because they add
 * and remove mask cells, and return one cell per mirrored pair or middle piece. The fill functions
 * expand those cells with withMirror and mark what they claim in `Reserved`. placeSpecials comes
 * last and converts plain coloured bubbles that nobody has reserved. Cages, nests and specials are
 * handled as mirrored pairs, which keeps their layout symmetric.
 */
#include "tools/levelgen/features.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "tools/levelgen/shapes.h"

namespace levelgen {
namespace {

// Rounds down: 30 rows at 55 percent give row 16. The pace's enum value is the index, so the
// tables must follow the enum's order.
int percentOfRows(int rows, Pace pace, const int (&byPace)[5]) { return rows * byPace[static_cast<int>(pace)] / 100; }

// A middle cell comes back once, so callers neither count it twice nor apply a change to it twice.
std::vector<Cell> withMirror(Cell c) {
  if (c.u == kMid) return {c};
  return {c, mirror(c)};
}

// `placed` holds one cell of each pair, so the distance to its mirror has to be tested as well.
bool farFromAll(Cell c, const std::vector<Cell>& placed, int gap) {
  return std::all_of(placed.begin(), placed.end(),
                     [&](Cell p) { return hexDistance(c, p) >= gap && hexDistance(c, mirror(p)) >= gap; });
}

// Candidates ordered by closeness to a target row, shuffled among equals.
std::vector<Cell> byRowNear(std::vector<Cell> cells, int target, Rng& rng) {
  rng.shuffle(cells);
  std::stable_sort(cells.begin(), cells.end(),
                   [&](Cell a, Cell b) { return std::abs(a.row - target) < std::abs(b.row - target); });
  return cells;
}

std::vector<Cell> disc(Cell c) {
  std::vector<Cell> cells{c};
  for (Cell n : neighbours(c)) cells.push_back(n);
  return cells;
}

// Used after keepAnchored to see whether the cells a piece depends on survived.
bool allSet(const Mask& m, const std::vector<Cell>& cells) {
  return std::all_of(cells.begin(), cells.end(), [&](Cell c) { return m.get(c) != 0; });
}

// Row targets spread evenly from `deep` up to `shallow`, one per group.
int spreadTarget(int group, int groups, int shallow, int deep) {
  // With rows 10 to 20 and three groups the targets are 20, 15 and 10. A lone group takes the
  // deepest row, which also avoids dividing by zero.
  if (groups <= 1) return deep;
  return deep - (deep - shallow) * group / (groups - 1);
}

}  // namespace

int countMirrored(const std::vector<Cell>& pieces) {
  int n = 0;
  for (Cell c : pieces) n += c.u == kMid ? 1 : 2;
  return n;
}

// An odd count puts one cage in the middle column and the rest in pairs: 5 animals make three
// groups, the single one first and deepest. `mask` changes as each group is accepted, so after a
// throw it still holds the earlier groups' changes.
std::vector<Cell> planCages(Mask& mask, int animals, Pace pace, Rng& rng) {
  static constexpr int kTopByPace[5] = {55, 45, 35, 30, 25};
  const int rows = mask.rows();
  // A cage's ring reaches one row further down, so the last usable row is rows - 2.
  const int deep = rows - 2;
  const int shallow = std::min(deep, std::max(2, percentOfRows(rows, pace, kTopByPace)));
  const bool centre = animals % 2 == 1;
  const int groups = animals / 2 + (centre ? 1 : 0);
  std::vector<Cell> cages;
  std::vector<Cell> ringCells;
  for (int g = 0; g < groups; ++g) {
    const bool single = centre && g == 0;
    const int target = spreadTarget(g, groups, shallow, deep);
    std::vector<Cell> options;
    for (Cell c : mask.cells()) {
      if (c.row < shallow || c.row > deep) continue;
      // A paired cage keeps two half-columns free on its left for the ring. On the right the ring
      // ends at kMid - 2 at most, short of the middle column.
      if (single ? c.u != kMid : (c.u < 2 || c.u > kMid - 4)) continue;
      options.push_back(c);
    }
    bool placed = false;
    // The wide gap is tried on every candidate before the narrow one. At distance 4 a cell fits
    // between two rings; at 3 the rings may touch but still share no cell.
    for (int gap : {4, 3}) {
      for (Cell c : byRowNear(options, target, rng)) {
        if (!farFromAll(c, cages, gap) || (!single && hexDistance(c, mirror(c)) < gap)) continue;
        // Works on a copy, so a rejected candidate leaves no trace. The ring is filled in even
        // where the silhouette was empty, then loose cells are dropped; the candidate fails if
        // that costs it, or an earlier cage, any ring cell.
        Mask trial = mask;
        std::vector<Cell> cells;
        for (Cell m : withMirror(c)) {
          for (Cell d : disc(m)) cells.push_back(d);
        }
        for (Cell d : cells) trial.set(d, true);
        keepAnchored(trial, false);
        if (!allSet(trial, cells) || !allSet(trial, ringCells)) continue;
        mask = trial;
        cages.push_back(c);
        ringCells.insert(ringCells.end(), cells.begin(), cells.end());
        placed = true;
        break;
      }
      if (placed) break;
    }
    if (!placed) throw std::runtime_error("no room for cage " + std::to_string(g + 1));
  }
  return cages;
}

// Left, right, lower left and lower right of the monster. The two cells above it are handled
// separately by the callers because they keep their painted colour.
std::array<Cell, 4> nestHolders(Cell m) {
  return {{{m.row, m.u - 2}, {m.row, m.u + 2}, {m.row + 1, m.u - 1}, {m.row + 1, m.u + 1}}};
}

std::vector<Cell> planNests(Mask& mask, int monsters, Pace pace, Rng& rng) {
  static constexpr int kTopByPace[5] = {60, 55, 45, 35, 30};
  // Indexed by the number of monsters. A column other than kMid stands for a mirrored pair, so {2,
  // 6, kMid} makes 2 + 2 + 1 = 5.
  static const std::vector<int> kColumns[6] = {{}, {kMid}, {5}, {4, kMid}, {3, 7}, {2, 6, kMid}};
  if (monsters < 1 || monsters > 5) throw std::runtime_error("1 to 5 monsters fit on a board");
  const int rows = mask.rows();
  const int deep = rows - 2;
  const int shallow = std::min(deep, std::max(2, percentOfRows(rows, pace, kTopByPace)));
  // Deepest in the middle, the outer nests higher up.
  std::vector<int> columns = kColumns[monsters];
  // The table lists the middle column last, while spreadTarget gives the deepest row to group 0,
  // hence the reversal.
  std::reverse(columns.begin(), columns.end());
  std::vector<Cell> nests;
  std::vector<Cell> kept;  // cells every nest so far needs
  const int groups = static_cast<int>(columns.size());
  for (int g = 0; g < groups; ++g) {
    const int u = columns[static_cast<std::size_t>(g)];
    const int target = spreadTarget(g, groups, shallow, deep);
    std::vector<Cell> options;
    for (int r = shallow; r <= deep; ++r) {
      // A column exists only on rows of its own parity: u = 4 on even rows, u = 5 on odd ones.
      if (((r - u) & 1) == 0) options.push_back({r, u});
    }
    bool placed = false;
    for (Cell c : byRowNear(options, target, rng)) {
      Mask trial = mask;
      std::vector<Cell> needs = kept;
      for (Cell m : withMirror(c)) {
        for (Cell h : nestHolders(m)) needs.push_back(h);
        needs.push_back({m.row - 1, m.u - 1});
        needs.push_back({m.row - 1, m.u + 1});
      }
      for (Cell n : needs) trial.set(n, true);
      bool chuteHitsNest = false;
      for (Cell m : withMirror(c)) {
        // The monster's own cell is cleared so that it cannot serve as support when anchoring is
        // tested.
        trial.set(m, false);
        for (Cell x : trial.cells()) {
          // Opens a chute below the monster, down to the bottom. For a monster at row 10, u 4, it
          // clears u 4 on row 12, u 3 and 5 on row 13, and so on; the holders on row 11 stay. A
          // chute that would cut into an earlier nest rules the candidate out.
          if (x.row >= m.row + 2 && std::abs(x.u - m.u) <= 1) {
            chuteHitsNest = chuteHitsNest || std::find(kept.begin(), kept.end(), x) != kept.end();
            trial.set(x, false);
          }
        }
      }
      if (chuteHitsNest) continue;
      keepAnchored(trial, false);
      // `needs` includes the cells of earlier nests, and also catches one half's chute cutting
      // into the other half's nest.
      if (!allSet(trial, needs)) continue;
      mask = trial;
      nests.push_back(c);
      kept = needs;
      placed = true;
      break;
    }
    if (!placed) throw std::runtime_error("no room for nest " + std::to_string(g + 1));
  }
  return nests;
}

// `openingColour` applies to the middle cage alone; 0 means no fixed colour. Cages are filled in
// turn, and rings already reserved are left out of the later cages' surroundings, so they are
// never repainted.
void fillCages(Grid<int>& tokens, Reserved& reserved, const std::vector<Cell>& cages, const std::vector<int>& palette,
               int openingColour, Rng& rng) {
  for (Cell c : cages) {
    std::vector<Cell> rings;
    std::vector<Cell> outside;
    for (Cell m : withMirror(c)) {
      for (Cell d : disc(m)) rings.push_back(d);
      for (Cell x : tokens.cells()) {
        // Distance 2 is the belt just outside the ring. It holds plain, unreserved colours only,
        // as these are the cells that may be repainted.
        if (hexDistance(x, m) == 2 && isColour(tokens.get(x)) && !reserved.get(x)) outside.push_back(x);
      }
    }
    // A ring stands out in a colour its surroundings do not have.
    std::vector<int> options;
    for (int colour : palette) {
      const bool seen = std::any_of(outside.begin(), outside.end(), [&](Cell x) { return tokens.get(x) == colour; });
      if (!seen) options.push_back(colour);
    }
    // When the belt already shows the whole palette, any colour may be drawn and the repainting
    // below separates the ring from it.
    if (options.empty()) options = palette;
    int colour = options[static_cast<std::size_t>(rng.below(static_cast<int>(options.size())))];
    // The guaranteed first bubble of the very first level frees the cage above the cannon.
    if (openingColour != 0 && c.u == kMid) colour = openingColour;
    // Whatever still touches the ring in its colour takes its other neighbours' colour,
    // decided on the board as it was so the mirror halves stay alike.
    std::vector<std::pair<Cell, int>> repaint;
    for (Cell x : outside) {
      if (tokens.get(x) != colour) continue;
      std::map<int, int> around;
      for (Cell n : neighbours(x)) {
        const int k = tokens.get(n);
        if (isColour(k) && k != colour && std::find(rings.begin(), rings.end(), n) == rings.end()) ++around[k];
      }
      // Fallback for a cell with no other coloured neighbour. It differs from the ring colour as
      // long as the palette has two colours.
      int pick = colour == palette.front() ? palette.back() : palette.front();
      int most = 0;
      // The map runs in ascending colour order and the comparison is strict, so a tie goes to the
      // lower number: two neighbours of 2 and two of 5 pick 2.
      for (const auto& [k, count] : around) {
        if (count > most) {
          most = count;
          pick = k;
        }
      }
      repaint.emplace_back(x, pick);
    }
    for (const auto& [x, k] : repaint) tokens.set(x, k);
    for (Cell d : rings) {
      tokens.set(d, colour);
      reserved.set(d, true);
    }
    // The rings include their centres, so the animal has to be written after the ring colour.
    for (Cell m : withMirror(c)) tokens.set(m, number(BubbleType::Color51));
  }
}

// Both halves of a nest pair share one drawn colour. Holders are stored as kHeld plus that colour,
// which sets them apart from plain bubbles.
void fillNests(Grid<int>& tokens, Reserved& reserved, const std::vector<Cell>& nests, const std::vector<int>& palette,
               Rng& rng) {
  for (Cell c : nests) {
    const int colour = palette[static_cast<std::size_t>(rng.below(static_cast<int>(palette.size())))];
    for (Cell m : withMirror(c)) {
      tokens.set(m, number(BubbleType::Color54));
      reserved.set(m, true);
      for (Cell h : nestHolders(m)) {
        tokens.set(h, kHeld + colour);
        reserved.set(h, true);
      }
      // The two cells above the monster keep their painted colour but are reserved, so no special
      // can replace them.
      reserved.set({m.row - 1, m.u - 1}, true);
      reserved.set({m.row - 1, m.u + 1}, true);
    }
  }
}

// Recolours the six cells around the core as three adjacent pairs of one colour each. Empty cells
// stay empty. The palette must not be empty, because the colour index is taken modulo the list's
// size.
void fillCore(Grid<int>& tokens, Reserved& reserved, const std::vector<int>& palette, Rng& rng) {
  tokens.set(kCore, number(BubbleType::Color53));
  reserved.set(kCore, true);
  // Left, right, upper left, upper right, lower left, lower right: walked round, the pairs are
  // left with upper left, upper right with right, lower right with lower left.
  const std::array<Cell, 6> ring = ringCorners(kCore, 1);
  const std::array<std::array<std::size_t, 2>, 3> pairs{{{0, 2}, {3, 1}, {5, 4}}};
  // The ring's own colours first, so that none of them leaves the board.
  std::vector<int> colours;
  for (std::size_t i : {0u, 2u, 3u, 1u, 5u, 4u}) {
    const int kind = tokens.get(ring[i]);
    if (kind != 0 && std::find(colours.begin(), colours.end(), kind) == colours.end()) colours.push_back(kind);
  }
  std::vector<int> others;
  for (int colour : palette) {
    if (std::find(colours.begin(), colours.end(), colour) == colours.end()) others.push_back(colour);
  }
  rng.shuffle(others);
  colours.insert(colours.end(), others.begin(), others.end());
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    for (std::size_t i : pairs[p]) {
      // With just two colours the pairs get the first, the second and the first again.
      if (tokens.get(ring[i]) != 0) tokens.set(ring[i], colours[p % colours.size()]);
    }
  }
}

namespace {

// Holds references to the caller's board and reservations, so each put() shows at once in later
// free() tests.
struct Placer {
  Grid<int>& tokens;
  Reserved& reserved;
  const LevelPlan& plan;
  Rng& rng;

  bool wheel() const { return plan.goal == Goal::Wheel; }

  // Rejects the top row, reserved cells and whatever is not a plain colour 1 to 6, so one special
  // never overwrites another.
  bool free(Cell c, int kind) const {
    if (!tokens.contains(c) || c.row < 1 || reserved.get(c)) return false;
    const int t = tokens.get(c);
    if (t < 1 || t > 6) return false;
    // Next to the core a stubborn bubble could never be cut loose.
    return !(wheel() && isStubborn(kind) && hexDistance(c, kCore) < 2);
  }

  bool freePair(Cell c, int kind) const { return free(c, kind) && free(mirror(c), kind); }

  bool occupied(Cell c) const { return tokens.get(c) != 0; }

  // Seen from below: a lower neighbour is open.
  bool fringe(Cell c) const { return !occupied({c.row + 1, c.u - 1}) || !occupied({c.row + 1, c.u + 1}); }

  bool interior(Cell c) const {
    const auto ns = neighbours(c);
    return std::all_of(ns.begin(), ns.end(), [&](Cell n) { return occupied(n); });
  }

  // An empty neighbour does not count; there must be a bubble with a different token.
  bool onBoundary(Cell c) const {
    const auto ns = neighbours(c);
    return std::any_of(ns.begin(), ns.end(), [&](Cell n) {
      const int t = tokens.get(n);
      return t != 0 && t != tokens.get(c);
    });
  }

  // `kCovered` is a marker, not a token: the bubble is wrapped around the colour it has now, so
  // that colour is read before the cell is written. Each half keeps its own colour.
  void put(Cell c, int kind) {
    for (Cell m : withMirror(c)) {
      const int t = tokens.get(m);
      tokens.set(m, kind == kCovered ? covered(t) : kind);
      reserved.set(m, true);
    }
  }

  // Left-half cells passing `test`, the lower half first when `low` is set.
  template <typename Test>
  std::vector<Cell> choices(int kind, bool low, Test test) {
    // This list is a snapshot. Placing a piece can make later entries unfit, so callers test them
    // again.
    std::vector<Cell> found;
    for (Cell c : tokens.cells()) {
      if (onLeftHalf(c) && freePair(c, kind) && test(c)) found.push_back(c);
    }
    rng.shuffle(found);
    if (low) {
      const int half = tokens.rows() / 2;
      // A stable partition keeps the shuffled order within each half. With 21 rows, rows 10 and
      // below come first and the upper rows serve as a reserve.
      std::stable_partition(found.begin(), found.end(), [&](Cell c) { return c.row >= half; });
    }
    return found;
  }

  // `count` is in picks, not bubbles: 6 picks off the middle column make 12 bubbles. When suitable
  // cells run out, fewer are placed without an error.
  template <typename Test>
  void scatter(int kind, int count, bool low, Test test) {
    for (Cell c : choices(kind, low, test)) {
      if (count <= 0) break;
      if (!freePair(c, kind) || !test(c)) continue;  // an earlier pick may have changed it
      put(c, kind);
      --count;
    }
  }

  // Short walls of three, mirrored.
  void beams(int kind, int count) {
    // `c` is the left end of the wall. At u = kMid - 4 the third bubble lands on the middle
    // column, so the wall and its mirror image join into five.
    auto fits = [&](Cell c) {
      return c.u <= kMid - 4 && c.row >= 2 && freePair({c.row, c.u + 2}, kind) && freePair({c.row, c.u + 4}, kind);
    };
    std::vector<int> usedRows;
    for (Cell c : choices(kind, false, fits)) {
      if (count <= 0) break;
      if (!fits(c) || !freePair(c, kind)) continue;
      // Walls keep at least one row between them: one on row 8 rules out rows 7, 8 and 9.
      const bool crowded =
          std::any_of(usedRows.begin(), usedRows.end(), [&](int r) { return std::abs(r - c.row) < 2; });
      if (crowded) continue;
      for (int k = 0; k < 3; ++k) put({c.row, c.u + 2 * k}, kind);
      usedRows.push_back(c.row);
      --count;
    }
  }

  // Two full rows of covered bubbles across the lower middle.
  void coveredBand() {
    // On 20 rows the band covers rows 11 and 12. The lower limit of 1 spares the top row.
    const int first = std::max(1, tokens.rows() * 55 / 100);
    for (Cell c : tokens.cells()) {
      if ((c.row == first || c.row == first + 1) && onLeftHalf(c) && freePair(c, kCovered)) {
        put(c, kCovered);
      }
    }
  }

  // A special being introduced gets a fixed count, except for the covered band, which takes
  // whatever is free on its two rows. Otherwise most counts grow with `extra`: at 3, covered
  // bubbles get 9 picks and ice gets 4. A value without a case places nothing.
  void place(std::uint32_t special, bool intro, int extra) {
    auto any = [](Cell) { return true; };
    auto fringeTest = [&](Cell c) { return fringe(c); };
    auto nearMiddle = [&](Cell c) { return fringe(c) && std::abs(c.u - kMid) <= 6; };
    auto inside = [&](Cell c) { return interior(c); };
    auto boundary = [&](Cell c) { return onBoundary(c); };
    auto open = [&](Cell c) { return !interior(c); };
    const int n = extra;
    switch (special) {
      case Covered:
        if (intro) {
          coveredBand();
        } else {
          scatter(kCovered, 3 * n, true, any);
        }
        break;
      case Obstacle: beams(number(BubbleType::Color31), intro ? 3 : n); break;
      case Stone: beams(number(BubbleType::Color52), intro ? 3 : n); break;
      case Ice: scatter(number(BubbleType::Color37), intro ? 6 : n + 1, true, fringeTest); break;
      case Snow: scatter(number(BubbleType::Color38), intro ? 6 : n + 1, true, fringeTest); break;
      case PlusThree: scatter(number(BubbleType::Color39), intro ? 2 : 1, true, fringeTest); break;
      case MinusThree: scatter(number(BubbleType::Color40), intro ? 3 : 1, true, nearMiddle); break;
      case Bomb: scatter(number(BubbleType::Color34), intro ? 3 : n, true, inside); break;
      case Lightning: scatter(number(BubbleType::Color35), intro ? 3 : n, true, inside); break;
      case BubbleBall: scatter(number(BubbleType::Color36), intro ? 3 : n, true, open); break;
      case Changer: scatter(number(BubbleType::Color33), intro ? 5 : n + 1, false, boundary); break;
      case Vortex: scatter(number(BubbleType::Color32), intro ? 2 : 1, true, nearMiddle); break;
      default: break;
    }
  }
};

}  // namespace

void placeSpecials(Grid<int>& tokens, Reserved& reserved, const LevelPlan& plan, Rng& rng) {
  static constexpr int kByPace[5] = {1, 1, 1, 2, 2};
  Placer placer{tokens, reserved, plan, rng};
  // The fourth pace on 40 rows gives 2 + 40 / 20 = 4; the wheel stays at 1 whatever its pace.
  const int extra = plan.goal == Goal::Wheel ? 1 : kByPace[static_cast<int>(plan.pace)] + plan.rows / 20;
  // The introduced special goes first, while the most cells are still free; reused ones share what
  // is left, in bit order.
  if (plan.introduces != None) placer.place(plan.introduces, true, extra);
  // Stone is the upper bound, so a special with a higher bit would not be visited here.
  for (std::uint32_t bit = 1; bit <= Stone; bit <<= 1) {
    if (plan.reuses & bit) placer.place(bit, false, extra);
  }
}

}  // namespace levelgen
