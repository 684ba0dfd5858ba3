/*
 * Exercises canvas elements through a headless screen: tests inject touches at screen pixels, run
 * a frame so the UI handles them, then read clicks, colours, rectangles or scroll positions. Each
 * injected phase needs its own frame before the next one, as the tests check what the UI did in
 * between. y points up, so the centre of the default screen is (240, 400). A touch that the UI
 * takes no longer shows in the input's touch count, which is how the tests tell whether the world
 * would see it.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

// A 480 x 800 screen whose canvas units are pixels.
struct UiScene : testing::HeadlessScreen {
  explicit UiScene(int w = 480, int h = 800) : HeadlessScreen(w, h) {
    canvasObject = &scene().createObject("Canvas");
    canvasObject->addBehaviour<Canvas>();
  }
  // Hangs the element from the canvas when no parent is given. The position is set for the default
  // anchors, so tests that want other anchors or another pivot change them afterwards.
  GameObject& element(const char* name, Vec2 size, Vec2 at = {}, GameObject* parent = nullptr) {
    GameObject& o = scene().createObject(name, &(parent != nullptr ? *parent : *canvasObject).transform());
    auto& rt = o.addBehaviour<RectTransform>();
    rt.sizeDelta = size;
    rt.setAnchoredPosition(at);
    return o;
  }
  // The counter is captured by reference and must outlive the button's last click; several buttons
  // may share one.
  Button& button(const char* name, Vec2 size, Vec2 at, int& clicks, GameObject* parent = nullptr) {
    GameObject& o = element(name, size, at, parent);
    o.addBehaviour<Image>();
    Button& b = o.addBehaviour<Button>();
    b.addOnClick([&clicks] { ++clicks; });
    return b;
  }
  // A finger down at (x, y) for one frame, then lifted there.
  void tap(float x, float y) {
    input().injectTouch(TouchPhase::Began, x, y);
    frame();
    input().injectTouch(TouchPhase::Ended, x, y);
    frame();
  }
  GameObject* canvasObject;
};

TEST(Ui, ClickOnAButtonUnderAPanelReachesThePanel) {
  UiScene ui;
  int clicks = 0;
  ui.button("Play", {200, 100}, {0, 0}, clicks);
  GameObject& panel = ui.element("Panel", {0, 0});
  panel.getBehaviour<RectTransform>()->stretch();
  // Half transparent on purpose: the button still shows through, but the panel blocks the touch
  // all the same.
  panel.addBehaviour<Image>().color = {0, 0, 0, 0.5f};

  ui.input().injectTouch(TouchPhase::Began, 240, 400);
  ui.frame();
  EXPECT_EQ(ui.input().touchCount(), 0) << "the panel took the touch from the world";
  EXPECT_EQ(ui.render->ui().hitTest({240, 400}, ui.engine.scenes()), &panel);
  // The release happens over the button's place too, so a click here would mean that the panel had
  // let the touch through.
  ui.input().injectTouch(TouchPhase::Ended, 240, 400);
  ui.frame();
  EXPECT_EQ(clicks, 0);

  panel.setActive(false);
  ui.tap(240, 400);
  EXPECT_EQ(clicks, 1);
  // Outside the button the touch is the world's.
  ui.input().injectTouch(TouchPhase::Began, 240, 700);
  // At y 700 the touch is well above the button, which spans 350 to 450, and with the panel
  // inactive nothing else is there to take it.
  ui.frame();
  EXPECT_EQ(ui.input().touchCount(), 1);
}

TEST(Ui, KeyboardAimIsNeverTakenByTheUi) {
  UiScene ui;
  int clicks = 0;
  ui.button("Hud", {480, 800}, {0, 0}, clicks);  // covers the whole screen
  // Space produces a touch for aiming; it must reach the world even though a button covers every
  // pixel.
  ui.input().tapKey(SDLK_SPACE);
  ui.frame();
  EXPECT_EQ(ui.input().touchCount(), 1);
  // The next frame carries the release, which still counts as a touch, so getTouch(0) is valid
  // here.
  ui.frame();
  EXPECT_EQ(ui.input().getTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(clicks, 0);
}

TEST(Ui, ButtonClicksOnlyWhenReleasedOverItAndEnabled) {
  UiScene ui;
  int clicks = 0;
  Button& b = ui.button("Play", {200, 100}, {0, 0}, clicks);
  // The button's Image is found through its Graphic base; its draw colour shows the state the
  // button has put it in.
  Graphic& look = *ui.canvasObject->findChild("Play")->getBehaviour<Graphic>();

  ui.input().injectTouch(TouchPhase::Began, 240, 400);
  ui.frame();
  EXPECT_TRUE(b.pressed());
  EXPECT_EQ(look.drawColor(), b.pressedColor);
  // The button spans y 350 to 450, so at 600 the finger is off it while still down.
  ui.input().injectTouch(TouchPhase::Moved, 240, 600);  // slid off
  ui.frame();
  EXPECT_FALSE(b.pressed());
  ui.input().injectTouch(TouchPhase::Ended, 240, 600);
  ui.frame();
  EXPECT_EQ(clicks, 0);

  b.interactable = false;
  ui.tap(240, 400);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(look.drawColor(), b.disabledColor);
  // Calling click() directly obeys interactable as well: it returns false and runs no callback
  // while the button is disabled.
  EXPECT_FALSE(b.click());
  b.interactable = true;
  EXPECT_TRUE(b.click());
  EXPECT_EQ(clicks, 1);
}

// Repeats the layout at several heights, because an anchor that worked from the centre would pass
// at one height and drift at the others.
TEST(Ui, ElementsAnchorToTheScreenEdges) {
  for (int height : {800, 1000, 1200}) {
    UiScene ui(480, height);
    GameObject& corner = ui.element("Pause", {100, 50}, {-10, -10});
    auto& rt = *corner.getBehaviour<RectTransform>();
    // Anchors and pivot all at the top right make the offset (-10, -10) a margin: the right edge
    // is at 480 - 10 = 470 and the top edge 10 below the screen's.
    rt.setAnchors({1, 1}, {1, 1});
    rt.pivot = {1, 1};
    GameObject& bar = ui.element("Banner", {0, 60});
    auto& br = *bar.getBehaviour<RectTransform>();
    // The anchors span the full width, so a width of 0 in sizeDelta means no difference from the
    // parent, and the bar is 480 wide.
    br.setAnchors({0, 0}, {1, 0});
    br.pivot = {0.5f, 0};
    const auto r = rt.screenRect();
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->xMax, 470, 0.01f) << height;
    EXPECT_NEAR(r->yMax, float(height) - 10, 0.01f) << height;
    EXPECT_NEAR(r->width(), 100, 0.01f);
    const auto b = br.screenRect();
    EXPECT_NEAR(b->xMin, 0, 0.01f);
    EXPECT_NEAR(b->xMax, 480, 0.01f);
    EXPECT_NEAR(b->yMin, 0, 0.01f);
    EXPECT_NEAR(b->yMax, 60, 0.01f);
  }
  // On a screen twice as wide the canvas is the same 480 units wide, drawn twice as big.
  UiScene big(960, 1600);
  // Everything doubles: the width 200 becomes 400, and the offset of 100 above the centre becomes
  // 200 above y 800.
  GameObject& middle = big.element("Title", {200, 100}, {0, 100});
  const auto r = middle.getBehaviour<RectTransform>()->screenRect();
  EXPECT_NEAR(r->width(), 400, 0.01f);
  EXPECT_NEAR(r->center().y, 800 + 200, 0.01f);
  EXPECT_NEAR(middle.getBehaviour<RectTransform>()->screenPosition()->x, 480, 0.01f);
}

// A 400 by 400 window over content 1200 high, so 800 of it can be scrolled. The content's y is 0
// with its top at the window's top and grows as it is dragged up. The button sits in the content,
// which lets the same touch be tried as a tap and as a drag.
struct ScrollScene : UiScene {
  ScrollScene() {
    view = &element("Scroll", {400, 400});
    view->addBehaviour<RectMask>();
    view->addBehaviour<Image>();
    scroll = &view->addBehaviour<ScrollRect>();
    content = &element("Content", {400, 1200}, {}, view);
    auto& rt = *content->getBehaviour<RectTransform>();
    rt.setAnchors({0.5f, 1}, {0.5f, 1});
    rt.pivot = {0.5f, 1};  // hangs from the top of the window
    scroll->content = content->ref();
    // The button's anchor moves to the content's top on the next line, so -200 puts its centre 200
    // below that edge, at screen y 600 - 200 = 400.
    inner = &button("Level1", {100, 100}, {0, -200}, clicks, content);
    inner->gameObject().getBehaviour<RectTransform>()->setAnchors({0.5f, 1}, {0.5f, 1});
  }
  float contentY() const { return content->transform().localPosition().y; }
  // Drags and returns where the content was just before the finger lifted.
  float drag(Vec2 from, Vec2 by, int steps) {
    input().injectTouch(TouchPhase::Began, from.x, from.y);
    frame();
    for (int i = 1; i <= steps; ++i) {
      // Counts from the start point instead of adding up steps, so rounding does not build up and
      // the last move lands exactly on the target.
      const Vec2 p = from + by * (float(i) / float(steps));
      input().injectTouch(TouchPhase::Moved, p.x, p.y);
      frame();
    }
    // Read before the release, because the frame that handles the lift may already let the content
    // glide on.
    const float held = contentY();
    input().injectTouch(TouchPhase::Ended, from.x + by.x, from.y + by.y);
    frame();
    return held;
  }
  GameObject *view, *content;
  ScrollRect* scroll;
  Button* inner;
  int clicks = 0;
};

TEST(Ui, ScrollViewDragsGlidesAndSpringsBack) {
  ScrollScene s;
  // The button in the content is at (240, 400): the window's top is at 600.
  EXPECT_NEAR(s.drag({240, 400}, {0, 300}, 6), 300, 0.01f) << "the content stays under the finger";
  EXPECT_EQ(s.clicks, 0) << "a drag is not a click";
  const float released = s.contentY();
  EXPECT_GT(s.scroll->velocity.y, 100);
  for (int i = 0; i < 10; ++i) s.frame();
  EXPECT_GT(s.contentY(), released + 20) << "inertia carries it on";
  // Ten more seconds at 60 frames a second would be plenty; by then the glide must have died out
  // or met the limit.
  for (int i = 0; i < 600; ++i) s.frame();
  EXPECT_NEAR(s.scroll->velocity.y, 0, 1e-3f);
  // Content 1200 tall in a 400 window: at most 800 up.
  EXPECT_LE(s.contentY(), 800.5f);

  // Dragged down past its start it follows less than the finger and springs back to 0.
  s.content->transform().setLocalPosition({0, 0, 0});
  // With the content at its start, a pull of 100 down leaves it between 0 and -100: it gives way,
  // but less than the finger moved.
  s.input().injectTouch(TouchPhase::Began, 240, 300);
  s.frame();
  s.input().injectTouch(TouchPhase::Moved, 240, 200);
  s.frame();
  EXPECT_LT(s.contentY(), 0);
  EXPECT_GT(s.contentY(), -100);
  s.input().injectTouch(TouchPhase::Ended, 240, 200);
  s.frame();
  for (int i = 0; i < 120; ++i) s.frame();
  EXPECT_NEAR(s.contentY(), 0, 0.5f);

  // A velocity set by hand shows that stopping clears it even when no drag came before.
  s.scroll->velocity = {0, 500};
  s.scroll->stopMovement();
  EXPECT_EQ(s.scroll->velocity, (Vec2{}));
}

TEST(Ui, ButtonInsideAScrollViewStillClicksOnATap) {
  ScrollScene s;
  s.tap(240, 400);
  EXPECT_EQ(s.clicks, 1);
  // The part of the content outside the window cannot be touched.
  s.content->transform().setLocalPosition({0, -250, 0});  // the button now sits below the window
  // The button's centre is now at 600 - 250 - 200 = 150, while the window ends at y 200, so the
  // mask must hide it from the hit test.
  EXPECT_EQ(s.render->ui().hitTest({240, 150}, s.engine.scenes()), nullptr);
}

TEST(Ui, SliderShowsItsValueAndFollowsTheFinger) {
  UiScene ui;
  GameObject& bar = ui.element("Score", {400, 40});
  Slider& slider = bar.addBehaviour<Slider>();
  bar.addBehaviour<Image>();
  GameObject& fill = ui.element("Fill", {0, 0}, {}, &bar);
  fill.getBehaviour<RectTransform>()->stretch();
  slider.fillRect = fill.ref();
  // Starts outside the slider's range, so a callback that never ran could not pass for a reported
  // value.
  float reported = -1;
  slider.onValueChanged = [&](float v) { reported = v; };
  slider.setValue(0.25f);
  EXPECT_FLOAT_EQ(fill.getBehaviour<RectTransform>()->anchorMax.x, 0.25f);
  EXPECT_FLOAT_EQ(reported, 0.25f);
  // Values above the range are clamped to 1, and the fill then reaches the bar's right edge at 240
  // + 200 = 440.
  slider.setValue(7);
  EXPECT_FLOAT_EQ(slider.value(), 1);
  EXPECT_NEAR(fill.getBehaviour<RectTransform>()->screenRect()->xMax, 440, 0.01f);

  ui.input().injectTouch(TouchPhase::Began, 140, 400);  // a quarter along
  ui.frame();
  EXPECT_NEAR(slider.value(), 0.25f, 1e-4f);
  // The bar runs from x 40 to 440, so x 340 is (340 - 40) / 400 = 0.75; the small change in y
  // plays no part.
  ui.input().injectTouch(TouchPhase::Moved, 340, 410);
  ui.frame();
  EXPECT_NEAR(slider.value(), 0.75f, 1e-4f);
  // Disabled in the middle of the drag: the finger at x 40 would otherwise bring the value to 0.
  slider.interactable = false;
  ui.input().injectTouch(TouchPhase::Moved, 40, 410);
  ui.frame();
  EXPECT_NEAR(slider.value(), 0.75f, 1e-4f);
}

}  // namespace
}  // namespace engine
