/*
 * Draws words from hand-written stroke paths in letter units, where 100 is the height of a
 * capital. letter supplies a path and a width per character, wordWidth adds them up, and drawWord
 * places each letter and then strokes the whole word several times, from the widest layer to the
 * narrowest. Both public functions throw for a character without a path.
 */
#include "tools/uiartgen/letters.h"

#include <cmath>
#include <stdexcept>

#include "tools/uiartgen/items.h"

namespace uiartgen {

namespace {

struct Letter {
  std::string d;
  double width;
};

// This separates the letters' centre lines, not their visible edges. At the default weight of 24
// there are 6 units between two strokes, and the wider layers below overlap their neighbours.
constexpr double kGap = 30;

Letter letter(char ch) {
  switch (ch) {
    case 'G': return {"M 72.6 24.3 A 40 46 0 1 0 80 66 L 80 56 L 54 56", 80};
    case 'l': return {"M 10 0 L 10 84 Q 10 100 26 100", 26};
    // The dot is a line half a unit long; the round ends of the stroke make it a disc.
    case 'i': return {"M 10 44 L 10 100 M 10 10 L 10 10.5", 20};
    case 'm':
      return {"M 0 100 L 0 62 Q 0 40 20 40 Q 40 40 40 62 L 40 100 M 40 62 Q 40 40 60 40 Q 80 40 80 62 L 80 100", 80};
    case 'e': return {"M 6 70 L 64 70 A 30 30 0 1 0 57 89.3", 64};
    case 'r': return {"M 0 100 L 0 42 M 0 68 Q 4 42 34 44", 34};
    case 'p': return {"M 0 42 L 0 132 M 2 70 A 30 30 0 1 1 62 70 A 30 30 0 1 1 2 70", 62};
    case 'o': return {"M 0 70 A 30 30 0 1 1 60 70 A 30 30 0 1 1 0 70", 60};
    case 'Y': return {"M 0 0 L 34 48 L 68 0 M 34 48 L 34 100", 68};
    case 'O': return {"M 0 50 A 38 50 0 1 1 76 50 A 38 50 0 1 1 0 50", 76};
    case 'U': return {"M 0 0 L 0 62 Q 0 100 36 100 Q 72 100 72 62 L 72 0", 72};
    case 'W': return {"M 0 0 L 20 100 L 46 40 L 72 100 L 92 0", 92};
    case 'I': return {"M 0 0 L 0 100", 0};
    case 'N': return {"M 0 100 L 0 0 L 66 100 L 66 0", 66};
    case '!': return {"M 0 0 L 0 62 M 0 98 L 0 98.5", 0};
    case ' ': return {"", 10};
    default: throw std::invalid_argument(std::string("no letter '") + ch + "'");
  }
}

}  // namespace

double wordWidth(const std::string& text) {
  double w = 0;
  // There is no gap after the last letter: "Yi" is 68 + 30 + 20 = 118. An empty text gives 0.
  for (size_t i = 0; i < text.size(); ++i) w += letter(text[i]).width + (i + 1 < text.size() ? kGap : 0);
  return w;
}

void drawWord(Svg& s, const std::string& text, double x, double y, double k, const WordStyle& st) {
  const double total = wordWidth(text);
  struct Placed {
    std::string d;
    std::string transform;
    Colour colour;
  };
  std::vector<Placed> placed;
  double pen = 0;
  int coloured = 0;
  for (char ch : text) {
    const Letter l = letter(ch);
    if (!l.d.empty()) {
      const double mid = (pen + l.width / 2) / total - 0.5;  // -0.5..0.5 along the word
      // A parabola: the middle rises by the full arc, a letter at -0.25 by 0.75 of it, and the
      // word's ends by nothing.
      const double lift = st.arc * (1 - 4 * mid * mid);
      const double turn = -st.arc * 0.5 * mid;
      const std::string t = translate(x + pen * k, y - lift * k) + " " + scale(k) + " " + rotate(turn, l.width / 2, 50);
      // A space takes no colour. The index wraps round the list, so st.colours needs at least one
      // entry.
      placed.push_back({l.d, t, st.colours[size_t(coloured++) % st.colours.size()]});
    }
    pen += l.width + kGap;
  }
  const double w = st.weight;
  // Strokes one layer for the whole word before the next begins; done letter by letter, a wide rim
  // would cover the letter before it.
  auto pass = [&](const Style& style, double dx, double dy) {
    for (const Placed& p : placed) {
      s.open(translate(dx, dy) + " " + p.transform);
      s.path(p.d, style);
      s.close();
    }
  };
  if (st.sticker) {
    pass(line(Colour::hex("#FFFFFF"), w + 34), 0, 0);
    pass(line(st.outline, w + 34, 0.3), 0, 7 / k);
    pass(line(Colour::hex("#FFFFFF"), w + 34), 0, 0);
  }
  pass(line(st.outline, w + 13), 0, 0);
  for (const Placed& p : placed) {
    s.open(p.transform);
    // The gradient is fixed to letter units because a plain vertical stroke has a box of zero
    // width, on which a box-relative gradient would not be painted.
    const std::string g =
        s.linearUser({{0, p.colour.lighter(0.35)}, {0.55, p.colour}, {1, p.colour.darker(0.15)}}, 0, 0, 0, 100);
    Style grad = line(p.colour, w);
    grad.stroke = g;
    s.path(p.d, grad);
    s.close();
  }
  pass(line(Colour::hex("#FFFFFF"), w * 0.22, 0.55), -w * 0.12, -w * 0.2);
}

}  // namespace uiartgen
