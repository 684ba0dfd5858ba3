#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// A line (or lines) of text in the element's rectangle, in the game's bold font with an outline
// so numbers read on any background. fontSize is in canvas units.
class Label : public Graphic {
 public:
  enum class Align { Start, Center, End };  // left / bottom, centre, right / top

  std::string text;
  float fontSize = 28;
  Align horizontal = Align::Center;
  Align vertical = Align::Center;
  float outline = 0.08f;  // fraction of the font size; 0 for none
  Color outlineColor{0.12f, 0.1f, 0.15f, 1};
  // Text wider than the rectangle is drawn smaller to fit it (for texts that change: messages, names).
  bool shrinkToFit = false;

  Label() { raycastTarget = false; }
  explicit Label(std::string t) : Label() { text = std::move(t); }

  void drawUi(UiDrawContext& context, const UiNode& node) override;
  void hashLooks(LooksHash& hash) const override {
    Graphic::hashLooks(hash);
    hash.add(text);
    hash.add(fontSize);
    hash.add(horizontal);
    hash.add(vertical);
    hash.add(outline);
    hash.add(outlineColor);
    hash.add(shrinkToFit);
  }
};

}  // namespace engine
