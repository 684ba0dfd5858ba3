/*
 * Drives Input with finger, mouse and keyboard events, either as SDL events through handleEvent or
 * injected directly, and checks the touches, buttons and keys it reports. What arrives between two
 * newFrame calls is gathered and shown as one frame, so a press and release that come together are
 * spread over two. SDL counts y downwards from the top of the window, while the game's positions
 * count upwards from the bottom of the view. The mouse and the keyboard aim both end up as
 * touches.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/input/input.h"

namespace engine {
namespace {

// A 480 x 800 window without bars or high-DPI scaling.
ScreenMapping plainWindow() {
  ScreenMapping m;
  m.view = {0, 0, 480, 800};
  m.drawableW = 480;
  m.drawableH = 800;
  return m;
}

enum class Act { None, Down, Move, Up };

// SDL gives finger positions as fractions of the window, hence the division by 480 and 800. The
// fixed fingerId makes successive events belong to one finger.
SDL_Event fingerEvent(Act act, float x, float y) {
  SDL_Event e{};
  e.type = act == Act::Down ? SDL_FINGERDOWN : act == Act::Up ? SDL_FINGERUP : SDL_FINGERMOTION;
  e.tfinger.fingerId = 7;
  e.tfinger.x = x / 480;
  e.tfinger.y = y / 800;
  return e;
}

// Mouse positions are whole window points. A move carries the left button in its state, which
// makes it a drag.
SDL_Event mouseEvent(Act act, float x, float y) {
  SDL_Event e{};
  if (act == Act::Move) {
    e.type = SDL_MOUSEMOTION;
    e.motion.x = int(x);
    e.motion.y = int(y);
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.type = act == Act::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = int(x);
    e.button.y = int(y);
  }
  return e;
}

// One frame of a gesture; an empty acts list stands for a frame in which nothing arrives.
struct Step {
  std::vector<Act> acts;            // events arriving before this frame
  std::optional<TouchPhase> phase;  // what the game sees, none for no touch
};

// Feeds the same gestures as finger events and as mouse events; both must read the same.
TEST(Input, MouseDrivesTheSameTouchPhasesAsAFinger) {
  const std::vector<Step> gestures[] = {
      {{{Act::Down}, TouchPhase::Began},
       {{}, TouchPhase::Stationary},
       {{Act::Move}, TouchPhase::Moved},
       {{}, TouchPhase::Stationary},
       {{Act::Up}, TouchPhase::Ended},
       {{}, std::nullopt}},
      // A click inside one frame is seen as began, then ended.
      {{{Act::Down, Act::Up}, TouchPhase::Began}, {{}, TouchPhase::Ended}, {{}, std::nullopt}},
      // A release and a new press inside one frame: ended, then a new began.
      {{{Act::Down}, TouchPhase::Began},
       {{Act::Up, Act::Down}, TouchPhase::Ended},
       {{}, TouchPhase::Began},
       // A move and a release together: ended, at the new place.
       {{Act::Move, Act::Up}, TouchPhase::Ended},
       {{}, std::nullopt}},
  };
  for (const auto& gesture : gestures) {
    Input finger, mouse;
    float x = 100;
    for (const Step& step : gesture) {
      for (Act a : step.acts) {
        // The shift lasts for later events too, so a release that follows a move in the same frame
        // must report the new place.
        if (a == Act::Move) x += 25;
        finger.handleEvent(fingerEvent(a, x, 300), plainWindow());
        mouse.handleEvent(mouseEvent(a, x, 300), plainWindow());
      }
      finger.newFrame(1.0f / 60);
      mouse.newFrame(1.0f / 60);
      for (Input* in : {&finger, &mouse}) {
        const bool isMouse = in == &mouse;
        if (!step.phase) {
          EXPECT_EQ(in->touchCount(), 0) << (isMouse ? "mouse" : "finger");
          continue;
        }
        ASSERT_EQ(in->touchCount(), 1) << (isMouse ? "mouse" : "finger");
        const Touch t = in->getTouch(0);
        EXPECT_EQ(t.phase, *step.phase) << (isMouse ? "mouse" : "finger");
        EXPECT_NEAR(t.position.x, x, 0.5f);
        EXPECT_NEAR(t.position.y, 500, 0.5f);  // 300 from the top of 800 is 500 from the bottom
      }
    }
  }
}

TEST(Input, MouseButtonsAndPositionFollowTheEvents) {
  Input in;
  in.handleEvent(mouseEvent(Act::Down, 40, 790), plainWindow());
  SDL_Event right{};
  right.type = SDL_MOUSEBUTTONDOWN;
  right.button.button = SDL_BUTTON_RIGHT;
  in.handleEvent(right, plainWindow());
  in.newFrame(0.016f);
  EXPECT_TRUE(in.getMouseButtonDown(0));
  EXPECT_TRUE(in.getMouseButton(0));
  EXPECT_TRUE(in.getMouseButtonDown(1));
  EXPECT_FALSE(in.getMouseButton(2));
  // Its zeroed y is the top edge, which is 800 from the bottom.
  EXPECT_EQ(in.mousePosition(), (Vec2{0, 800}));  // the right-button event had no position
  in.handleEvent(mouseEvent(Act::Up, 40, 790), plainWindow());
  in.newFrame(0.016f);
  EXPECT_FALSE(in.getMouseButtonDown(0));
  EXPECT_TRUE(in.getMouseButtonUp(0));
  EXPECT_FALSE(in.getMouseButton(0));
  EXPECT_EQ(in.mousePosition(), (Vec2{40, 10}));
  // There is no button 7; an index out of range reads as not pressed.
  EXPECT_FALSE(in.getMouseButton(7));
}

TEST(Input, WindowPointsMapIntoTheLetterboxedView) {
  // A high-DPI window of 600 x 400 points drawn at 1200 x 800 pixels, bars at the sides.
  ScreenMapping m;
  m.pointScaleX = m.pointScaleY = 2;
  m.drawableW = 1200;
  m.drawableH = 800;
  m.view = {360, 0, 480, 800};
  float x = 0, y = 0;
  // 180 * 2 = 360 pixels is the view's left edge, so x is 0; 100 * 2 = 200 pixels from the top
  // leaves 800 - 200 = 600.
  m.fromWindowPoint(180, 100, x, y);
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_FLOAT_EQ(y, 600);
  // Half of 1200 is 600 pixels, and less the 360 of the bar that is 240; the window's bottom edge
  // is y 0.
  m.fromWindowFraction(0.5f, 1.0f, x, y);
  EXPECT_FLOAT_EQ(x, 240);
  EXPECT_FLOAT_EQ(y, 0);
}

TEST(Input, InjectedTouchesAndKeysArriveAtTheNextFrame) {
  Input in;
  // Injected positions are already in view coordinates with y upwards, so no mapping is passed and
  // y is not flipped.
  in.injectTouch(TouchPhase::Began, 240, 500);
  EXPECT_EQ(in.touchCount(), 0);
  in.newFrame(0.016f);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
  in.injectTouch(TouchPhase::Moved, 250, 520);
  in.newFrame(0.016f);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(in.getTouch(0).deltaPosition, (Vec2{10, 20}));
  in.injectTouch(TouchPhase::Ended, 250, 520);
  in.newFrame(0.016f);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
  in.newFrame(0.016f);
  EXPECT_EQ(in.touchCount(), 0);

  // tapKey queues a press and a release together. The first frame shows the key down and the
  // release waits for the next, otherwise a tap could pass unseen.
  in.tapKey(*Input::keyFromName("back"));
  in.newFrame(0.016f);
  EXPECT_TRUE(in.backKey());
  EXPECT_TRUE(in.backKeyDown());
  in.newFrame(0.016f);
  EXPECT_FALSE(in.backKey());
  EXPECT_TRUE(in.getKeyUp(SDLK_ESCAPE));
  EXPECT_FALSE(Input::keyFromName("hyperdrive").has_value());
}

// The default bindings give back only Escape, so Android's key is accepted beside the key map.
TEST(Input, AndroidBackKeyCountsAsBack) {
  Input in;
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_AC_BACK;
  in.handleEvent(e, plainWindow());
  in.newFrame(0.016f);
  EXPECT_TRUE(in.backKey());
}

TEST(Input, ArrowsAimAndSpaceFiresThroughTheTouchPath) {
  Input in;
  in.setAimPivot({240, 100}, 200);
  in.injectKey(SDLK_RIGHT, true);
  in.newFrame(0.5f);  // long frames are capped at 0.1 s of turning
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
  // Keys turn at 60 degrees per second, so 90 - 60 * 0.1 = 84; the full 0.5 s would have given 60.
  EXPECT_FLOAT_EQ(in.keyboardAimAngle(), 84);
  for (int i = 0; i < 10; ++i) in.newFrame(0.1f);
  EXPECT_FLOAT_EQ(in.keyboardAimAngle(), 24);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Moved);
  const Touch aimed = in.getTouch(0);
  // The aim touch lies on the circle set by setAimPivot, 200 from (240, 100) at the aim's angle in
  // radians.
  const float a = 24 * 3.14159265f / 180;
  EXPECT_NEAR(aimed.position.x, 240 + 200 * std::cos(a), 0.01f);
  EXPECT_NEAR(aimed.position.y, 100 + 200 * std::sin(a), 0.01f);
  for (int i = 0; i < 20; ++i) in.newFrame(0.1f);
  EXPECT_FLOAT_EQ(in.keyboardAimAngle(), 15);  // no flatter than the game's own limit
  in.injectKey(SDLK_RIGHT, false);
  in.newFrame(0.1f);
  // Letting go of the arrow keeps the touch down and still; ending it here would fire.
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Stationary);
  in.tapKey(SDLK_SPACE);
  in.newFrame(0.016f);
  // A touch is already down, so Space can end it in the same frame.
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
  in.newFrame(0.016f);
  EXPECT_EQ(in.touchCount(), 0);

  // Enter alone: a tap at the current aim, began then ended.
  in.tapKey(SDLK_RETURN);
  in.newFrame(0.016f);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
  in.newFrame(0.016f);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
}

TEST(Input, TouchesTheUiTookAreHiddenFromTheWorld) {
  Input in;
  in.handleEvent(mouseEvent(Act::Down, 10, 10), plainWindow());
  in.injectTouch(TouchPhase::Began, 300, 300);
  in.newFrame(0.016f);
  ASSERT_EQ(in.allTouches().size(), 2u);
  // The mouse event came first, so its touch is at index 0. Taking it hides the left button as
  // well, including the release that follows, so the world does not see half of a click.
  in.takeTouch(in.allTouches()[0].fingerId);
  EXPECT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).position, (Vec2{300, 300}));
  EXPECT_FALSE(in.getMouseButton(0));
  EXPECT_FALSE(in.getMouseButtonDown(0));
  in.handleEvent(mouseEvent(Act::Up, 10, 10), plainWindow());
  in.newFrame(0.016f);
  EXPECT_FALSE(in.getMouseButtonUp(0));
  // The injected touch was not ended and stays.
  EXPECT_EQ(in.touchCount(), 1);
  // The next press is the world's again.
  in.newFrame(0.016f);
  in.handleEvent(mouseEvent(Act::Down, 10, 10), plainWindow());
  in.newFrame(0.016f);
  EXPECT_TRUE(in.getMouseButtonDown(0));
  EXPECT_EQ(in.touchCount(), 2);
}

TEST(Input, LosingFocusLetsGoOfEverything) {
  Input in;
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_LEFT;
  in.handleEvent(key, plainWindow());
  in.handleEvent(mouseEvent(Act::Down, 10, 10), plainWindow());
  in.newFrame(0.016f);
  // Releases made while another window has the focus do not arrive here, so Input has to drop held
  // keys and buttons by itself.
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  in.handleEvent(lost, plainWindow());
  in.newFrame(0.016f);
  EXPECT_FALSE(in.getKey(SDLK_LEFT));
  EXPECT_FALSE(in.getMouseButton(0));
}

}  // namespace
}  // namespace engine
