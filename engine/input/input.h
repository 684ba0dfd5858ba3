#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/vec.h"
#include "engine/input/gamepads.h"
#include "engine/input/input_action.h"
#include "engine/input/key_map.h"
#include "engine/input/menu_action.h"
#include "engine/input/touch.h"
#include "engine/render/viewport.h"

namespace engine {

// What the player's hands do this frame. Touches, the left mouse button and the keyboard or
// gamepad aim all come out as touches with the same phases, so the game reads one path. A phase lasts one
// frame: a press and release that arrive together are seen as began, then ended next frame.
//
// The queries for the world leave out pointers that the UI took (a press that began over a
// panel or button); the UI reads everything through allTouches().
class Input {
 public:
  Input();

  // --- for the game, each frame ---
  int touchCount() const;
  // The index-th touch the world may see, in the order they began; a default (ended) touch
  // when the index is out of range.
  Touch getTouch(int index) const;
  // 0 left, 1 right, 2 middle. The left button reads up while its press belongs to the UI.
  bool getMouseButton(int button) const;
  bool getMouseButtonDown(int button) const;
  bool getMouseButtonUp(int button) const;
  Vec2 mousePosition() const { return mouse_; }
  // Wheel movement this frame (y up is away from the player).
  Vec2 mouseScrollDelta() const { return wheel_; }
  bool getKey(SDL_Keycode key) const;
  bool getKeyDown(SDL_Keycode key) const;
  bool getKeyUp(SDL_Keycode key) const;
  // An action by any of its keys (as the key map has them) or gamepad buttons.
  bool actionHeld(InputAction action) const;
  bool actionDown(InputAction action) const;
  // The back action, or the Android back key where SDL reports it.
  bool backKey() const { return !taken(InputAction::back) && (actionHeld(InputAction::back) || getKey(SDLK_AC_BACK)); }
  bool backKeyDown() const {
    return !taken(InputAction::back) && (actionDown(InputAction::back) || getKeyDown(SDLK_AC_BACK));
  }

  // --- for menus ---
  bool menuHeld(MenuAction action) const;
  bool menuDown(MenuAction action) const;
  // The UI has answered this press: menuDown, and the fire or back action the press also is,
  // read as not pressed for the rest of the frame (choose and back: until the press is let go).
  // A press the keyboard or pad aim also saw (fire, the left and right arrows) leaves the aim
  // as it was and never becomes a shot.
  void takeMenuAction(MenuAction action);
  // The mouse moved or a pointer went down this frame: the player's hand is on the pointer.
  bool pointerMoved() const { return pointerMoved_; }
  // Real seconds since the last frame.
  float frameSeconds() const { return frameSeconds_; }

  // The next key pressed does nothing but wait in capturedKey(), for choosing a key to bind.
  void captureNextKey();
  void stopKeyCapture();
  bool capturingKey() const { return capturing_; }
  // The captured key, once; none while still waiting.
  std::optional<SDL_Keycode> takeCapturedKey();

  const KeyMap& keyMap() const { return keyMap_; }
  void setKeyMap(KeyMap map) { keyMap_ = std::move(map); }
  // Starts gamepad support (a window does; headless runs only see injected pad events).
  bool enableGamepads() { return pads_.start(); }
  int gamepadsConnected() const { return pads_.connected(); }
  InputDevice lastDevice() const { return lastDevice_; }

  // The keyboard and gamepad aim turns around this screen point (the firing slot) at this
  // distance. The game sets it once it knows where its cannon is; until then it is low in the
  // middle.
  void setAimPivot(Vec2 screen, float radius);
  float keyboardAimAngle() const { return aimAngle_; }

  // --- for the UI ---
  const std::vector<Touch>& allTouches() const { return touches_; }
  // From now until it ends, this pointer is the UI's and the world no longer sees it.
  // The keyboard or gamepad aim's touch is never the UI's: aiming at a spot under the HUD
  // still aims.
  void takeTouch(int fingerId);
  bool isTaken(int fingerId) const;
  bool isKeyboardTouch(int fingerId) const;

  // --- feeding (the window system; the automation console) ---
  // Starts a frame: ended touches go, began and moved ones become stationary, then the events
  // waiting since the last frame are applied. dt (real seconds) turns the keyboard and pad aim.
  void newFrame(float dt);
  void setScreenSize(int w, int h);
  void handleEvent(const SDL_Event& event, const ScreenMapping& mapping);
  // A finger of its own at screen pixels (x, y), applied at the start of the next frame.
  // Stationary changes nothing: a finger that is down stays down.
  void injectTouch(TouchPhase phase, float x, float y);
  void injectKey(SDL_Keycode key, bool down);
  // Down for one frame, then up.
  void tapKey(SDL_Keycode key);
  // "back", "escape", "left", "right", "up", "down", "space", "enter", one character, or any
  // key by SDL's name ("Tab").
  static std::optional<SDL_Keycode> keyFromName(std::string_view name);

 private:
  enum class Source : std::uint8_t { Finger, Mouse, Keyboard, Injected };
  enum class Action : std::uint8_t { Down, Move, Up };
  struct PointerEvent {
    Source source;
    std::int64_t id;
    Action action;
    Vec2 position;
  };
  struct KeyEvent {
    SDL_Keycode key;
    bool down;
  };
  struct Pointer {
    Source source;
    std::int64_t id;
    bool taken = false;
  };

  void applyPending();
  void applyKeys();
  void stepKeyboardAim(float dt);
  void withdrawKeyboardAim();
  bool keyActionHeld(InputAction action) const;
  bool taken(InputAction action) const;
  Vec2 aimPoint() const;
  int freeFingerId() const;
  int indexOf(Source source, std::int64_t id) const;
  void pushMouseButton(int button, bool down);

  std::vector<Touch> touches_;
  std::vector<Pointer> pointers_;  // parallel to touches_
  std::vector<PointerEvent> pending_;
  std::vector<KeyEvent> pendingKeys_;
  std::vector<SDL_Keycode> held_, pressed_, released_;
  std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
  std::vector<std::pair<int, bool>> pendingMouse_;
  Vec2 mouse_;
  Vec2 wheel_, pendingWheel_;
  int screenW_ = 480, screenH_ = 800;
  std::optional<Vec2> aimPivot_;
  float aimRadius_ = 0;
  float aimAngle_ = 90;
  bool keyboardTouch_ = false;
  bool mouseTaken_ = false;  // the current (or last) left press belongs to the UI
  KeyMap keyMap_;
  Gamepads pads_;
  InputDevice lastDevice_ = InputDevice::pointer;
  std::array<bool, kMenuActions.size()> menuTaken_{};
  std::array<bool, kMenuActions.size()> heldByMenu_{};  // taken presses not yet let go
  float aimBeforeStep_ = 90;
  bool pointerMoved_ = false, pendingPointerMoved_ = false;
  float frameSeconds_ = 0;
  bool capturing_ = false;
  std::optional<SDL_Keycode> captured_;
};

}  // namespace engine
