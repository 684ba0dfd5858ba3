/*
 * Draws the level map's pages and records where the level buttons go. Scenery and pebbles are
 * planned once for the whole map, with y upwards, and each page then draws what reaches into it
 * with y flipped to run down. Ground, shore and path are functions of the same map y, so they
 * continue across the joins. The random numbers come from fixed seeds, which makes the order of
 * draws part of the result: one draw more or less changes everything planned after it.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/uiartgen/items.h"
#include "tools/uiartgen/look.h"
#include "tools/uiartgen/map_layout.h"
#include "tools/uiartgen/parts.h"
#include "tools/uiartgen/scenery.h"

namespace uiartgen {

using namespace map;

namespace {

// Same numbers on every run, so regenerating leaves the pages byte for byte.
class Rng {
 public:
  // The shifts in next can never leave a state of zero, so the 1 added here keeps a seed of 0
  // usable.
  explicit Rng(std::uint64_t seed) : state_(seed * 2654435761u + 1) {}
  double next() {  // 0..1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    // Dropping 11 bits leaves 53, which a double holds exactly, so the result can be 0 but stays
    // below 1.
    return double(state_ >> 11) / double(1ull << 53);
  }
  double range(double a, double b) { return a + (b - a) * next(); }

 private:
  std::uint64_t state_;
};

// Eases from 0 at e0 to 1 at e1 with level ends, and stays at 0 or 1 outside. A quarter of the way
// gives about 0.16, half way 0.5. e0 and e1 must differ.
double smooth(double e0, double e1, double x) {
  const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

constexpr double kPathHalf = 43;
// Must match the four pages per theme that themeOf uses, or the ground and the scenery would
// change at different heights.
constexpr double kThemeSpan = 4 * kPageH;

// Ground colours of each theme: base and its gentle variation.
const char* const kGround[5][2] = {{"#A6DB74", "#93CF62"},
                                   {"#6DB25A", "#5C9E4C"},
                                   {"#F4DDA6", "#EBCD8E"},
                                   {"#EAF4FB", "#D8E8F4"},
                                   {"#343D74", "#272D5E"}};

Colour groundAt(double y) {
  const double t = y / kThemeSpan;
  // a and b are the themes below and above the nearest boundary. At y = 5120, t is 1, so a is 0, b
  // is 1 and the blend 0.5. The change takes 0.09 of a theme, about 460 units, on each side. The
  // clamps make both the same theme near the top of the map.
  const int a = std::clamp(int(std::floor(t - 0.5)), 0, 4);
  const int b = std::clamp(a + 1, 0, 4);
  const double blend = smooth(-0.09, 0.09, t - (a + 1));  // near the boundary between themes a and b
  const double wave = 0.5 + 0.5 * std::sin(6.2831853 * y / 1900);
  auto theme = [&](int th) { return Colour::hex(kGround[th][0]).mix(Colour::hex(kGround[th][1]), wave); };
  return theme(a).mix(theme(b), blend);
}

// The sea beside the beach pages: its shore x, or past the page where there is none.
double seaShore(double y) {
  const double on = smooth(9900, 10700, y) * (1 - smooth(14400, 15200, y));
  const double shore = 600 + 28 * std::sin(6.2831853 * y / 900) + 14 * std::sin(6.2831853 * y / 370);
  // With on at 0 the shore is at 760, beyond the page's 720; at 1 it swings between 558 and 642.
  // Values between the two let the sea slide in from the right.
  return 760 - (760 - shore) * on;
}

enum class Kind {
  Patch,
  Tuft,
  Flower,
  Bush,
  Tree,
  Pine,
  SnowPine,
  Rock,
  SnowRock,
  Mushroom,
  GlowMushroom,
  Palm,
  Starfish,
  Shell,
  Snowman,
  Pond,
  IcePond,
  Firefly,
  Crystal,
  Log
};

// x and y are map coordinates, with y counted upwards over all pages; drawDeco is given the page's
// own y separately.
struct Deco {
  Kind kind;
  double x, y, size;
  Colour colour;
};

// Things lying on the ground; page draws these before whatever stands, whatever their y.
bool isFlat(Kind k) { return k == Kind::Patch || k == Kind::Pond || k == Kind::IcePond; }
bool isSmall(Kind k) {
  return k == Kind::Tuft || k == Kind::Flower || k == Kind::Starfish || k == Kind::Shell || k == Kind::Firefly;
}

// The room a thing needs when it is planned, not its drawn outline. Patches take no room and may
// overlap anything.
double radiusOf(const Deco& d) {
  if (d.kind == Kind::Patch) return 0;
  if (d.kind == Kind::Pond || d.kind == Kind::IcePond) return d.size * 0.9;
  return d.size * 0.5;
}

struct Choice {
  Kind kind;
  double weight, minSize, maxSize;
};

// Weights are relative and need not add up to a fixed total. In theme 0 they sum to 14.2, so a
// tree with weight 3 is picked about one time in five.
std::vector<Choice> choicesFor(int theme) {
  switch (theme) {
    case 0:
      return {{Kind::Tuft, 3, 18, 26},      {Kind::Flower, 3, 22, 30}, {Kind::Bush, 3, 46, 64},
              {Kind::Tree, 3, 80, 110},     {Kind::Rock, 1, 30, 44},   {Kind::Pond, 0.6, 60, 80},
              {Kind::Mushroom, 0.6, 22, 30}};
    case 1:
      return {{Kind::Pine, 5, 90, 130}, {Kind::Tree, 2, 80, 110}, {Kind::Mushroom, 2, 24, 34}, {Kind::Tuft, 3, 18, 26},
              {Kind::Log, 1, 50, 64},   {Kind::Bush, 2, 44, 60},  {Kind::Rock, 1, 30, 44}};
    case 2:
      return {{Kind::Palm, 3, 100, 130},
              {Kind::Starfish, 1.2, 24, 32},
              {Kind::Shell, 1.2, 20, 28},
              {Kind::Rock, 1.5, 30, 44},
              {Kind::Tuft, 1.5, 18, 24}};
    case 3:
      return {{Kind::SnowPine, 5, 90, 130},
              {Kind::Snowman, 1.2, 60, 76},
              {Kind::SnowRock, 2, 34, 48},
              {Kind::IcePond, 0.8, 60, 80},
              {Kind::Crystal, 0.6, 36, 48}};
    default:
      return {{Kind::GlowMushroom, 3, 26, 36},
              {Kind::Firefly, 3, 14, 22},
              {Kind::Crystal, 1.2, 40, 56},
              {Kind::Pine, 2, 90, 120},
              {Kind::Rock, 1, 30, 44}};
  }
}

// Flowers, glowing mushrooms and trees outside theme 1 use up a random number here, other kinds
// none. The white of the default case is not used by drawDeco, which passes no colour for those
// kinds.
Colour colourFor(Kind k, int theme, Rng& rng) {
  static const char* petals[] = {"#F26D8F", "#FFFFFF", "#B58CF0", "#FFB23A", "#FF8A5C"};
  switch (k) {
    case Kind::Flower: return Colour::hex(petals[int(rng.next() * 5) % 5]);
    case Kind::Tuft: return theme == 2 ? Colour::hex("#9BBF5A") : Colour::hex(theme == 1 ? "#4F9A45" : "#6CBF4E");
    case Kind::Bush: return Colour::hex(theme == 1 ? "#3F8E45" : "#52A84A");
    case Kind::Tree: return Colour::hex(theme == 1 ? "#3A8A48" : (rng.next() < 0.3 ? "#8CC63F" : "#4FAE4A"));
    case Kind::Pine:
    case Kind::SnowPine: return Colour::hex(theme == 4 ? "#2C5A5E" : (theme == 3 ? "#3F7F6A" : "#2F7A48"));
    case Kind::Rock:
    case Kind::SnowRock: return Colour::hex(theme == 4 ? "#6A6F9A" : "#A9A39A");
    case Kind::Mushroom: return Colour::hex("#E5493A");
    case Kind::GlowMushroom: return Colour::hex(rng.next() < 0.5 ? "#7AE0FF" : "#D58CFF");
    default: return Colour::hex("#FFFFFF");
  }
}

std::vector<std::pair<double, double>> pathSamples(double y0, double y1, double step) {
  std::vector<std::pair<double, double>> pts;
  // The small tolerance keeps rounding from losing the last point. y1 is reached only if the range
  // is a multiple of step, as on an ordinary page: 1440 / 8 = 180 steps.
  for (double y = y0; y <= y1 + 1e-6; y += step) pts.push_back({pathX(y), y});
  return pts;
}

double distanceToPath(double x, double y) {
  double best = 1e9;
  // Checks points every 6 units, so the result may be slightly too large. Looking 200 up and down
  // is enough, because the largest clearance asked for is 43 + 72 + 10 = 125, for a pond of size
  // 80.
  for (double yy = y - 200; yy <= y + 200; yy += 6) {
    best = std::min(best, std::hypot(pathX(yy) - x, yy - y));
  }
  return best;
}

std::vector<Deco> planScenery() {
  std::vector<Deco> decos;
  Rng rng(2024);
  const double top = kPages * kPageH;
  // Soft lighter and darker patches break up the flat ground.
  for (int i = 0; i < 360; ++i) {
    const double y = rng.range(0, top);
    const Colour c = rng.next() < 0.5 ? Colour::hex("#FFFFFF") : Colour::hex("#000000");
    decos.push_back({Kind::Patch, rng.range(0, kPageW), y, rng.range(50, 120), c});
  }
  std::vector<Deco> solid;
  // This counts attempts, not things placed: a candidate that fails a test below is dropped
  // without another try.
  for (int attempt = 0; attempt < 6500; ++attempt) {
    const double y = rng.range(20, top - 20);
    const double x = rng.range(24, kPageW - 24);
    const double boundary = std::round(y / kThemeSpan) * kThemeSpan;
    int theme = themeOf(y);
    if (boundary > 0 && boundary < top && std::fabs(y - boundary) < 500) {
      // Within 500 of a boundary the two themes mix at random. At y = 5370, 250 above the first
      // boundary, t is about 0.84, so theme 1 is taken 84 times in 100 and theme 0 otherwise.
      const double t = smooth(boundary - 500, boundary + 500, y);
      theme = int(boundary / kThemeSpan) - (rng.next() < t ? 0 : 1);
    }
    const std::vector<Choice> choices = choicesFor(theme);
    double total = 0;
    for (const Choice& ch : choices) total += ch.weight;
    double pick = rng.range(0, total);
    // Starting from the last choice covers the case where rounding leaves pick just above zero
    // after all the weights are subtracted.
    const Choice* chosen = &choices.back();
    for (const Choice& ch : choices) {
      if ((pick -= ch.weight) <= 0) {
        chosen = &ch;
        break;
      }
    }
    Deco d{chosen->kind, x, y, rng.range(chosen->minSize, chosen->maxSize), {}};
    // The size and colour are drawn before the tests, so rejected candidates use up random numbers
    // too. Moving a test up would rearrange the map.
    d.colour = colourFor(d.kind, theme, rng);
    const double r = radiusOf(d);
    if (x - r < 4 || x + r > kPageW - 4) continue;
    // Standing things are measured r above their y, flat ones at it. A pine of size 100 has r = 50
    // and must be 43 + 50 + 10 = 103 from the path's centre line.
    if (distanceToPath(x, y + (isFlat(d.kind) ? 0 : r)) < kPathHalf + r + 10) continue;
    // Inland the shore lies at 760, so this test rejects nothing there that passed the page-edge
    // test.
    if (x + r > seaShore(y) - 16) continue;
    bool clear = true;
    for (const Deco& o : solid) {
      // Skipping by height is only a shortcut: the largest distance needed, between two ponds of
      // size 80, is about 151.
      if (std::fabs(o.y - y) > 200) continue;
      // Small things may come closer to their neighbours, at 0.7 of the summed radii instead of
      // 1.05.
      const double need = isSmall(d.kind) || isSmall(o.kind) ? (r + radiusOf(o)) * 0.7 : (r + radiusOf(o)) * 1.05;
      if (std::hypot(o.x - x, o.y - y) < need) {
        clear = false;
        break;
      }
    }
    if (!clear) continue;
    solid.push_back(d);
  }
  decos.insert(decos.end(), solid.begin(), solid.end());
  return decos;
}

// Pebbles along the path's edges, spaced by distance walked.
std::vector<Deco> planPebbles() {
  std::vector<Deco> pebbles;
  Rng rng(77);
  double walked = 0, nextAt = 0;
  int side = 1;
  const double top = kPages * kPageH;
  for (double y = 0; y < top; y += 2) {
    // Adds up the length of the curve in steps of 2 in y, so pebbles are as dense on the flat
    // sweeps of the path as on the steep ones.
    walked += std::hypot(pathX(y + 2) - pathX(y), 2.0);
    if (walked < nextAt) continue;
    nextAt = walked + rng.range(40, 70);
    const double dx = pathX(y + 2) - pathX(y), len = std::hypot(dx, 2.0);
    // The step along the path is (dx, 2), and (-2, dx) is at right angles to it. Dividing by len
    // makes off a true distance of 20 to 30, and side switches between left and right.
    const double nx = -2.0 / len, ny = dx / len;  // normal in (x, y-up) space
    const double off = side * rng.range(20, 30);
    side = -side;
    pebbles.push_back({Kind::Rock, pathX(y) + nx * off, y + ny * off, rng.range(4, 7), Colour::hex("#D8BE8C")});
  }
  return pebbles;
}

void drawDeco(Svg& s, const Deco& d, double localY) {
  using namespace scenery;
  switch (d.kind) {
    case Kind::Patch: patch(s, d.x, localY, d.size, d.size * 0.45, d.colour, 0.07); break;
    case Kind::Tuft: tuft(s, d.x, localY, d.size, d.colour); break;
    case Kind::Flower: flower(s, d.x, localY, d.size, d.colour); break;
    case Kind::Bush: bush(s, d.x, localY, d.size, d.colour); break;
    case Kind::Tree: roundTree(s, d.x, localY, d.size, d.colour); break;
    case Kind::Pine: pine(s, d.x, localY, d.size, d.colour, false); break;
    case Kind::SnowPine: pine(s, d.x, localY, d.size, d.colour, true); break;
    case Kind::Rock: rock(s, d.x, localY, d.size, d.colour, false); break;
    case Kind::SnowRock: rock(s, d.x, localY, d.size, d.colour, true); break;
    case Kind::Mushroom: mushroom(s, d.x, localY, d.size, d.colour, false); break;
    case Kind::GlowMushroom: mushroom(s, d.x, localY, d.size, d.colour, true); break;
    case Kind::Palm: palm(s, d.x, localY, d.size); break;
    case Kind::Starfish: starfish(s, d.x, localY, d.size); break;
    case Kind::Shell: shell(s, d.x, localY, d.size); break;
    case Kind::Snowman: snowman(s, d.x, localY, d.size); break;
    case Kind::Pond: pond(s, d.x, localY, d.size, d.size * 0.45, false); break;
    case Kind::IcePond: pond(s, d.x, localY, d.size, d.size * 0.45, true); break;
    case Kind::Firefly: firefly(s, d.x, localY, d.size); break;
    case Kind::Crystal: crystal(s, d.x, localY, d.size); break;
    // Qualified because the maths header may also declare a global log, which would clash with the
    // one from scenery.
    case Kind::Log: scenery::log(s, d.x, localY, d.size); break;
  }
}

// The order of drawing is the order of depth: ground, patches, sea, path, pebbles, then the rest
// of the scenery.
Svg page(int p, const std::vector<Deco>& decos, const std::vector<Deco>& pebbles) {
  Svg s(kPageW, kPageH);
  const double bottom = pageBottom(p), topY = bottom + kPageH;
  auto local = [&](double y) { return topY - y; };
  // Ground: the same colour function on both sides of every join.
  std::vector<Stop> stops;
  // Stop 0 is the page's top and stop 16 its bottom, 80 units apart. The bottom of one page and
  // the top of the page below ask groundAt for the same y.
  for (int i = 0; i <= 16; ++i) stops.push_back({i / 16.0, groundAt(topY - i * kPageH / 16)});
  s.rect(0, 0, kPageW, kPageH, 0, fill(s.linearUser(stops, 0, 0, 0, kPageH)));
  // Something that crosses a join passes this test on both pages, so each of them draws its part.
  auto overlaps = [&](const Deco& d, double reach) { return d.y + reach > bottom && d.y - reach < topY; };
  for (const Deco& d : decos) {
    if (d.kind == Kind::Patch && overlaps(d, d.size)) drawDeco(s, d, local(d.y));
  }
  // The sea, where the beach has it.
  if (seaShore(bottom) < kPageW || seaShore(topY) < kPageW || (bottom > 10000 && topY < 15000)) {
    std::vector<std::pair<double, double>> shore;
    // The shore runs 20 units past both page edges, so the ends of its lines stay out of sight.
    for (double y = topY + 20; y >= bottom - 20; y -= 10) shore.push_back({seaShore(y), local(y)});
    std::vector<std::pair<double, double>> water = shore;
    // Two corners to the right of the page close the shoreline into an area that can be filled.
    water.push_back({kPageW + 60, local(bottom - 20)});
    water.push_back({kPageW + 60, local(topY + 20)});
    s.polyline(
        water,
        fill(s.linearUser({{0, Colour::hex("#8FDDEE")}, {0.4, Colour::hex("#4FB8DE")}, {1, Colour::hex("#2F8FC8")}},
                          560, 0, kPageW, 0)),
        true);
    s.polyline(shore, line(Colour::hex("#FFFFFF"), 9, 0.75));
    std::vector<std::pair<double, double>> wave;
    for (const auto& [x, y] : shore) wave.push_back({x + 26 + 6 * std::sin(y / 40), y});
    s.polyline(wave, line(Colour::hex("#D8F4FF"), 4, 0.5));
  }
  // The path, overdrawn past both edges so its ends meet the neighbouring pages exactly; on
  // the last page it ends in a round clearing under the last level.
  const bool last = p == kPages - 1;
  const double pathEnd = last ? levelY(kPages * kLevelsPerPage) : topY + 80;
  std::vector<std::pair<double, double>> pts;
  for (const auto& [x, y] : pathSamples(bottom - 80, pathEnd, 8)) pts.push_back({x, local(y)});
  std::vector<std::pair<double, double>> shadowPts;
  for (const auto& [x, y] : pts) shadowPts.push_back({x, y + 7});
  s.polyline(shadowPts, line(Colour::hex("#1E2A14"), kPathHalf * 2 + 8, 0.14));
  const double endX = pathX(pathEnd), endY = local(pathEnd);
  if (last) s.circle(endX, endY + 7, 76, fill(Colour::hex("#1E2A14"), 0.14));
  // The brown stroke is 86 wide and the light one over it 70, leaving a rim of 8 on each side; the
  // circles of 72 and 64 match it. Each circle follows the stroke of its own colour, so the light
  // path opens into the clearing without a brown line across it.
  s.polyline(pts, line(Colour::hex("#B98B52"), kPathHalf * 2));
  if (last) s.circle(endX, endY, 72, fill(Colour::hex("#B98B52")));
  s.polyline(pts, line(Colour::hex("#F4E2B4"), kPathHalf * 2 - 16));
  if (last) s.circle(endX, endY, 64, fill(Colour::hex("#F4E2B4")));
  for (const Deco& d : pebbles) {
    // The reach of 10 covers the largest pebble, size 7. The second test drops pebbles beyond the
    // path's end on the last page.
    if (overlaps(d, 10) && d.y < pathEnd) {
      s.ellipse(d.x, local(d.y), d.size, d.size * 0.7, filled(d.colour.str(), Colour::hex("#B8955A"), 1.5));
    }
  }
  // Everything standing, from the back (higher up the map) to the front.
  std::vector<const Deco*> standing;
  for (const Deco& d : decos) {
    if (d.kind != Kind::Patch && overlaps(d, d.size * 1.2)) standing.push_back(&d);
  }
  // Flat things go first, then those higher on the map, so a tree lower down overlaps the one
  // behind it. The stable sort keeps the planned order for equal y.
  std::stable_sort(standing.begin(), standing.end(), [](const Deco* a, const Deco* b) {
    if (isFlat(a->kind) != isFlat(b->kind)) return isFlat(a->kind);
    return a->y > b->y;
  });
  for (const Deco* d : standing) drawDeco(s, *d, local(d->y));
  return s;
}

}  // namespace

void addMapPages(Catalogue& c) {
  const std::vector<Deco> decos = planScenery();
  const std::vector<Deco> pebbles = planPebbles();
  for (int p = 0; p < kPages; ++p) {
    std::vector<Place> places;
    for (int i = 0; i < kLevelsPerPage; ++i) {
      const int level = p * kLevelsPerPage + i + 1;
      const double y = levelY(level);
      // The place is a square of 120 centred on the path. Level 1 has y = 64, so its top edge is
      // 1280 - 64 - 60 = 1156 from the top of page 0.
      places.push_back({std::to_string(level), pathX(y) - 60, pageBottom(p) + kPageH - y - 60, 120, 120});
    }
    c.add("map_page_" + std::to_string(p), page(p, decos, pebbles), places);
  }
}

}  // namespace uiartgen
