/*
 * Turns SDL controller events into button and stick state that can be read frame by frame. Button
 * changes wait in pending_ until newFrame() moves them into the held and pressed lists, while
 * stick positions and device changes take effect as soon as handleEvent() sees them. The lists
 * keep the pad beside the button number, so the same button on two pads counts as two separate
 * presses.
 */
#include "engine/input/gamepads.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/log.h"

namespace engine {
namespace {

// A worn stick rests a little off centre; below this push it reads as still.
constexpr float kDeadZone = 0.2f;

float pushOf(Sint16 value) {
  // SDL's axis range reaches -32768, so the clamp keeps a full left tilt at -1. What lies past the
  // dead zone is stretched over 0 to 1, so the push grows from zero without a jump: a raw 0.6
  // gives (0.6 - 0.2) / 0.8 = 0.5.
  const float raw = std::clamp(float(value) / 32767.0f, -1.0f, 1.0f);
  if (std::fabs(raw) <= kDeadZone) return 0;
  return std::copysign((std::fabs(raw) - kDeadZone) / (1 - kDeadZone), raw);
}

}  // namespace

Gamepads::~Gamepads() {
  // Controllers are closed while the subsystem that owns them is still running.
  for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::start() {
  if (started_) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    log::warning(std::string("no gamepad support: ") + SDL_GetError());
    return false;
  }
  started_ = true;
  return true;
}

std::optional<InputAction> Gamepads::actionOf(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return InputAction::fire;
    case SDL_CONTROLLER_BUTTON_X:
    case SDL_CONTROLLER_BUTTON_Y: return InputAction::swap;
    case SDL_CONTROLLER_BUTTON_START: return InputAction::pause;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: return InputAction::back;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return InputAction::aimLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return InputAction::aimRight;
    default: return std::nullopt;
  }
}

void Gamepads::open(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) {
    log::warning(std::string("cannot open gamepad: ") + SDL_GetError());
    return;
  }
  // The added event carries a device index, but later events name the pad by instance id, so the
  // map is keyed by that.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (open_.count(id) != 0) {
    SDL_GameControllerClose(controller);  // SDL opens a device once; this was a second reference
    return;
  }
  open_[id] = controller;
  const char* name = SDL_GameControllerName(controller);
  log::info(std::string("gamepad connected: ") + (name != nullptr ? name : "unnamed"));
}

void Gamepads::close(SDL_JoystickID pad) {
  for (const Button& b : held_)
    if (b.pad == pad) pending_.push_back({pad, b.button, false});
  // This comes before the early return because a pad that was never opened can still have left a
  // stick value.
  stick_.erase(pad);
  const auto it = open_.find(pad);
  if (it == open_.end()) return;
  SDL_GameControllerClose(it->second);
  open_.erase(it);
  log::info("gamepad disconnected");
}

bool Gamepads::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: open(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: close(event.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      pending_.push_back({event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN});
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_[event.caxis.which] = pushOf(event.caxis.value);
      return true;
    default: return false;
  }
}

void Gamepads::newFrame() {
  pressed_.clear();
  released_.clear();
  std::vector<ButtonEvent> later;
  std::vector<Button> changed;
  for (const ButtonEvent& e : pending_) {
    const Button b{e.pad, e.button};
    // A press and a release in one frame: down now, up next frame, as for keys.
    if (std::find(changed.begin(), changed.end(), b) != changed.end()) {
      // Everything further for this button waits too, so its changes keep their order.
      later.push_back(e);
      continue;
    }
    const bool held = std::find(held_.begin(), held_.end(), b) != held_.end();
    // A repeated press, or a release of a button not held, changes nothing.
    if (held == e.down) continue;
    changed.push_back(b);
    if (e.down) {
      held_.push_back(b);
      pressed_.push_back(b);
    } else {
      std::erase(held_, b);
      released_.push_back(b);
    }
  }
  pending_ = std::move(later);
}

void Gamepads::releaseAll() {
  // The releases are queued, so buttons still read as held until the next newFrame(); the sticks
  // centre at once.
  for (const Button& b : held_) pending_.push_back({b.pad, b.button, false});
  stick_.clear();
}

bool Gamepads::any(const std::vector<Button>& buttons, InputAction action) {
  // An unmapped button gives nullopt, which equals no action.
  return std::any_of(buttons.begin(), buttons.end(), [&](const Button& b) { return actionOf(b.button) == action; });
}

bool Gamepads::held(InputAction action) const { return any(held_, action); }
bool Gamepads::pressed(InputAction action) const { return any(pressed_, action); }

bool Gamepads::buttonHeld(int button) const {
  return std::any_of(held_.begin(), held_.end(), [&](const Button& b) { return b.button == button; });
}

bool Gamepads::buttonPressed(int button) const {
  return std::any_of(pressed_.begin(), pressed_.end(), [&](const Button& b) { return b.button == button; });
}

float Gamepads::stickX() const {
  float push = 0;
  for (const auto& [pad, x] : stick_)
    if (std::fabs(x) > std::fabs(push)) push = x;
  return push;
}

}  // namespace engine
