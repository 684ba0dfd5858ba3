// The title, the map and the key panel driven by keys or by a pad alone, through the console.
#include <ostream>
#include <string>

#include "engine/input/input.h"
#include "engine/store/store_system.h"
#include "engine/ui/label.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/progress/saved_key_map.h"
#include "scenes/register_scenes.h"
#include "tests/e2e/console_fixture.h"

namespace automation {
namespace {

// Plays the title, the map, the settings and the key panel through console commands, with no click
// on a button. Tests written with TEST_P run once per row of kHands, so the same steps must work
// from the keyboard and from the pad. A step goes through press, which sends one command and lets
// two frames run; the test then reads the focus path and the list of open panels from the state.
// Rebinding is also checked in the live key map and in the store. The fixtures derived later are
// for tests that name their keys directly and take no parameter.
struct Hands {
  const char* name;
  const char* up;
  const char* down;
  const char* choose;
  const char* back;
  const char* settings;
  // Googletest finds this by argument lookup and prints the name for a failed parameter instead of
  // the raw bytes of the struct.
  friend void PrintTo(const Hands& hands, std::ostream* out) { *out << hands.name; }
};
// The strings follow the field order of Hands: name, up, down, choose, back, settings. The name
// also ends the test's name, so it has to be unique and made of letters, digits or underscores.
const Hands kHands[] = {{"keys", "key up", "key down", "key enter", "key escape", "key p"},
                        {"pad", "pad up", "pad down", "pad a", "pad b", "pad start"}};

struct MenuKeysConsole : testing::GameConsoleFixture, ::testing::WithParamInterface<Hands> {
  MenuKeysConsole() : GameConsoleFixture(Guides::unseen) {}

