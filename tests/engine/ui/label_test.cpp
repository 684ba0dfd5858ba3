/*
 * Draws one label on a black headless frame and measures which pixel columns it inked, once with
 * shrinking off and once with it on. The two ranges are then compared with the columns of the
 * label's box.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

// The columns of the frame where the label drew anything.
std::pair<int, int> inkedColumns(bool shrink) {
  testing::HeadlessScreen screen(200, 100);
  screen.scene().createObject("Main Camera").addBehaviour<Camera>().setBackgroundColor({0, 0, 0, 1});
  GameObject& canvas = screen.scene().createObject("Canvas");
  canvas.addBehaviour<Canvas>().referenceResolution = {200, 100};
  GameObject& text = screen.scene().createObject("label", &canvas.transform());
  text.addBehaviour<RectTransform>().sizeDelta = {100, 40};  // columns 50..150
  Label& label = text.addBehaviour<Label>("A message far too long for its box");
  label.fontSize = 24;
  label.shrinkToFit = shrink;
  screen.render->drawFrame();
  SurfacePtr shot = screen.render->graphics().readView();
  // Both start outside the frame so that the first inked pixel replaces them; a frame with no ink
  // returns 200 and -1, which fails the checks below.
  int first = 200, last = -1;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if ((static_cast<const Uint32*>(shot->pixels)[y * (shot->pitch / 4) + x] & 0xFFFFFF) != 0) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  return {first, last};
}

TEST(Label, ShrinksALongTextIntoItsBoxOnlyWhenAsked) {
  const auto [wideFirst, wideLast] = inkedColumns(false);
  EXPECT_LT(wideFirst, 45) << "without it the text runs past the box";
  const auto [first, last] = inkedColumns(true);
  // One column of slack on each side of the box, 50 to 150, leaves room for soft glyph edges.
  EXPECT_GE(first, 49);
  EXPECT_LE(last, 151);
  EXPECT_GT(last - first, 90) << "it fills the box's width";
}

}  // namespace
}  // namespace engine
