/*
 * Builds panel pictures by drawing the body and ribbon, then recording beside each drawn recess
 * the place a scene fills. panelFrame comes first, since it sets the body rectangle from which
 * later positions are measured; addTo hands the result to the catalogue.
 */
#include "tools/uiartgen/frame.h"

#include "tools/uiartgen/glyphs.h"
#include "tools/uiartgen/look.h"

namespace uiartgen {

namespace {
constexpr double kSide = 24;  // room for the shadow and the ribbon tails
constexpr double kTop = 46;   // room for the ribbon above the body
constexpr double kBottom = 30;
constexpr double kRibbonH = 84;
}  // namespace

void Frame::place(const std::string& name, double px, double py, double pw, double ph) {
  places.push_back({name, px, py, pw, ph});
}

void Frame::placeCentred(const std::string& name, double pcx, double pcy, double pw, double ph) {
  place(name, pcx - pw / 2, pcy - ph / 2, pw, ph);
}

void Frame::labelWell(const std::string& name, double px, double py, double pw, double ph) {
  // The well and its place share one rectangle, so the label cannot drift from its background.
  look::well(svg, px, py, pw, ph, ph / 2);
  place(name, px, py, pw, ph);
}

void Frame::roundBed(const std::string& name, double pcx, double pcy, double r) {
  // A disc 4 lower shows as a rim under the bed.
  svg.circle(pcx, pcy + 4, r, fill(Colour::hex("#D9BC85"), 0.8));
  svg.circle(pcx, pcy, r, filled(look::pal::well.str(), Colour::hex("#D9BC85"), 3));
  placeCentred(name, pcx, pcy, 2 * r, 2 * r);
}

// The square reaches 22 past the body's right edge, within the 24 of kSide.
void Frame::closePlace() { placeCentred("close", x + w - 22, y + 18, 88, 88); }

// Passes copies, so the frame can be extended and added again under another name.
void Frame::addTo(Catalogue& c, const std::string& name) const { c.add(name, svg, places); }

Frame panelFrame(double w, double h, const Colour& ribbon, bool withRibbon) {
  const double top = withRibbon ? kTop : kSide;
  // With a ribbon, a 560 x 440 body gives a 608 x 516 picture with the body at (24, 46).
  Frame f{Svg(w + 2 * kSide, h + top + kBottom), {}, kSide, top, w, h};
  look::panelBody(f.svg, f.x, f.y, w, h, 40);
  if (withRibbon) {
    const double rw = w * 0.78;
    look::ribbon(f.svg, f.cx(), f.y - kTop + 12, rw, kRibbonH, ribbon);
    f.placeCentred("title", f.cx(), f.y - kTop + 12 + kRibbonH * 0.47, rw - 60, kRibbonH * 0.7);
  }
  return f;
}

void addQuestionPanel(Catalogue& c, const std::string& name, const Colour& ribbon) {
  Frame f = panelFrame(560, 440, ribbon);
  glyphBadge(f.svg, f.cx(), f.y + 110, 56, look::pal::buttonPurple, Glyph::Question);
  f.labelWell("text", f.x + 40, f.y + 190, f.w - 80, 90);
  f.roundBed("no", f.cx() - 110, f.y + 350, 64);
  f.roundBed("yes", f.cx() + 110, f.y + 350, 64);
  f.addTo(c, name);
}

}  // namespace uiartgen
