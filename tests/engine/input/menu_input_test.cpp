/*
 * Checks the menu's view of the input, which shares its keys and pad buttons with the game. A
 * press shows up for both after newFrame; a menu that uses it calls takeMenuAction in that frame,
 * and from then on the game's queries and the aim touch behave as if it had not happened. Accept
 * follows the fire binding and also keeps Enter, and cancel is the game's back. Capturing a key
 * withholds the press from both and hands it over once through takeCapturedKey.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace engine {
namespace {

SDL_Event padButton(int button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = 3;
  e.cbutton.button = Uint8(button);
  return e;
}

// The fire key rebound to F: menus still choose with Enter, and with F.
void putFireOnF(Input& in) {
  KeyMap map;
  std::string error;
  EXPECT_TRUE(map.bind(InputAction::fire, SDLK_f, error)) << error;
  in.setKeyMap(map);
}

TEST(MenuInput, KeysAndPadButtonsAskForTheMenuActions) {
  struct Case {
    SDL_Keycode key;  // SDLK_UNKNOWN for a pad button
    // Set to -1 and not read when a key is given.
    int pad;
    MenuAction action;
  };
  const Case cases[] = {{SDLK_UP, -1, MenuAction::up},
                        {SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_DPAD_UP, MenuAction::up},
                        {SDLK_DOWN, -1, MenuAction::down},
                        {SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN, MenuAction::down},
                        {SDLK_LEFT, -1, MenuAction::left},
                        {SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, MenuAction::right},
                        {SDLK_PAGEDOWN, -1, MenuAction::pageDown},
                        {SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, MenuAction::pageUp},
                        {SDLK_f, -1, MenuAction::accept},
                        {SDLK_RETURN, -1, MenuAction::accept},
                        {SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_A, MenuAction::accept},
                        {SDLK_ESCAPE, -1, MenuAction::cancel},
                        {SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_B, MenuAction::cancel}};
  for (const Case& c : cases) {
    // A fresh Input for each case, since the presses below are not released.
    Input in;
    putFireOnF(in);
    if (c.key != SDLK_UNKNOWN) in.injectKey(c.key, true);
    else in.handleEvent(padButton(c.pad, true), ScreenMapping{});
    in.newFrame(0.016f);
    // Checking the other actions as well shows that one press asks for just one of them.
    for (MenuAction a : kMenuActions) {
      EXPECT_EQ(in.menuDown(a), a == c.action) << "key " << c.key << " pad " << c.pad << " action " << int(a);
      EXPECT_EQ(in.menuHeld(a), a == c.action) << "key " << c.key << " pad " << c.pad << " action " << int(a);
    }
    in.newFrame(0.016f);
    EXPECT_FALSE(in.menuDown(c.action)) << "a press lasts one frame";
    EXPECT_TRUE(in.menuHeld(c.action));
  }
  Input in;
  putFireOnF(in);
  in.injectKey(SDLK_SPACE, true);
  in.newFrame(0.016f);
  EXPECT_FALSE(in.menuDown(MenuAction::accept)) << "Space is no longer fire";
}

TEST(MenuInput, ATakenPressIsNoLongerTheGamesFireOrBack) {
  Input in;
  in.tapKey(SDLK_ESCAPE);
  in.tapKey(SDLK_SPACE);
  in.newFrame(0.016f);
  ASSERT_TRUE(in.backKeyDown());
  ASSERT_TRUE(in.actionDown(InputAction::fire));
  // The take comes after newFrame, which is what makes the press visible. It clears the menu's own
  // menuDown too, so a second panel asking in this frame does not react to the same press.
  in.takeMenuAction(MenuAction::cancel);
  in.takeMenuAction(MenuAction::accept);
  EXPECT_FALSE(in.backKeyDown());
  EXPECT_FALSE(in.backKey());
  EXPECT_FALSE(in.actionDown(InputAction::fire));
  EXPECT_FALSE(in.menuDown(MenuAction::cancel));
}

// The aim's touch a press made before the menu took it never reaches the game: no touch this
// frame or later, so no shot, and the aim stays where it was.
TEST(MenuInput, APressTheMenuTakesNeverBecomesAShotOrATurn) {
  struct Case {
    const char* what;
    SDL_Keycode key;  // SDLK_UNKNOWN for a pad button
    int pad;
    MenuAction action;
    bool aimingBefore;  // the aim's touch is already down from turning
  };
  const Case cases[] = {{"Enter", SDLK_RETURN, -1, MenuAction::accept, false},
                        {"Enter while aiming", SDLK_RETURN, -1, MenuAction::accept, true},
                        {"A", SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_A, MenuAction::accept, false},
                        {"A while aiming", SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_A, MenuAction::accept, true},
                        {"left arrow", SDLK_LEFT, -1, MenuAction::left, false},
                        {"d-pad left", SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT, MenuAction::left, false}};
  for (const Case& c : cases) {
    Input in;
    if (c.aimingBefore) {
      // A tap to the right starts an aim touch that stays down after the key is up. The two frames
      // see the press and then the release.
      in.tapKey(SDLK_RIGHT);
      in.newFrame(0.016f);
      in.newFrame(0.016f);
      ASSERT_EQ(in.touchCount(), 1) << c.what;
    }
    // Read before the press: without the take, the left arrow would turn the aim by 60 * 0.016 =
    // 0.96 degrees in the next frame.
    const float angle = in.keyboardAimAngle();
    if (c.key != SDLK_UNKNOWN) in.injectKey(c.key, true);
    else in.handleEvent(padButton(c.pad, true), ScreenMapping{});
    in.newFrame(0.016f);
    ASSERT_TRUE(in.menuDown(c.action)) << c.what;
    in.takeMenuAction(c.action);
    if (c.key != SDLK_UNKNOWN) in.injectKey(c.key, false);
    else in.handleEvent(padButton(c.pad, false), ScreenMapping{});
    // The first check is made in the frame of the take itself, before another newFrame; the rest
    // cover the release. A touch that was already down from aiming has to be gone too, without an
    // Ended phase, which would shoot.
    for (int frame = 0; frame < 3; ++frame) {
      EXPECT_EQ(in.touchCount(), 0) << c.what << ", frame " << frame;
      EXPECT_EQ(in.keyboardAimAngle(), angle) << c.what << ", frame " << frame;
      in.newFrame(0.016f);
    }
  }
}

// Without the menu taking it, the same fire press is the game's shot: a touch that ends.
TEST(MenuInput, AFirePressNoMenuTakesIsATouchThatEnds) {
  Input in;
  in.tapKey(SDLK_RETURN);
  in.newFrame(0.016f);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
  // The tap's release was held back one frame, so the game sees Began before Ended.
  in.newFrame(0.016f);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
}

// The play screen reads back as held: a back press a panel took stays the panel's until let go.
TEST(MenuInput, ATakenBackPressStaysTakenWhileHeld) {
  Input in;
  in.injectKey(SDLK_ESCAPE, true);
  in.newFrame(0.016f);
  in.takeMenuAction(MenuAction::cancel);
  // No release has come, so this is the same press and the take still holds.
  in.newFrame(0.016f);
  EXPECT_FALSE(in.backKey()) << "still held";
  EXPECT_FALSE(in.menuHeld(MenuAction::cancel));
  in.injectKey(SDLK_ESCAPE, false);
  // This frame sees the key up, which ends the take.
  in.newFrame(0.016f);
  in.injectKey(SDLK_ESCAPE, true);
  in.newFrame(0.016f);
  EXPECT_TRUE(in.backKey()) << "a new press is the game's again";
  EXPECT_TRUE(in.menuDown(MenuAction::cancel));
}

TEST(MenuInput, ACapturedKeyDoesNothingButWaitToBeTaken) {
  Input in;
  in.captureNextKey();
  // The press goes to the capture, which then switches itself off; key state, actions and aim do
  // not see it.
  in.tapKey(SDLK_SPACE);
  in.newFrame(0.016f);
  EXPECT_FALSE(in.getKeyDown(SDLK_SPACE));
  EXPECT_FALSE(in.actionDown(InputAction::fire));
  EXPECT_EQ(in.touchCount(), 0) << "it fired nothing";
  EXPECT_FALSE(in.capturingKey());
  EXPECT_EQ(in.takeCapturedKey(), SDLK_SPACE);
  EXPECT_EQ(in.takeCapturedKey(), std::nullopt) << "taken once";
  in.newFrame(0.016f);
  EXPECT_FALSE(in.getKeyUp(SDLK_SPACE)) << "its release finds it up";

  in.tapKey(SDLK_SPACE);
  in.newFrame(0.016f);
  EXPECT_TRUE(in.actionDown(InputAction::fire)) << "the next press acts again";

  // Stopping before a key arrives leaves nothing captured, and Tab acts as usual.
  in.captureNextKey();
  in.stopKeyCapture();
  in.tapKey(SDLK_TAB);
  in.newFrame(0.016f);
  EXPECT_TRUE(in.actionDown(InputAction::swap));
  EXPECT_EQ(in.takeCapturedKey(), std::nullopt);
}

}  // namespace
}  // namespace engine
