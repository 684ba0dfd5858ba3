/*
 * Gathers window, gamepad and injected events between frames and turns them into the touches, keys
 * and mouse buttons that hold for one frame. newFrame() ages the old touches, applies keys and
 * pads, works out which presses a menu still owns, steps the aim and last applies the pointer
 * events, so touches the aim starts appear in the same frame. touches_ and pointers_ describe the
 * same pointers index by index and must grow and shrink together. The take functions run after
 * newFrame() and hide input from later queries without removing the underlying key or button
 * state.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <utility>

#include "engine/input/aim_steer.h"

namespace engine {
namespace {

bool contains(const std::vector<SDL_Keycode>& keys, SDL_Keycode k) {
  return std::find(keys.begin(), keys.end(), k) != keys.end();
}

}  // namespace

Input::Input() = default;

int Input::touchCount() const {
  return int(std::count_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return !p.taken; }));
}

Touch Input::getTouch(int index) const {
  for (std::size_t i = 0; i < touches_.size(); ++i) {
    if (pointers_[i].taken) continue;
    // The index counts down on untaken pointers alone: with the first of three taken, getTouch(1)
    // returns touches_[2]. A negative index never meets zero and ends at the default touch.
    if (index-- == 0) return touches_[i];
  }
  return Touch{};
}

bool Input::getMouseButton(int button) const {
  if (button < 0 || button > 2) return false;
  // The UI takes pointers by touch, so the left button has to be hidden separately to agree with
  // what getTouch() shows.
  if (button == 0 && mouseTaken_) return false;
  return mouseHeld_[std::size_t(button)];
}

bool Input::getMouseButtonDown(int button) const {
  if (button < 0 || button > 2) return false;
  if (button == 0 && mouseTaken_) return false;
  return mouseDown_[std::size_t(button)];
}

bool Input::getMouseButtonUp(int button) const {
  if (button < 0 || button > 2) return false;
  if (button == 0 && mouseTaken_) return false;
  return mouseUp_[std::size_t(button)];
}

bool Input::getKey(SDL_Keycode key) const { return contains(held_, key); }
bool Input::getKeyDown(SDL_Keycode key) const { return contains(pressed_, key); }
bool Input::getKeyUp(SDL_Keycode key) const { return contains(released_, key); }

bool Input::keyActionHeld(InputAction action) const {
  return std::any_of(keyMap_.keys(action).begin(), keyMap_.keys(action).end(),
                     [&](SDL_Keycode k) { return getKey(k); });
}

bool Input::taken(InputAction action) const {
  // Accept shares its keys with fire, and cancel with back. The aim actions are not hidden here;
  // takeMenuAction() undoes their effect through withdrawKeyboardAim() instead.
  return (action == InputAction::fire && menuTaken_[std::size_t(MenuAction::accept)]) ||
         (action == InputAction::back && menuTaken_[std::size_t(MenuAction::cancel)]);
}

bool Input::actionHeld(InputAction action) const {
  return !taken(action) && (keyActionHeld(action) || pads_.held(action));
}

bool Input::actionDown(InputAction action) const {
  if (taken(action)) return false;
  const std::vector<SDL_Keycode>& keys = keyMap_.keys(action);
  return pads_.pressed(action) || std::any_of(keys.begin(), keys.end(), [&](SDL_Keycode k) { return getKeyDown(k); });
}

namespace {

struct MenuInputs {
  std::vector<SDL_Keycode> keys;
  std::vector<int> padButtons;
  std::optional<InputAction> alsoAction;  // its keys as the key map has them
};

// Lists the fixed keys and pad buttons of a menu action. alsoAction adds the keys bound to a game
// action, so accept follows fire when the player rebinds it; the pad buttons are spelled out here
// and are not looked up through it.
MenuInputs menuInputs(MenuAction action) {
  switch (action) {
    case MenuAction::up: return {{SDLK_UP}, {SDL_CONTROLLER_BUTTON_DPAD_UP}, {}};
    case MenuAction::down: return {{SDLK_DOWN}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN}, {}};
    case MenuAction::left: return {{SDLK_LEFT}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT}, {}};
    case MenuAction::right: return {{SDLK_RIGHT}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, {}};
    case MenuAction::pageUp: return {{SDLK_PAGEUP}, {SDL_CONTROLLER_BUTTON_LEFTSHOULDER}, {}};
    case MenuAction::pageDown: return {{SDLK_PAGEDOWN}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}, {}};
    case MenuAction::accept: return {{SDLK_RETURN, SDLK_KP_ENTER}, {SDL_CONTROLLER_BUTTON_A}, InputAction::fire};
    case MenuAction::cancel:
      return {{SDLK_ESCAPE, SDLK_AC_BACK}, {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_BACK}, InputAction::back};
  }
  return {};
}

}  // namespace

bool Input::menuHeld(MenuAction action) const {
  // A taken action reads as up here, which is why newFrame() clears menuTaken_ before it asks
  // whether the press is still held.
  if (menuTaken_[std::size_t(action)]) return false;
  const MenuInputs in = menuInputs(action);
  return std::any_of(in.keys.begin(), in.keys.end(), [&](SDL_Keycode k) { return getKey(k); }) ||
         std::any_of(in.padButtons.begin(), in.padButtons.end(), [&](int b) { return pads_.buttonHeld(b); }) ||
         (in.alsoAction && keyActionHeld(*in.alsoAction));
}

bool Input::menuDown(MenuAction action) const {
  if (menuTaken_[std::size_t(action)]) return false;
  const MenuInputs in = menuInputs(action);
  const auto keyDown = [&](SDL_Keycode k) { return getKeyDown(k); };
  if (std::any_of(in.keys.begin(), in.keys.end(), keyDown)) return true;
  if (std::any_of(in.padButtons.begin(), in.padButtons.end(), [&](int b) { return pads_.buttonPressed(b); }))
    return true;
  if (!in.alsoAction) return false;
  const std::vector<SDL_Keycode>& bound = keyMap_.keys(*in.alsoAction);
  return std::any_of(bound.begin(), bound.end(), keyDown);
}

void Input::takeMenuAction(MenuAction action) {
  menuTaken_[std::size_t(action)] = true;
  // Choosing or going back by a key that is held stays the menu's until it is let go: the
  // play screen reads back as held.
  if (action == MenuAction::accept || action == MenuAction::cancel) heldByMenu_[std::size_t(action)] = true;
  // These are the menu actions whose presses can also turn the aim or fire, so the aim's step for
  // this frame has to be undone.
  if (action == MenuAction::accept || action == MenuAction::left || action == MenuAction::right) withdrawKeyboardAim();
}

// The keyboard and pad aim ran before the menu took the press: undo this frame's turn, and end
// the aim's touch unseen so that it never becomes a shot.
void Input::withdrawKeyboardAim() {
  aimAngle_ = aimBeforeStep_;
  // Firing queues an Up behind the Down, and that Up may have been put off to the next frame. Left
  // in the queue, it would outlive the withdrawn touch.
  std::erase_if(pending_, [](const PointerEvent& e) { return e.source == Source::Keyboard; });
  keyboardTouch_ = false;
  const int i = indexOf(Source::Keyboard, 0);
  if (i < 0) return;
  // Taken hides the touch from the world, and Ended lets the next newFrame() remove it.
  pointers_[std::size_t(i)].taken = true;
  touches_[std::size_t(i)].phase = TouchPhase::Ended;
}

void Input::captureNextKey() {
  // Any earlier capture is dropped, so takeCapturedKey() can't answer with a key from a previous
  // round.
  capturing_ = true;
  captured_.reset();
}

void Input::stopKeyCapture() {
  capturing_ = false;
  captured_.reset();
}

std::optional<SDL_Keycode> Input::takeCapturedKey() { return std::exchange(captured_, std::nullopt); }

void Input::setAimPivot(Vec2 screen, float radius) {
  aimPivot_ = screen;
  aimRadius_ = radius;
}

void Input::takeTouch(int fingerId) {
  for (std::size_t i = 0; i < touches_.size(); ++i) {
    // The search goes by finger id, and the aim's own touch is skipped even when its id matches.
    if (touches_[i].fingerId != fingerId || pointers_[i].source == Source::Keyboard) continue;
    pointers_[i].taken = true;
    // mouseTaken_ outlasts the touch: it stays set until the next left press begins in
    // applyPending(), so the frame of the release is hidden as well.
    if (pointers_[i].source == Source::Mouse) mouseTaken_ = true;
  }
}

bool Input::isTaken(int fingerId) const {
  for (std::size_t i = 0; i < touches_.size(); ++i)
    if (touches_[i].fingerId == fingerId) return pointers_[i].taken;
  return false;
}

bool Input::isKeyboardTouch(int fingerId) const {
  for (std::size_t i = 0; i < touches_.size(); ++i)
    if (touches_[i].fingerId == fingerId) return pointers_[i].source == Source::Keyboard;
  return false;
}

void Input::setScreenSize(int w, int h) {
  screenW_ = std::max(w, 1);
  screenH_ = std::max(h, 1);
}

// Returns the smallest id not in use: with 0 and 2 taken it gives 1. Ended touches stay in the
// list until the next newFrame(), so their ids are not reused in the frame that reports the end.
int Input::freeFingerId() const {
  for (int id = 0;; ++id) {
    const bool used = std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == id; });
    if (!used) return id;
  }
}

// Ids are unique within one source only: the mouse, the aim and the injected finger all use 0, so
// both parts must match.
int Input::indexOf(Source source, std::int64_t id) const {
  for (std::size_t i = 0; i < pointers_.size(); ++i)
    if (pointers_[i].source == source && pointers_[i].id == id) return int(i);
  return -1;
}

void Input::newFrame(float dt) {
  // Walking backwards keeps the indices still to be visited valid after an erase.
  for (std::size_t i = touches_.size(); i-- > 0;) {
    if (touches_[i].phase == TouchPhase::Ended) {
      touches_.erase(touches_.begin() + std::ptrdiff_t(i));
      pointers_.erase(pointers_.begin() + std::ptrdiff_t(i));
    } else {
      touches_[i].phase = TouchPhase::Stationary;
      touches_[i].deltaPosition = {};
    }
  }
  pressed_.clear();
  released_.clear();
  // Movement noted since the last frame is shown for exactly this one, and the pending flag starts
  // afresh.
  pointerMoved_ = std::exchange(pendingPointerMoved_, false);
  frameSeconds_ = dt;
  mouseDown_ = {};
  mouseUp_ = {};
  wheel_ = pendingWheel_;
  pendingWheel_ = {};
  // Keys and pads come first because the menu check and the aim step below both read the held
  // state they produce.
  applyKeys();
  pads_.newFrame();
  // A press the menu took stays taken while any of its inputs is down. If Enter chose an item and
  // is still held, accept is marked taken again each frame; once Enter is up the mark goes, and
  // the next press counts as new.
  menuTaken_ = {};
  for (const MenuAction a : {MenuAction::accept, MenuAction::cancel}) {
    bool& held = heldByMenu_[std::size_t(a)];
    held = held && menuHeld(a);
    menuTaken_[std::size_t(a)] = held;
  }
  // This needs menuTaken_ settled, since it asks whether fire went down, and it must precede
  // applyPending() so that the events it queues are applied in this frame.
  stepKeyboardAim(dt);
  applyPending();
}

// Applies queued pointer events in order, but lets a touch begin or end at most once a frame. For
// a resting finger, Up, Down, Up spreads over three frames: ended now, began in the next, ended in
// the one after.
void Input::applyPending() {
  std::vector<PointerEvent> later;
  std::set<std::pair<int, std::int64_t>> blocked;  // pointers whose next change waits a frame
  for (const PointerEvent& e : pending_) {
    const auto key = std::make_pair(int(e.source), e.id);
    if (blocked.count(key) != 0) {
      // Once one event of a pointer waits, those behind it wait too; otherwise a move could
      // overtake the press it belongs to.
      later.push_back(e);
      continue;
    }
    const int i = indexOf(e.source, e.id);
    Touch* t = i >= 0 ? &touches_[std::size_t(i)] : nullptr;
    switch (e.action) {
      case Action::Down:
        // A Down for a pointer that is already down is ignored. One that ended in this same pass
        // must wait until newFrame() has removed the old touch.
        if (t == nullptr) {
          touches_.push_back(Touch{freeFingerId(), e.position, {}, TouchPhase::Began});
          pointers_.push_back(Pointer{e.source, e.id});
          if (e.source == Source::Mouse) mouseTaken_ = false;
        } else if (t->phase == TouchPhase::Ended) {
          blocked.insert(key);
          later.push_back(e);
        }
        break;
      case Action::Move:
        if (t == nullptr) break;
        if (t->phase == TouchPhase::Ended) {
          blocked.insert(key);
          later.push_back(e);
          break;
        }
        if (e.position != t->position) {
          // Several moves in one frame add up, so the delta spans the whole frame. A touch that
          // has just begun takes the new position but keeps its Began phase, so the press isn't
          // missed.
          t->deltaPosition += e.position - t->position;
          t->position = e.position;
          if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        }
        break;
      case Action::Up:
        if (t == nullptr) break;
        // Ending it now would overwrite Began before anyone had seen it.
        if (t->phase == TouchPhase::Began) {
          blocked.insert(key);
          later.push_back(e);
          break;
        }
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = TouchPhase::Ended;
        break;
    }
  }
  pending_ = std::move(later);

  // Mouse buttons follow the same rule: a click inside one frame is down now, up next frame.
  std::vector<std::pair<int, bool>> laterMouse;
  std::array<bool, 3> changed{};
  for (auto [button, down] : pendingMouse_) {
    const auto b = std::size_t(button);
    // The first real change of a button is applied and later ones wait. An event that repeats the
    // current state is dropped, unless the button has already changed this frame.
    if (changed[b] || mouseHeld_[b] == down) {
      if (changed[b]) laterMouse.emplace_back(button, down);
      continue;
    }
    changed[b] = true;
    mouseHeld_[b] = down;
    (down ? mouseDown_ : mouseUp_)[b] = true;
  }
  pendingMouse_ = std::move(laterMouse);
}

// Applies at most one change per key each frame, leaving the rest queued in order.
void Input::applyKeys() {
  std::vector<KeyEvent> later;
  std::vector<SDL_Keycode> changed;
  for (const KeyEvent& e : pendingKeys_) {
    if (contains(changed, e.key)) {
      later.push_back(e);
      continue;
    }
    const bool held = contains(held_, e.key);
    if (held == e.down) continue;  // key repeat, or an up we never saw go down
    // Marked before the capture check, so that an Up in the same frame as a captured press waits.
    // Next frame it finds the key not held and is dropped.
    changed.push_back(e.key);
    if (e.down && capturing_) {  // the chosen key acts as nothing; its release finds it up
      capturing_ = false;
      captured_ = e.key;
      continue;
    }
    if (e.down) {
      held_.push_back(e.key);
      pressed_.push_back(e.key);
    } else {
      std::erase(held_, e.key);
      released_.push_back(e.key);
    }
  }
  pendingKeys_ = std::move(later);
}

// Places the aim's touch on a circle around the pivot. With no pivot set on a 480 by 800 screen,
// the centre is (240, 96) and the radius 240, so an angle of 90 gives (240, 336).
Vec2 Input::aimPoint() const {
  const Vec2 pivot =
      aimPivot_ ? *aimPivot_ : Vec2{static_cast<float>(screenW_) * 0.5f, static_cast<float>(screenH_) * 0.12f};
  // A pivot given with a radius of zero or less still uses the radius taken from the screen
  // height.
  const float radius = aimPivot_ && aimRadius_ > 0 ? aimRadius_ : static_cast<float>(screenH_) * 0.3f;
  const float a = aimAngle_ * std::numbers::pi_v<float> / 180.0f;
  return pivot + Vec2{std::cos(a), std::sin(a)} * radius;
}

// Turns the aim and plays it out as a touch: the first turn or shot puts it down, further turning
// moves it, and fire lifts it. Without fire the touch stays down after the turning stops.
void Input::stepKeyboardAim(float dt) {
  const bool keyLeft = keyActionHeld(InputAction::aimLeft), keyRight = keyActionHeld(InputAction::aimRight);
  const bool padLeft = pads_.held(InputAction::aimLeft), padRight = pads_.held(InputAction::aimRight);
  const float stick = -pads_.stickX();  // tilting left turns the aim towards the left wall: a larger angle
  float rate = 0;
  // Keys win over pad buttons, and those over the stick. Opposite keys held together cancel out
  // and leave the choice to the pad.
  if (keyLeft != keyRight) rate = keyTurnRate(keyLeft ? 1.0f : -1.0f);
  else if (padLeft != padRight) rate = padTurnRate(padLeft ? 1.0f : -1.0f, aimAngle_);
  else rate = padTurnRate(stick, aimAngle_);
  const bool fire = actionDown(InputAction::fire);
  const float before = aimAngle_;
  // Kept so that withdrawKeyboardAim() can put the angle back if a menu takes this press.
  aimBeforeStep_ = before;
  // The time step is capped at 0.1 s, so after a long stall a key turns the aim by at most 60 *
  // 0.1 = 6 degrees.
  aimAngle_ = std::clamp(aimAngle_ + rate * std::clamp(dt, 0.0f, 0.1f), kAimMin, kAimMax);
  // A fresh aim press starts the touch even if the opposite side is held and the rate is zero.
  const bool turning = rate != 0 || actionDown(InputAction::aimLeft) || actionDown(InputAction::aimRight);
  if (!keyboardTouch_ && (turning || fire)) {
    keyboardTouch_ = true;
    pending_.push_back({Source::Keyboard, 0, Action::Down, aimPoint()});
  } else if (keyboardTouch_ && aimAngle_ != before) {
    pending_.push_back({Source::Keyboard, 0, Action::Move, aimPoint()});
  }
  // If fire also started the touch, Down and Up are queued together and applyPending() shows them
  // in successive frames.
  if (keyboardTouch_ && fire) {
    keyboardTouch_ = false;
    pending_.push_back({Source::Keyboard, 0, Action::Up, aimPoint()});
  }
}

void Input::pushMouseButton(int button, bool down) {
  // Other buttons are dropped here, which lets applyPending() index its three-element arrays
  // unchecked.
  if (button >= 0 && button <= 2) pendingMouse_.emplace_back(button, down);
}

void Input::handleEvent(const SDL_Event& event, const ScreenMapping& mapping) {
  if (pads_.handleEvent(event)) {
    // A stick resting a hair off centre is not the player picking the pad up.
    const bool used = event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_CONTROLLERBUTTONDOWN ||
                      (event.type == SDL_CONTROLLERAXISMOTION && std::abs(int(event.caxis.value)) > 8000);
    // The threshold of 8000 is a tilt of about 0.24, a little beyond the 0.2 where stickX() begins
    // to report a push.
    if (used) lastDevice_ = InputDevice::gamepad;
    return;
  }
  float x = 0, y = 0;
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      mapping.fromWindowFraction(event.tfinger.x, event.tfinger.y, x, y);
      const Action a = event.type == SDL_FINGERDOWN ? Action::Down
                       : event.type == SDL_FINGERUP ? Action::Up
                                                    : Action::Move;
      pending_.push_back({Source::Finger, std::int64_t(event.tfinger.fingerId), a, {x, y}});
      lastDevice_ = InputDevice::pointer;
      pendingPointerMoved_ = true;
      break;
    }
    case SDL_MOUSEMOTION:
      mapping.fromWindowPoint(float(event.motion.x), float(event.motion.y), x, y);
      // The comparison needs the old position, so it comes before mouse_ is updated. SDL's copies
      // of touches still move mouse_, but don't count as pointer movement here.
      if (event.motion.which != SDL_TOUCH_MOUSEID && mouse_ != Vec2{x, y}) pendingPointerMoved_ = true;
      mouse_ = {x, y};
      // Touches already come as fingers; SDL's copies of them as mouse events are skipped.
      if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK) != 0)
        pending_.push_back({Source::Mouse, 0, Action::Move, {x, y}});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      mapping.fromWindowPoint(float(event.button.x), float(event.button.y), x, y);
      mouse_ = {x, y};
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      const int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                         : event.button.button == SDL_BUTTON_RIGHT  ? 1
                         : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                    : -1;
      // Leaves after mouse_ is set, so a touch copy updates the position without pressing a button
      // or adding a second touch.
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      lastDevice_ = InputDevice::pointer;
      pendingPointerMoved_ = true;
      pushMouseButton(button, down);
      // The left button is queued twice on purpose: once as button state and once as a touch.
      if (button == 0) pending_.push_back({Source::Mouse, 0, down ? Action::Down : Action::Up, {x, y}});
      break;
    }
    case SDL_MOUSEWHEEL: {
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      // Wheel steps add up until newFrame() hands them over, and a flipped direction is turned
      // back first.
      pendingWheel_ += Vec2{event.wheel.preciseX, event.wheel.preciseY} * flip;
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.repeat == 0) pendingKeys_.push_back({event.key.keysym.sym, event.type == SDL_KEYDOWN});
      lastDevice_ = InputDevice::keyboard;
      break;
    case SDL_WINDOWEVENT:
      // A window that loses focus never sees the releases: let go of everything.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The releases go through the normal queues, so the next frame reports them like real
        // ones. If the true release arrives later, it finds the key up and is ignored.
        for (SDL_Keycode k : held_) pendingKeys_.push_back({k, false});
        for (int b = 0; b < 3; ++b)
          if (mouseHeld_[std::size_t(b)]) pushMouseButton(b, false);
        // The mouse's touch is tracked apart from its button state and needs an Up of its own, at
        // the last known position.
        if (indexOf(Source::Mouse, 0) >= 0) pending_.push_back({Source::Mouse, 0, Action::Up, mouse_});
        pads_.releaseAll();
      }
      break;
    default: break;
  }
}

// All injected events share one pointer, so there is a single injected finger, kept apart from
// real fingers by its source.
void Input::injectTouch(TouchPhase phase, float x, float y) {
  lastDevice_ = InputDevice::pointer;
  pendingPointerMoved_ = true;
  switch (phase) {
    case TouchPhase::Began: pending_.push_back({Source::Injected, 0, Action::Down, {x, y}}); break;
    case TouchPhase::Moved: pending_.push_back({Source::Injected, 0, Action::Move, {x, y}}); break;
    case TouchPhase::Ended: pending_.push_back({Source::Injected, 0, Action::Up, {x, y}}); break;
    case TouchPhase::Stationary: break;
  }
}

void Input::injectKey(SDL_Keycode key, bool down) {
  pendingKeys_.push_back({key, down});
  lastDevice_ = InputDevice::keyboard;
}

void Input::tapKey(SDL_Keycode key) {
  lastDevice_ = InputDevice::keyboard;
  // Both changes are queued at once; applyKeys() holds the release back a frame. If the key was
  // already down, the press is dropped and the tap just releases it.
  pendingKeys_.push_back({key, true});
  pendingKeys_.push_back({key, false});
}

std::optional<SDL_Keycode> Input::keyFromName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "back" || lower == "escape" || lower == "esc") return SDLK_ESCAPE;
  if (lower == "left") return SDLK_LEFT;
  if (lower == "right") return SDLK_RIGHT;
  if (lower == "up") return SDLK_UP;
  if (lower == "down") return SDLK_DOWN;
  if (lower == "space") return SDLK_SPACE;
  if (lower == "enter" || lower == "return") return SDLK_RETURN;
  // SDL's key codes for letters and digits are their lower-case ASCII values, so "A" becomes 'a'
  // and can be used directly.
  if (lower.size() == 1 && std::isalnum(static_cast<unsigned char>(lower[0]))) return SDL_Keycode(lower[0]);
  // Any other key by SDL's own name ("Tab", "Backspace", "F5").
  return KeyMap::keyFromName(name);
}

}  // namespace engine
