// The console commands that need nothing of the game: the clock, scenes, raw input, buttons,
// saved settings and pictures.
#include <climits>
#include <filesystem>

#include "automation/commands.h"
#include "engine/render/render_system.h"
#include "engine/store/store_system.h"
#include "engine/ui/button.h"

namespace automation {

namespace {

Json seed(Session& s, const Words& w) {
  w.expectCount(1, 1);
  const std::uint64_t value = w.unsignedInteger(0, "seed");
  s.engine.random().seed(value);
  Json a = okAnswer();
  a["seed"] = value;
  return a;
}

Json frames(Session& s, const Words& w) {
  w.expectCount(1, 1);
  // Up to an hour of game time in one command.
  const long long n = w.integer(0, "frame count", 0, 60LL * 60 * 60);
  Json a = okAnswer();
  // The answer carries the count the session hands back, not the count asked for.
  a["frames"] = s.frames(n);
  a["time"] = rounded(s.engine.time().time());
  return a;
}

Json scene(Session& s, const Words& w) {
  w.expectCount(1, 1);
  const std::string& name = w.text(0, "scene name");
  if (!s.engine.scenes().hasScene(name)) throw CommandError("unknown scene '" + name + "'");
  s.engine.scenes().loadScene(name);
  // Calling loadScene is not taken as the end of it: the load is finished here and the active
  // scene's name compared, so an ok answer means the scene asked for is in place.
  if (!s.finishSceneLoad() || s.engine.scenes().active().name() != name)
    throw CommandError("scene '" + name + "' did not load");
  Json a = okAnswer();
  a["scene"] = name;
  return a;
}

Json touch(Session& s, const Words& w) {
  w.expectCount(3, 3);
  const std::string& phaseName = w.text(0, "phase");
  engine::TouchPhase phase;
  if (phaseName == "began") {
    phase = engine::TouchPhase::Began;
  } else if (phaseName == "moved") {
    phase = engine::TouchPhase::Moved;
  } else if (phaseName == "ended") {
    phase = engine::TouchPhase::Ended;
  } else {
    throw CommandError("unknown touch phase '" + phaseName + "' (began, moved or ended)");
  }
  // Phase and both coordinates are read before anything is injected, so the session's finger
  // record changes only along with the input.
  const float x = w.number(1, "x");
  const float y = w.number(2, "y");
  s.input().injectTouch(phase, x, y);
  // The session's record of the finger is kept in step with the injected touch. After "ended" the
  // finger counts as up, while fingerAt keeps the place where it was lifted.
  s.fingerDown = phase != engine::TouchPhase::Ended;
  s.fingerAt = {x, y};
  return okAnswer();
}

Json key(Session& s, const Words& w) {
  w.expectCount(1, 1);
  const std::string& name = w.text(0, "key name");
  const std::optional<SDL_Keycode> code = engine::Input::keyFromName(name);
  if (!code) throw CommandError("unknown key '" + name + "'");
  s.input().tapKey(*code);
  return okAnswer();
}

// The console's own pad: an id no real pad gets, so a plugged-in one is never confused with it.
constexpr SDL_JoystickID kConsolePad = -1;

Json pad(Session& s, const Words& w) {
  // This first count only sets the outer bounds; each branch then checks its own: "stick" needs a
  // second word, the push, and a button takes none.
  w.expectCount(1, 2);
  const std::string& name = w.text(0, "pad button");
  SDL_Event e{};
  if (name == "stick") {
    w.expectCount(2, 2);
    const float push = w.number(1, "stick push");
    // The limit keeps the scaled push within what a Sint16 holds.
    if (push < -1 || push > 1) throw CommandError("stick push must lie between -1 and 1");
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = kConsolePad;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // The cast drops the fraction: a push of 0.5 is 16383.5 and goes out as 16383, while 1 and -1
    // give 32767 and -32767.
    e.caxis.value = Sint16(push * 32767);
    // Pad events carry no screen position, so a default mapping is enough. One event is sent and
    // nothing brings the stick back to the centre; that takes another command with a push of 0.
    s.input().handleEvent(e, engine::ScreenMapping{});
    return okAnswer();
  }
  w.expectCount(1, 1);
  static const std::pair<const char*, SDL_GameControllerButton> buttons[] = {
      {"a", SDL_CONTROLLER_BUTTON_A},
      {"b", SDL_CONTROLLER_BUTTON_B},
      {"x", SDL_CONTROLLER_BUTTON_X},
      {"y", SDL_CONTROLLER_BUTTON_Y},
      {"back", SDL_CONTROLLER_BUTTON_BACK},
      {"start", SDL_CONTROLLER_BUTTON_START},
      {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
      {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
      {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
      {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
      {"lb", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
      {"rb", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}};
  for (const auto& [buttonName, button] : buttons) {
    if (name != buttonName) continue;
    e.cbutton.which = kConsolePad;
    e.cbutton.button = Uint8(button);
    // Press and release go in together with no frame between them, so this command cannot hold a
    // button down across frames.
    for (Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
      e.type = type;
      s.input().handleEvent(e, engine::ScreenMapping{});
    }
    return okAnswer();
  }
  throw CommandError("unknown pad button '" + name +
                     "' (a, b, x, y, back, start, left, right, up, down, lb, rb or stick X)");
}

Json click(Session& s, const Words& w) {
  w.expectCount(1, 1);
  const std::string& path = w.text(0, "object path");
  // The button is found by its object's path and pressed directly, without a touch passing through
  // the input, so its place on the screen is not looked at here.
  engine::GameObject* object = s.engine.scenes().find(path);
  if (object == nullptr) throw CommandError("unknown path '" + path + "' (no active object there)");
  engine::Button* button = object->getBehaviour<engine::Button>();
  if (button == nullptr) throw CommandError("'" + path + "' is not a button");
  // The button itself says whether it took the press; a refusal becomes an error, so a script does
  // not mistake it for a press that worked.
  if (!button->click()) throw CommandError("button '" + path + "' cannot be pressed now");
  return okAnswer();
}

// Ints read as ints; a key that holds no int reads the same under two different defaults only
// if it holds a string (or nothing).
Json get(Session& s, const Words& w) {
  w.expectCount(1, 1);
  const std::string& name = w.text(0, "setting key");
  engine::SettingsStore& store = engine::StoreSystem::of(s.engine).settings();
  Json a = okAnswer();
  a["key"] = name;
  // A missing key is still an ok answer, with a null value, which sets it apart from a key that
  // holds an empty string.
  if (!store.hasKey(name)) {
    a["value"] = nullptr;
    return a;
  }
  const int low = store.getInt(name, INT_MIN);
  // A stored 7 passes the first test. A stored INT_MIN fails it, but the second read gives INT_MIN
  // again instead of the INT_MAX default, so it still counts as an int. A string gives back both
  // defaults and falls through to getString.
  if (low != INT_MIN || store.getInt(name, INT_MAX) != INT_MAX) {
    a["value"] = low;
  } else {
    a["value"] = store.getString(name);
  }
  return a;
}

Json screenshot(Session& s, const Words& w) {
  // The path is taken as the rest of the line and no word count is checked, so a file name may
  // contain spaces.
  const std::filesystem::path file = w.rest(0, "file path");
  engine::RenderSystem* render = s.engine.findSystem<engine::RenderSystem>();
  if (render == nullptr) throw CommandError("the game has no screen to take a picture of");
  std::string error;
  if (!render->screenshot(file, error)) throw CommandError("screenshot '" + file.string() + "' failed: " + error);
  Json a = okAnswer();
  a["path"] = file.string();
  return a;
}

Json quit(Session& s, const Words& w) {
  w.expectCount(0, 0);
  // This flag belongs to the session and does not ask the engine to quit; Console::quitRequested
  // looks at both.
  s.quit = true;
  return okAnswer();
}

}  // namespace

// A command can be reached from the console only once it is entered here, under the word that is
// typed. Assigning by key means that a name entered twice keeps the later function without
// complaint.
void addEngineCommands(CommandTable& table) {
  table["seed"] = seed;
  table["frames"] = frames;
  table["scene"] = scene;
  table["touch"] = touch;
  table["key"] = key;
  table["pad"] = pad;
  table["click"] = click;
  table["get"] = get;
  table["screenshot"] = screenshot;
  table["quit"] = quit;
}

}  // namespace automation
