/*
 * Checks the table that ties keys to input actions: rebinding, saving as JSON, loading saved text
 * that may be damaged, and its use by Input. A key belongs to at most one action and an action
 * keeps at least one key, so bind moves keys between actions where needed. bind reports a refusal
 * through its result and an error text, while fromJson returns a usable map together with a list
 * of complaints. Input follows a new map after setKeyMap.
 */
#include "engine/input/key_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"

namespace engine {
namespace {

std::vector<SDL_Keycode> keysOf(const KeyMap& map, InputAction action) { return map.keys(action); }

TEST(KeyMap, SavedTextReadsBackAsTheSameBindings) {
  KeyMap map;
  // The whole text is compared, so the order of the actions and of the keys within them is fixed
  // too.
  EXPECT_EQ(map.toJson(), R"({"aim_left":["Left"],"aim_right":["Right"],"fire":["Space","Return","Keypad Enter"],)"
                          R"("swap":["Tab"],"pause":["P"],"back":["Escape"]})");
  std::string error;
  ASSERT_TRUE(map.bind(InputAction::aimLeft, SDLK_a, error));
  ASSERT_TRUE(map.bind(InputAction::swap, SDLK_COMMA, error));  // a key whose name is a separator
  const KeyMap::Loaded loaded = KeyMap::fromJson(map.toJson());
  // gtest builds the message only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(loaded.errors.empty()) << loaded.errors.front();
  EXPECT_EQ(loaded.map, map);
}

TEST(KeyMap, BindingMovesTheKeyAndLeavesNoActionWithout) {
  struct Case {
    const char* what;
    InputAction action;
    SDL_Keycode key;
    InputAction other;
    std::vector<SDL_Keycode> otherKeys;
  };
  const Case cases[] = {
      {"fire keeps its other keys", InputAction::swap, SDLK_SPACE, InputAction::fire, {SDLK_RETURN, SDLK_KP_ENTER}},
      {"back, losing its only key, takes swap's", InputAction::swap, SDLK_ESCAPE, InputAction::back, {SDLK_TAB}},
      {"a free key takes nothing from anyone", InputAction::back, SDLK_q, InputAction::swap, {SDLK_TAB}},
  };
  for (const Case& c : cases) {
    KeyMap map;
    std::string error;
    ASSERT_TRUE(map.bind(c.action, c.key, error)) << c.what;
    // bind replaces the action's whole list. In the second case swap takes Escape and gives up
    // Tab, which back then receives because Escape was its only key.
    EXPECT_EQ(keysOf(map, c.action), std::vector<SDL_Keycode>{c.key}) << c.what;
    EXPECT_EQ(keysOf(map, c.other), c.otherKeys) << c.what;
    for (InputAction a : kInputActions) EXPECT_FALSE(map.keys(a).empty()) << c.what << ": " << actionName(a);
  }
}

TEST(KeyMap, RefusesKeysThatCannotBeBound) {
  KeyMap map;
  std::string error;
  EXPECT_FALSE(map.bind(InputAction::fire, SDLK_F11, error));
  EXPECT_EQ(error, "the key 'F11' cannot be bound");
  EXPECT_FALSE(map.bind(InputAction::fire, SDLK_UNKNOWN, error));
  EXPECT_EQ(error, "no key was given");
  // A refused bind leaves the map as it was, here equal to the defaults.
  EXPECT_EQ(map, KeyMap());
}

TEST(KeyMap, DamagedSavedBindingsKeepWhatIsUsableAndNameWhatIsNot) {
  struct Case {
    const char* text;
    std::vector<std::string> errors;
    // The keys expected after loading, whether read from the text or filled in from the defaults.
    std::vector<SDL_Keycode> fire, swap;
  };
  const std::vector<SDL_Keycode> defaultFire{SDLK_SPACE, SDLK_RETURN, SDLK_KP_ENTER};
  // A bad name drops that key alone: with Spcae gone, fire still has F. If nothing usable is left,
  // as with F11, the action falls back to its defaults.
  const Case cases[] = {
      {"{not json",
       {"the saved key bindings are not a JSON object; the default keys are used"},
       defaultFire,
       {SDLK_TAB}},
      {R"({"jump":["J"],"fire":["F"]})", {"saved key bindings: unknown action 'jump' left out"}, {SDLK_f}, {SDLK_TAB}},
      {R"({"fire":["Spcae","F"]})",
       {"saved key bindings: 'fire' has the unusable key \"Spcae\"; left out"},
       {SDLK_f},
       {SDLK_TAB}},
      {R"({"fire":["F11"]})",
       {"saved key bindings: 'fire' has the unusable key \"F11\"; left out"},
       defaultFire,
       {SDLK_TAB}},
      {R"({"fire":["F"],"swap":["F","G"]})",
       {"saved key bindings: 'F' is bound to both fire and swap; kept for fire"},
       {SDLK_f},
       {SDLK_g}},
      {R"({"swap":"Tab"})",
       {"saved key bindings: 'swap' is not a list of key names; its default keys are used"},
       defaultFire,
       {SDLK_TAB}},
      // Swap lost its key and its default is taken by fire: the whole map goes back to defaults.
      {R"({"fire":["Tab"],"swap":[]})",
       {"saved key bindings leave 'swap' without a free key; the default keys are used"},
       defaultFire,
       {SDLK_TAB}},
  };
  for (const Case& c : cases) {
    const KeyMap::Loaded loaded = KeyMap::fromJson(c.text);
    EXPECT_EQ(loaded.errors, c.errors) << c.text;
    EXPECT_EQ(keysOf(loaded.map, InputAction::fire), c.fire) << c.text;
    EXPECT_EQ(keysOf(loaded.map, InputAction::swap), c.swap) << c.text;
    // None of the texts mentions back, so it has to keep Escape.
    EXPECT_EQ(keysOf(loaded.map, InputAction::back), std::vector<SDL_Keycode>{SDLK_ESCAPE}) << c.text;
  }
}

TEST(KeyMap, InputFollowsTheRemappedKeys) {
  Input in;
  KeyMap map;
  std::string error;
  // Binding fire to F drops its three default keys, Space among them.
  ASSERT_TRUE(map.bind(InputAction::fire, SDLK_f, error));
  ASSERT_TRUE(map.bind(InputAction::back, SDLK_BACKSPACE, error));
  in.setKeyMap(map);

  in.tapKey(SDLK_SPACE);  // no longer fire: no aim touch starts
  in.newFrame(0.016f);
  EXPECT_EQ(in.touchCount(), 0);
  in.tapKey(SDLK_f);
  in.newFrame(0.016f);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_TRUE(in.actionDown(InputAction::fire));
  in.newFrame(0.016f);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);

  in.tapKey(SDLK_ESCAPE);
  in.newFrame(0.016f);
  EXPECT_FALSE(in.backKeyDown());
  in.tapKey(SDLK_BACKSPACE);
  in.newFrame(0.016f);
  EXPECT_TRUE(in.backKeyDown());
}

}  // namespace
}  // namespace engine