  Json state() { return ok("state"); }
  // Asks the console again on each call, so the answer belongs to the moment of the call. It is
  // null while no ring is shown.
  Json focus() { return state()["focus"]; }
  void press(const char* command) {
    ok(command);
    ok("frames 2");
  }
  // Presses `move` until the focus is on `path`; false if it never gets there.
  bool moveTo(const char* move, const std::string& path) {
    // The focus is tested before a press, so a ring already on `path` is not moved. After at most
    // eight presses the line below decides, which also counts an arrival on the eighth.
    for (int i = 0; i < 8 && focus() != path; ++i) press(move);
    return focus() == path;
  }
  // The saved bindings as the JSON text in the store, which may be compared whole to show that
  // nothing was written.
  std::string bindings() { return store().getString(progress::kKeyBindings); }
  std::string status() {
    return engine.scenes().find("CanvasMenu/plankeys/Status")->getBehaviour<engine::Label>()->text;
  }
};

TEST_P(MenuKeysConsole, TheTitleLeadsToALevelWithoutAMouse) {
  const Hands& hands = GetParam();
  ok("scene MainStartScene");
  EXPECT_EQ(focus(), nullptr) << "no ring before a key or pad is used";
  // With no focus yet, the first press places the ring on the start button instead of moving past
  // it.
  press(hands.down);
  EXPECT_EQ(focus(), "CanvasTitle/title_bg/StartButton");
  press(hands.choose);
  ok("frames 30");
  ASSERT_EQ(state()["scene"], "MainMenuScene");
  EXPECT_EQ(focus(), "CanvasMap/map/page_0/buttons/1/Button") << "the map starts on the level shown";

  press(hands.up);
  EXPECT_NE(focus(), "CanvasMap/map/page_0/buttons/1/Button");
  press(hands.down);
  EXPECT_EQ(focus(), "CanvasMap/map/page_0/buttons/1/Button");
  press(hands.choose);
  ok("frames 30");
  Json map = state();
  EXPECT_EQ(map["panels"], Json::array({"planbg", "planplay"}));
  EXPECT_EQ(map["focus"], "CanvasMenu/planplay/PlayButton");
  press(hands.choose);
  ok("frames 120");
  EXPECT_EQ(state()["scene"], "MainPlayScene");
}

TEST_P(MenuKeysConsole, BackClosesTheTopPanelAndThePointerHidesTheRing) {
  const Hands& hands = GetParam();
  ok("scene MainMenuScene");
  press(hands.settings);
  EXPECT_EQ(state()["panels"], Json::array({"planbg", "planset"}));
  press(hands.down);
  ASSERT_TRUE(moveTo(hands.down, "CanvasMenu/planset/ButtonKeys"));
  press(hands.choose);
  EXPECT_EQ(state()["panels"], Json::array({"planbg", "plankeys"}));
  EXPECT_EQ(focus(), "CanvasMenu/plankeys/Key_aim_left");
  press(hands.back);
  EXPECT_EQ(state()["panels"], Json::array({"planbg", "planset"}));
  EXPECT_EQ(focus(), "CanvasMenu/planset/ButtonKeys") << "the panel below keeps its focus";
  press(hands.back);
  Json map = state();
  EXPECT_EQ(map["scene"], "MainMenuScene") << "back closed the panel and did not leave the map";
  EXPECT_EQ(map["panels"], Json::array());
  // A touch on the bare map, with no button as its target, is enough to take the ring away.
  ok("touch began 240 400");
  ok("touch ended 240 400");
  ok("frames 2");
  EXPECT_EQ(focus(), nullptr);
}

TEST_P(MenuKeysConsole, TheKeyPanelRebindsSavesAndRefuses) {
  const Hands& hands = GetParam();
  ok("scene MainMenuScene");
  press(hands.settings);
  press(hands.down);
  ASSERT_TRUE(moveTo(hands.down, "CanvasMenu/planset/ButtonKeys"));
  press(hands.choose);
  ASSERT_TRUE(moveTo(hands.down, "CanvasMenu/plankeys/Key_fire"));

  // Choosing the row starts a wait in which the next key becomes the binding. The pad's run also
  // sends a keyboard key here, since a binding holds key codes.
  press(hands.choose);
  press("key f");
  // The new key must reach both the map the game is reading now and the stored text that outlives
  // the run.
  EXPECT_EQ(render->input().keyMap().keys(engine::InputAction::fire), std::vector<SDL_Keycode>{SDLK_f});
  EXPECT_NE(bindings().find("\"fire\":[\"F\"]"), std::string::npos) << bindings();
  EXPECT_EQ(status(), "Fire is now F.");
  EXPECT_EQ(focus(), "CanvasMenu/plankeys/Key_fire") << "the chosen key moved nothing";

  // A refused key is named and changes nothing; Escape while waiting keeps the key.
  const std::string saved = bindings();
  press(hands.choose);
  press("key F11");
  EXPECT_EQ(status(), "The key 'F11' cannot be bound.");
  // The row is chosen once more so that a wait is open when Escape arrives; without one, Escape
  // would close the panel.
  press(hands.choose);
  press("key escape");
  EXPECT_EQ(status(), "Fire keeps its key.");
  EXPECT_EQ(state()["panels"], Json::array({"planbg", "plankeys"})) << "Escape while waiting closes nothing";
  EXPECT_EQ(bindings(), saved);

  ASSERT_TRUE(moveTo(hands.down, "CanvasMenu/plankeys/ButtonDefaults"));
  press(hands.choose);
  // Defaults are stored as the full JSON of a fresh KeyMap; the entry is not emptied.
  EXPECT_EQ(render->input().keyMap(), engine::KeyMap{});
  EXPECT_EQ(bindings(), engine::KeyMap{}.toJson());
}

struct MapKeysConsole : MenuKeysConsole {
  // The level of the focused stone; 0 for anything else.
  int focusedLevel() {
    const Json f = focus();
    if (!f.is_string()) return 0;
    const std::string path = f.get<std::string>();
    // For "CanvasMap/map/page_0/buttons/12/Button", end is 31 and start is 28, so the piece
    // between them is "12". The search is case sensitive and so passes over "/buttons"; end has to
    // be declared first because start is sought from it.
    const auto end = path.rfind("/Button"), start = path.rfind('/', end - 1);
    return path.compare(0, 9, "CanvasMap") == 0 ? std::stoi(path.substr(start + 1, end - start - 1)) : 0;
  }
};

TEST_F(MapKeysConsole, TheMapFollowsTheFocusFromLevelToLevel) {
  ok("scene MainMenuScene");
  // This press puts the ring on level 1, which is why the loop begins by expecting 2.
  press("key up");
  for (int level = 2; level <= 14; ++level) {
    press("key up");
    ASSERT_EQ(focusedLevel(), level);
    // A pair: the lowest and the highest level in view. Going up to 14 also crosses from the first
    // page of ten stones to the second.
    const Json inView = state()["map"]["in_view"];
    EXPECT_LE(inView[0].get<int>(), level);
    EXPECT_GE(inView[1].get<int>(), level) << "the focused level is on screen";
  }
  const float before = state()["map"]["y"].get<float>();
  press("key pagedown");
  const Json map = state()["map"];
  EXPECT_GT(map["y"].get<float>(), before) << "a page back down the map";
  EXPECT_LT(focusedLevel(), 14) << "the focus moved onto a level still in view";
  EXPECT_GE(focusedLevel(), map["in_view"][0].get<int>());
}

TEST_F(MapKeysConsole, PageKeysScrollAwayFromTheFirstFocus) {
  ok("scene MainMenuScene");
  press("key down");
  ASSERT_EQ(focusedLevel(), 1);
  const float foot = state()["map"]["y"].get<float>();
  press("key pageup");
  // Ten more frames give the map time to slide back to the old focus, if it were going to.
  ok("frames 10");
  const Json map = state()["map"];
  EXPECT_LT(map["y"].get<float>(), foot - 800) << "the map stayed a page up";
  EXPECT_NE(focus(), "CanvasMap/map/page_0/buttons/1/Button") << "the focus left the level out of view";
  // Together with the check above, this tells a ring that moved to another stone from one that
  // merely vanished.
  EXPECT_NE(focus(), nullptr);
}

struct KeyWaitConsole : MenuKeysConsole {};

TEST_F(KeyWaitConsole, ThePadsBackCancelsIt) {
  ok("scene MainMenuScene");
  press("key p");
  press("key down");
  ASSERT_TRUE(moveTo("key down", "CanvasMenu/planset/ButtonKeys"));
  press("key enter");
  // The first Enter opened the key panel with the focus on Key_aim_left; this one starts the wait
  // for that row, so the status below speaks of "Aim left".
  press("key enter");
  EXPECT_TRUE(render->input().capturingKey());
  // The wait was begun from the keyboard and is ended from the pad. The press is used up by the
  // cancel, so the key panel stays open.
  press("pad b");
  EXPECT_FALSE(render->input().capturingKey());
  EXPECT_EQ(status(), "Aim left keeps its key.");
  EXPECT_EQ(state()["panels"], Json::array({"planbg", "plankeys"}));
}

// The lambda ends the test names in "keys" or "pad" where googletest would put an index.
INSTANTIATE_TEST_SUITE_P(Hands, MenuKeysConsole, ::testing::ValuesIn(kHands),
                         [](const ::testing::TestParamInfo<Hands>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace automation
