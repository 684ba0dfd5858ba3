/*
 * Checks keyboard focus, first the bare choice of the nearest button in a direction, then whole
 * scenes on a headless screen. In a scene the test taps a key, runs frames, and reads which button
 * holds the focus and which names were added to the click list. Focus scopes limit what can be
 * reached: the canvas has one for the screen, and the panel's own scope takes over while the panel
 * is active. The first key only shows the ring, so a test spends one key on that before it can
 * move.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

TEST(Focus, MovesToTheNearestButtonThatWayPreferringStraightAhead) {
  // Screen pixels, y up; the focus stands at (0, 0).
  Button a, b, c, d, e;
  // Distance alone would pick the wrong button for up: b is about 192 pixels away and a is 200,
  // yet a must win because it lies straight ahead.
  const std::vector<FocusNavigator::Candidate> all = {{&a, nullptr, {0, 200}, true},     // straight up, far
                                                      {&b, nullptr, {150, 120}, true},   // up and well to the right
                                                      {&c, nullptr, {300, 0}, true},     // right
                                                      {&d, nullptr, {-120, -10}, true},  // left, a little low
                                                      {&e, nullptr, {400, 60}, true}};   // right, further
  struct Case {
    MenuAction way;
    const Button* expected;
  };
  const Case cases[] = {{MenuAction::up, &a},
                        {MenuAction::right, &c},
                        {MenuAction::left, &d},
                        {MenuAction::down, nullptr}};  // nothing lies below
  for (const Case& k : cases) {
    const FocusNavigator::Candidate* got = FocusNavigator::nearestTowards(all, {0, 0}, k.way);
    EXPECT_EQ(got != nullptr ? got->button : nullptr, k.expected) << int(k.way);
  }
  // A button far off to the side is not "that way" at all.
  const std::vector<FocusNavigator::Candidate> aside = {{&a, nullptr, {300, 20}, true}};
  // The only candidate is 300 across and 20 up, too flat an angle to count as up, so the result is
  // null rather than the least bad button.
  EXPECT_EQ(FocusNavigator::nearestTowards(aside, {0, 0}, MenuAction::up), nullptr);
}

// A 480 x 800 screen whose canvas units are pixels: a screen of two buttons side by side and a
// panel of two buttons above each other, shut until opened.
struct FocusScene : testing::HeadlessScreen {
  // Builds the panel last so that it lies over the two screen buttons, and shuts it once its own
  // buttons exist. Closing is wired through the Close button's click, so a test can tell from the
  // click list that back went through that button.
  FocusScene() {
    canvas = &scene().createObject("Canvas");
    canvas->addBehaviour<Canvas>();
    auto& screenScope = canvas->addBehaviour<FocusScope>();
    screenScope.layer = FocusScope::Layer::screen;
    left = &button("Left", {-100, 0}, canvas);
    right = &button("Right", {100, 0}, canvas);
    // The right button is named as first although the left one comes earlier in reading order, so
    // a test can tell this setting from the default order.
    screenScope.first = &right->gameObject();
    panel = &element("Panel", {400, 400}, {0, 0}, canvas);
    panel->addBehaviour<Image>();
    auto& panelScope = panel->addBehaviour<FocusScope>();
    ok = &button("Ok", {0, 80}, panel);
    close = &button("Close", {0, -80}, panel);
    panelScope.cancel = close;
    close->addOnClick([this] { panel->setActive(false); });
    panel->setActive(false);
  }
  GameObject& element(const char* name, Vec2 size, Vec2 at, GameObject* parent) {
    GameObject& o = scene().createObject(name, &parent->transform());
    auto& rt = o.addBehaviour<RectTransform>();
    rt.sizeDelta = size;
    rt.setAnchoredPosition(at);
    return o;
  }
  Button& button(const char* name, Vec2 at, GameObject* parent) {
    GameObject& o = element(name, {120, 80}, at, parent);
    o.addBehaviour<Image>();
    Button& b = o.addBehaviour<Button>();
    // Records the object's name, in click order; o refers to the scene's object, so the capture
    // stays good after this function returns.
    b.addOnClick([this, &o] { clicked.push_back(o.name()); });
    return b;
  }
  // A key tapped, and a frame for its release.
  void key(SDL_Keycode k) {
    input().tapKey(k);
    frame();
    frame();
  }
  Button* focused() { return render->ui().focused(); }

  GameObject *canvas, *panel;
  Button *left, *right, *ok, *close;
  std::vector<std::string> clicked;
};

TEST(Focus, TheFirstKeyShowsTheRingTheNextMoveAndChoose) {
  FocusScene ui;
  ui.frame();
  EXPECT_EQ(ui.focused(), nullptr) << "no ring before a key is used";
  // Left would move from right to left if the ring were already showing; landing on the right
  // button proves that the first key moves nothing.
  ui.key(SDLK_LEFT);
  EXPECT_EQ(ui.focused(), ui.right) << "the first key shows the screen's first button";
  ui.key(SDLK_LEFT);
  EXPECT_EQ(ui.focused(), ui.left);
  ui.key(SDLK_LEFT);
  EXPECT_EQ(ui.focused(), ui.left) << "nothing further left: the focus stays";
  ui.key(SDLK_SPACE);
  EXPECT_EQ(ui.clicked, std::vector<std::string>{"Left"});

  // Fire bound to an arrow: the arrow moves the focus and clicks nothing.
  KeyMap keys;
  std::string error;
  ASSERT_TRUE(keys.bind(InputAction::fire, SDLK_RIGHT, error)) << error;
  ui.input().setKeyMap(keys);
  ui.key(SDLK_RIGHT);
  EXPECT_EQ(ui.focused(), ui.right);
  EXPECT_EQ(ui.clicked, std::vector<std::string>{"Left"});

  // The touch is put near the screen's corner, away from both buttons, so it is the pointer itself
  // and not a press on a button that clears the focus.
  ui.input().injectTouch(TouchPhase::Began, 10, 10);
  ui.frame();
  EXPECT_EQ(ui.focused(), nullptr) << "the pointer hides the ring";
}

TEST(Focus, APanelOnTopKeepsTheFocusAndBackClicksItsCancel) {
  FocusScene ui;
  // The first key shows the ring on the right button and the second moves it left, so the focus to
  // be restored later differs from the scope's first button.
  ui.key(SDLK_DOWN);
  ui.key(SDLK_LEFT);
  ASSERT_EQ(ui.focused(), ui.left);

  ui.panel->setActive(true);
  ui.frame();
  EXPECT_EQ(ui.focused(), ui.ok) << "the panel's first button in reading order";
  ui.key(SDLK_LEFT);
  EXPECT_EQ(ui.focused(), ui.ok) << "the screen below cannot be reached";
  ui.key(SDLK_DOWN);
  EXPECT_EQ(ui.focused(), ui.close);
  ui.key(SDLK_UP);
  EXPECT_EQ(ui.focused(), ui.ok);

  // Tapped by hand instead of through key(), because the back key has to be read after exactly one
  // frame, the one in which the panel answers it.
  ui.input().tapKey(SDLK_ESCAPE);
  ui.frame();
  EXPECT_EQ(ui.clicked, std::vector<std::string>{"Close"});
  EXPECT_FALSE(ui.input().backKeyDown()) << "the scene does not see the back the panel answered";
  ui.frame();
  ui.frame();
  EXPECT_EQ(ui.focused(), ui.left) << "the screen gets back the focus it had";

  ui.input().tapKey(SDLK_ESCAPE);
  ui.frame();
  EXPECT_TRUE(ui.input().backKeyDown()) << "with no panel up, back is the scene's";
}

TEST(Focus, AScrollViewBringsTheFocusedButtonIntoItsWindow) {
  FocusScene ui;
  // With both screen buttons inactive, the rows are the only buttons left to take the focus.
  ui.left->gameObject().setActive(false);
  ui.right->gameObject().setActive(false);
  // A window 200 high onto a column of five buttons 100 apart, the top one at the window's top.
  GameObject& view = ui.element("View", {200, 200}, {0, 0}, ui.canvas);
  view.addBehaviour<Image>().color = {1, 1, 1, 0};
  view.addBehaviour<RectMask>();
  // The column is 500 high and centred 150 below the window's centre, so its top edge is at -150 +
  // 250 = 100, level with the top of the 200 high window.
  GameObject& content = ui.element("Rows", {200, 500}, {0, -150}, &view);
  auto& scroll = view.addBehaviour<ScrollRect>();
  scroll.content = &content;
  scroll.movementType = ScrollRect::MovementType::Clamped;
  std::vector<Button*> rows;
  // Row centres run from 200 down to -200 inside the column; at the start only the first two rows
  // lie within the window.
  for (int i = 0; i < 5; ++i) rows.push_back(&ui.button("Row", {0, 200 - 100.0f * float(i)}, &content));
  ui.frame();
  ui.key(SDLK_DOWN);
  ASSERT_EQ(ui.focused(), rows[0]);
  for (int i = 1; i < 5; ++i) {
    ui.key(SDLK_DOWN);
    ASSERT_EQ(ui.focused(), rows[std::size_t(i)]) << "clipped rows can still be reached";
    const std::optional<UiRect> seen = rows[std::size_t(i)]->gameObject().getBehaviour<RectTransform>()->screenRect();
    ASSERT_TRUE(seen.has_value());
    // The window is centred at y 400 on the 800 high screen and reaches 100 each way; half a pixel
    // is allowed for rounding.
    EXPECT_GE(seen->yMin, 300 - 0.5f) << "row " << i << " inside the window (y 300 to 500)";
    EXPECT_LE(seen->yMax, 500 + 0.5f) << "row " << i;
  }
}

}  // namespace
}  // namespace engine
