#pragma once
// A panel picture under construction: the cream body with its ribbon, and the places the
// scenes fill with labels, icons and buttons.
#include <string>
#include <vector>

#include "tools/uiartgen/catalogue.h"
#include "tools/uiartgen/svg.h"

namespace uiartgen {

struct Frame {
  Svg svg;
  std::vector<Place> places;
  double x, y, w, h;  // the body, in picture pixels

  double cx() const { return x + w / 2; }

  void place(const std::string& name, double px, double py, double pw, double ph);
  void placeCentred(const std::string& name, double cx, double cy, double pw, double ph);
  // A recessed well that a label fills.
  void labelWell(const std::string& name, double px, double py, double pw, double ph);
  // A round recess where a button or icon sits.
  void roundBed(const std::string& name, double cx, double cy, double r);
  // The place of the round close button on the top right corner.
  void closePlace();

  void addTo(Catalogue& c, const std::string& name) const;
};

// A panel body of w x h with a header ribbon of the given colour; the ribbon's label place
// is "title". With withRibbon false the panel has no header.
Frame panelFrame(double w, double h, const Colour& ribbon, bool withRibbon = true);

// A yes-or-no question: a question badge, a well for the words, "no" and "yes" buttons.
void addQuestionPanel(Catalogue& c, const std::string& name, const Colour& ribbon);

}  // namespace uiartgen
