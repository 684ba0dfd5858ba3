/*
 * Feeds hand-built SDL controller events to Input and checks what the game reads back: actions,
 * the aim angle and the touch that aiming and firing produce. Events take effect at the next
 * newFrame, whose argument is the frame's length in seconds and so decides how far the aim turns.
 * Angles are in degrees, with 90 straight up and larger values to the left. The last test lets SDL
 * deliver the events of a virtual pad instead.
 */
#include <gtest/gtest.h>

#include "engine/input/aim_steer.h"
#include "engine/input/input.h"

namespace engine {
namespace {

ScreenMapping plainWindow() {
  ScreenMapping m;
  m.view = {0, 0, 480, 800};
  m.drawableW = 480;
  m.drawableH = 800;
  return m;
}

SDL_Event padButton(int button, bool down, SDL_JoystickID pad = 3) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = Uint8(button);
  return e;
}

// push runs from -1 (full left) to 1 (full right). Scaling by 32767 keeps a push of 1 within
// Sint16; 0.15 becomes 4915.
SDL_Event stick(float push, SDL_JoystickID pad = 3) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  e.caxis.value = Sint16(push * 32767);
  return e;
}

// Frames of 0.1 s until the aim stops moving or n frames pass; the angle then.
float turnFor(Input& in, int frames) {
  for (int i = 0; i < frames; ++i) in.newFrame(0.1f);
  return in.keyboardAimAngle();
}

TEST(Gamepad, StickAimsThroughTheTouchPathAndAFires) {
  Input in;
  in.setAimPivot({240, 100}, 200);
  in.handleEvent(stick(0.15f), plainWindow());  // inside the dead zone: a resting stick
  in.newFrame(0.1f);
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_EQ(in.lastDevice(), InputDevice::pointer);

  in.handleEvent(stick(-1), plainWindow());  // full tilt left: towards the left wall
  in.newFrame(0.1f);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
  // The aim starts at 90 and full tilt turns it 90 degrees per second there, so 0.1 s gives 90 + 9
  // = 99.
  EXPECT_FLOAT_EQ(in.keyboardAimAngle(), 99);
  EXPECT_EQ(in.lastDevice(), InputDevice::gamepad);
  // Four more seconds reach the limit itself, because the slowed rate near the wall does not fall
  // to zero.
  EXPECT_FLOAT_EQ(turnFor(in, 40), kAimMax);

  in.handleEvent(stick(0), plainWindow());
  // Press and release arrive before the same newFrame and neither may hide the other: the press
  // still counts as down, and the touch the stick began ends at once.
  in.handleEvent(padButton(SDL_CONTROLLER_BUTTON_A, true), plainWindow());
  in.handleEvent(padButton(SDL_CONTROLLER_BUTTON_A, false), plainWindow());
  in.newFrame(0.1f);
  EXPECT_TRUE(in.actionDown(InputAction::fire));
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
  in.newFrame(0.1f);
  EXPECT_FALSE(in.actionHeld(InputAction::fire)) << "the release came in the same frame: up one frame later";
}

TEST(Gamepad, AimSlowsNearTheWallAndAnswersTheTiltOnACurve) {
  // Full push mid-field against full push near each wall, and half a push mid-field.
  EXPECT_FLOAT_EQ(padTurnRate(1, 90), 90);
  EXPECT_FLOAT_EQ(padTurnRate(-1, 90), -90);
  // The tilt is squared: 0.5 * 0.5 * 90 = 22.5.
  EXPECT_FLOAT_EQ(padTurnRate(0.5f, 90), 22.5f);
  // Pushing on at the limit keeps a quarter of the speed. Fifteen degrees before the other wall it
  // is 56.25 / 90 = 0.625, halfway between that quarter and full speed.
  EXPECT_FLOAT_EQ(padTurnRate(1, kAimMax), 22.5f);
  EXPECT_FLOAT_EQ(padTurnRate(-1, kAimMin + 15), -56.25f);
  // Leaving a wall is not slowed.
  EXPECT_FLOAT_EQ(padTurnRate(-1, kAimMax), -90);
  // Keys have no tilt and their rate takes no angle, so the wall does not slow them.
  EXPECT_FLOAT_EQ(keyTurnRate(-1), -60);
}

