/*
 * Builds the mask of cells that hold a bubble for a given silhouette. makeSilhouette starts with
 * an empty mask, lets the chosen shape decide cell by cell, then has keepAnchored remove what is
 * not connected to the anchors. Horizontal positions count half cells: neighbours in a row are 2
 * apart, and u has the same parity as its row. Only the pillars and stalactites draw from rng; the
 * other shapes follow from shape and rows alone.
 */
#include "tools/levelgen/shapes.h"

#include <algorithm>
#include <deque>

namespace levelgen {
namespace {

int offCentre(Cell c) { return std::abs(c.u - kMid); }

// The % operator keeps the sign of a, so -6 % 5 is -1; this gives 4, which keeps patterns periodic
// below zero.
int floorMod(int a, int m) { return ((a % m) + m) % m; }

// Half width (in half cells) of a straight taper from `from` at row a to `to` at row b.
int taper(int row, int a, int b, int from, int to) {
  if (b <= a) return to;
  // Adding or subtracting span before dividing by 2 * span rounds to the nearest integer. From 10
  // to 2 over rows 0..9, row 5 gives 10 + (-80 - 9) / 18 = 6, where the exact value is 5.56.
  const int span = b - a;
  return from + ((to - from) * (row - a) * 2 + (to >= from ? span : -span)) / (2 * span);
}

bool inDisc(Cell c, Cell centre, int radius) { return hexDistance(c, centre) <= radius; }

void pillars(Mask& m, Rng& rng) {
  const int rows = m.rows();
  const int band = rows > 16 ? 3 : 2;
  struct Column {
    int centre, half, end;
  };
  std::vector<Column> columns;
  if (rng.below(2) == 0) {
    // With 10 rows the band is 2 and the shorter columns end on row 5, 6 or 7; the lower limit
    // keeps a stub showing below the band.
    const int shorter = std::max(band + 2, rows - 1 - rng.between(2, 4));
    const bool middleLong = rng.below(2) == 0;
    const int side = middleLong ? shorter : rows - 1;
    const int middle = middleLong ? rows - 1 : shorter;
    columns = {{3, 2, side}, {kMid, 2, middle}, {17, 2, side}};
  } else {
    columns = {{5, 3, rows - 1}, {15, 3, rows - 1}};
  }
  for (Cell c : m.cells()) {
    bool in = c.row < band;
    for (const Column& col : columns) {
      in = in || (c.row <= col.end && std::abs(c.u - col.centre) <= col.half);
    }
    m.set(c, in);
  }
}

void stalactites(Mask& m, Rng& rng) {
  const int rows = m.rows();
  const int band = rows > 16 ? 3 : 2;
  const int sideEnd = std::max(band + 2, rows - 1 - rng.between(1, 3));
  struct Spike {
    int centre, end;
  };
  const Spike spikes[] = {{3, sideEnd}, {kMid, rows - 1}, {17, sideEnd}};
  for (Cell c : m.cells()) {
    bool in = c.row < band;
    for (const Spike& s : spikes) {
      // The tip stays 1 wide, not 0: on rows whose parity differs from the centre's, a zero width
      // would match no cell.
      if (c.row >= band && c.row <= s.end) {
        in = in || std::abs(c.u - s.centre) <= taper(c.row, band, s.end, 3, 1);
      }
    }
    m.set(c, in);
  }
}

// Strings of seven-cell flowers: two side strings and a middle one, staggered.
void beads(Mask& m) {
  const int rows = m.rows();
  struct Chain {
    int centre, firstBead;
  };
  // Flowers every four rows, the last one clear of the bottom row.
  const Chain chains[] = {{4, 2}, {kMid, 4}, {16, 2}};
  for (Cell c : m.cells()) {
    bool in = c.row == 0;
    for (const Chain& ch : chains) {
      // Steps on while a whole flower still fits. With 12 rows the side strings get flowers at
      // rows 2, 6 and 10, the middle one at 4 and 8.
      int lastBead = ch.firstBead;
      while (lastBead + 4 + 1 <= rows - 1) lastBead += 4;
      for (int b = ch.firstBead; b <= lastBead; b += 4) in = in || inDisc(c, {b, ch.centre}, 1);
      in = in || std::abs(c.u - ch.centre) <= 1;  // the string runs on below the last flower
    }
    m.set(c, in);
  }
}

void waves(Mask& m) {
  const int rows = m.rows();
  // With 12 rows the amplitude is 4, so the lower edge runs from row 11 at the centre and sides up
  // to row 7 between them.
  const int amplitude = std::min(4, rows / 3);
  for (Cell c : m.cells()) {
    const int tri = std::abs(floorMod(offCentre(c), 10) - 5);  // 0..5, peaks at the edges and centre
    m.set(c, c.row <= rows - 1 - amplitude * (5 - tri) / 5);
  }
}

// Two families of thick diagonals: a net with diamond holes.
void net(Mask& m) {
  for (Cell c : m.cells()) {
    const int a = (c.row + c.u) / 2;
    const int b = (c.row - c.u) / 2;  // exact: row and u share their parity
    // Mirroring u about kMid turns a into b + 10, so the period of 5 keeps the net symmetric; a
    // period that does not divide 10 would not.
    m.set(c, c.row < 2 || floorMod(a, 5) < 2 || floorMod(b, 5) < 2);
  }
}

void swiss(Mask& m) {
  const int rows = m.rows();
  for (Cell c : m.cells()) m.set(c, true);
  // The first hole spans rows 2..4 and the last ends at least one row above the bottom, leaving
  // the top two rows and the bottom row whole.
  for (int h = 3; h <= rows - 3; h += 5) {
    // Hole centres must be real cells, so odd rows take odd u and even rows even u.
    const std::vector<int> centres = (h & 1) ? std::vector<int>{5, 15} : std::vector<int>{0, kMid, 20};
    for (int u : centres) {
      for (Cell c : m.cells()) {
        if (inDisc(c, {h, u}, 1)) m.set(c, false);
      }
    }
  }
}

// A round opening carved from the bottom centre.
void arch(Mask& m) {
  const int rows = m.rows();
  const int rise = rows * 45 / 100;
  const int radiusSq = std::min(3 * rise * rise, 64);  // in bubble radii, at most 8
  for (Cell c : m.cells()) {
    const int du = c.u - kMid;
    // Twice the row distance to a centre half a row below the last row. Rows lie sqrt(3) bubble
    // radii apart, hence the factor 3 below, and everything is scaled by 4 to stay in integers.
    const int dr2 = 2 * c.row - (2 * rows - 1);
    m.set(c, 4 * du * du + 3 * dr2 * dr2 >= 4 * radiusSq);
  }
}

bool nearAny(Cell c, const std::array<Cell, 6>& centres, int radius) {
  return std::any_of(centres.begin(), centres.end(), [&](Cell x) { return inDisc(c, x, radius); });
}

void wheel(Mask& m, Shape shape) {
  const auto rim4 = ringCorners(kCore, 4);
  const auto spokes = ringCorners(kCore, 2);
  const auto petals = ringCorners(kCore, 3);
  for (Cell c : m.cells()) {
    const int d = hexDistance(c, kCore);
    bool in = false;
    switch (shape) {
      case Shape::WheelDisc: in = d <= 4; break;
      case Shape::WheelGear: in = d <= 3 || (d == 4 && !nearAny(c, rim4, 0)); break;
      // Ring 2 keeps just its six corners, which join the hub to the solid rings 3 and 4.
      case Shape::WheelSpokes: in = d == 2 ? nearAny(c, spokes, 0) : d <= 4; break;
      case Shape::WheelFlower: in = d <= 2 || nearAny(c, petals, 1); break;
      default: break;
    }
    m.set(c, in);
  }
}

}  // namespace

std::array<Cell, 6> ringCorners(Cell centre, int steps) {
  // A sideways step is 2 half cells, a diagonal one is a row and 1 half cell. Nothing is clipped
  // to the board.
  return {{{centre.row, centre.u - 2 * steps},
           {centre.row, centre.u + 2 * steps},
           {centre.row - steps, centre.u - steps},
           {centre.row - steps, centre.u + steps},
           {centre.row + steps, centre.u - steps},
           {centre.row + steps, centre.u + steps}}};
}

Mask makeSilhouette(Shape shape, int rows, Rng& rng) {
  Mask m(rows, false);
  switch (shape) {
    case Shape::Full:
      for (Cell c : m.cells()) m.set(c, true);
      break;
    case Shape::Pyramid:
      for (Cell c : m.cells()) m.set(c, offCentre(c) <= taper(c.row, 0, rows - 1, 10, 2));
      break;
    case Shape::Hourglass: {
      // Both tapers are 2 at the neck, so the halves meet without a jump; 12 rows put it on row 5.
      const int neck = std::max(2, rows * 45 / 100);
      for (Cell c : m.cells()) {
        const int half = c.row <= neck ? taper(c.row, 0, neck, 10, 2) : taper(c.row, neck, rows - 1, 2, 8);
        m.set(c, offCentre(c) <= half);
      }
      break;
    }
    case Shape::Pillars: pillars(m, rng); break;
    case Shape::Stalactites: stalactites(m, rng); break;
    case Shape::Beads: beads(m); break;
    case Shape::Waves: waves(m); break;
    case Shape::Net: net(m); break;
    case Shape::Swiss: swiss(m); break;
    case Shape::Arch: arch(m); break;
    case Shape::WheelDisc:
    case Shape::WheelGear:
    case Shape::WheelSpokes:
    case Shape::WheelFlower: wheel(m, shape); break;
  }
  // The comparison needs the Wheel shapes to stay last in the enum.
  keepAnchored(m, shape >= Shape::WheelDisc);
  return m;
}

void keepAnchored(Mask& mask, bool wheel) {
  Mask reached(mask.rows(), false);
  std::deque<Cell> queue;
  // Marking a cell when it is queued, not when it is taken out, lets it enter the queue only once.
  auto visit = [&](Cell c) {
    if (mask.get(c) && !reached.get(c)) {
      reached.set(c, true);
      queue.push_back(c);
    }
  };
  if (wheel) {
    // If the core itself is empty, nothing is reached and the whole mask is cleared.
    visit(kCore);
  } else {
    for (int u = 0; u < kSpan; u += 2) visit({0, u});
  }
  while (!queue.empty()) {
    const Cell c = queue.front();
    queue.pop_front();
    for (Cell n : neighbours(c)) visit(n);
  }
  for (Cell c : mask.cells()) mask.set(c, reached.get(c));
}

}  // namespace levelgen
