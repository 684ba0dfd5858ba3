#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <vector>

#include "engine/input/input_action.h"

namespace engine {

// The game controllers SDL knows, plugged in or out while the game runs. Buttons act as the
// keys do (A fires, X or Y swaps, Start pauses, B or Back go back, the pad's left and right aim) with
// the same one-frame phases; the left stick is read as a push to one side. Events of a pad that
// was never opened count too, so tests can inject them.
class Gamepads {
 public:
  Gamepads() = default;
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;
  ~Gamepads();

  // Starts SDL's game controller support; pads already plugged in then arrive as added events.
  // False, with the reason logged, when SDL has none (the game plays on without pads).
  bool start();
  // Added, removed, button and axis events; everything else is ignored. True if it was one.
  bool handleEvent(const SDL_Event& event);
  // Applies the button changes waiting since the last frame.
  void newFrame();
  // Lets go of every button and centres every stick (the window lost focus).
  void releaseAll();

  bool held(InputAction action) const;
  bool pressed(InputAction action) const;
  // One SDL_GameControllerButton on any pad.
  bool buttonHeld(int button) const;
  bool buttonPressed(int button) const;
  // The left stick's sideways push, -1 (left) to 1, past a dead zone so a resting stick is 0.
  // With several pads, the one pushed furthest.
  float stickX() const;
  int connected() const { return int(open_.size()); }

  static std::optional<InputAction> actionOf(int button);

 private:
  struct ButtonEvent {
    SDL_JoystickID pad;
    int button;
    bool down;
  };
  struct Button {
    SDL_JoystickID pad;
    int button;
    bool operator==(const Button&) const = default;
  };
  void open(int deviceIndex);
  void close(SDL_JoystickID pad);
  static bool any(const std::vector<Button>& buttons, InputAction action);

  bool started_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
  std::map<SDL_JoystickID, float> stick_;
  std::vector<ButtonEvent> pending_;
  std::vector<Button> held_, pressed_, released_;
};

}  // namespace engine