TEST(Gamepad, ButtonsSwapGoBackAndTheDpadTurns) {
  struct Case {
    int button;
    InputAction action;
  };
  const Case cases[] = {{SDL_CONTROLLER_BUTTON_X, InputAction::swap},
                        {SDL_CONTROLLER_BUTTON_Y, InputAction::swap},
                        {SDL_CONTROLLER_BUTTON_B, InputAction::back},
                        {SDL_CONTROLLER_BUTTON_BACK, InputAction::back},
                        {SDL_CONTROLLER_BUTTON_START, InputAction::pause}};
  for (const Case& c : cases) {
    Input in;
    in.handleEvent(padButton(c.button, true), plainWindow());
    in.newFrame(0.016f);
    EXPECT_TRUE(in.actionDown(c.action)) << actionName(c.action);
    EXPECT_EQ(in.backKeyDown(), c.action == InputAction::back);
    in.newFrame(0.016f);
    EXPECT_FALSE(in.actionDown(c.action));
    EXPECT_TRUE(in.actionHeld(c.action)) << "held until released";
    EXPECT_EQ(in.touchCount(), 0) << "only aiming and firing make the aim touch";
  }

  Input in;
  in.handleEvent(padButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true), plainWindow());
  // The d-pad turns at the pad's 90 degrees per second, not the keys' 60: 90 - 9 = 81.
  EXPECT_FLOAT_EQ(turnFor(in, 1), 81);
  EXPECT_LT(turnFor(in, 10), 30);
}

TEST(Gamepad, LosingFocusLetsGoOfThePad) {
  Input in;
  in.handleEvent(padButton(SDL_CONTROLLER_BUTTON_B, true), plainWindow());
  in.handleEvent(stick(-1), plainWindow());
  in.newFrame(0.1f);
  ASSERT_TRUE(in.backKey());
  // Neither a button release nor a centred stick is sent, so the focus event alone has to clear
  // both.
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  in.handleEvent(lost, plainWindow());
  in.newFrame(0.1f);
  const float angle = in.keyboardAimAngle();
  EXPECT_FALSE(in.backKey());
  EXPECT_FLOAT_EQ(turnFor(in, 3), angle) << "the stick counts as centred";
}

// A pad plugged in and out while the game runs, through SDL's virtual joystick.
TEST(Gamepad, HotPluggedPadIsOpenedReadAndLetGo) {
  Input in;
  ASSERT_TRUE(in.enableGamepads());
  auto pump = [&] {
    SDL_Event e;
    SDL_PumpEvents();
    while (SDL_PollEvent(&e) != 0) in.handleEvent(e, plainWindow());
    in.newFrame(0.016f);
  };
  // Takes in pads already plugged into this machine, so that the counts below are relative to
  // them.
  pump();
  const int before = in.gamepadsConnected();

  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "test pad";
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(device, 0) << SDL_GetError();
  pump();
  EXPECT_EQ(in.gamepadsConnected(), before + 1);
  EXPECT_EQ(in.lastDevice(), InputDevice::gamepad);

  // SDL finds a joystick by instance id only once it has been opened, so a non-null result shows
  // that Input opened the pad.
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(joystick, nullptr);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_X, 1);
  pump();
  EXPECT_TRUE(in.actionDown(InputAction::swap));

  // X is still down when the pad goes, so the removal has to release it.
  SDL_JoystickDetachVirtual(device);
  pump();
  pump();
  EXPECT_EQ(in.gamepadsConnected(), before);
  EXPECT_FALSE(in.actionHeld(InputAction::swap)) << "a pad pulled out lets go of its buttons";
}

}  // namespace
}  // namespace engine
