/*
 * Defines the map's geometry in one upward y shared by the pages, so neighbours agree where they
 * join.
 */
#include "tools/uiartgen/map_layout.h"

#include <algorithm>
#include <cmath>

namespace uiartgen::map {

namespace {
constexpr double kTau = 6.28318530717959;

double smooth(double e0, double e1, double x) {
  const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}
}  // namespace

double pathX(double y) {
  // Narrower swings on the beach pages leave room for the sea on the right.
  const double beach = smooth(9600, 10400, y) * (1 - smooth(14600, 15400, y));
  // x stays within 360 ± 217 inland and 320 ± 162 on the full beach.
  const double amplitude = 205 - 55 * beach + 12 * std::sin(kTau * y / 3700);
  const double phase = kTau * y / 1150 + 0.7 * std::sin(kTau * y / 5300) + 0.4;
  return 360 - 40 * beach + amplitude * std::sin(phase);
}

// Levels are 128 apart, starting half a step up: level 1 at 64, level 11 at 1344.
double levelY(int level) { return (level - 1) * (kPageH / kLevelsPerPage) + kPageH / kLevelsPerPage / 2; }

double pageBottom(int page) { return page * kPageH; }

int themeOf(double y) { return std::clamp(int(y / (4 * kPageH)), 0, 4); }

}  // namespace uiartgen::map
