// A level played with the console's gamepad: the stick turns the aim, A fires, X swaps and
// Start pauses; keys do the same through their bindings.
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/key_map.h"
#include "engine/render/render_system.h"
#include "engine/store/store_system.h"
#include "engine/ui/label.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/outcome/controls_help.h"
#include "scenes/register_scenes.h"
#include "tests/e2e/console_fixture.h"

namespace automation {
namespace {

// Plays levels with the console's gamepad and checks aiming, firing, swapping and pausing against
// the state it reports. Tests load a level, let it settle until aiming is open, send pad or key
// input, run some frames and read the state again. The swap and pause tests also read the help
// text in the pause panel, which follows the device and the bindings in use. The last test covers
// the messages for bad pad commands.
const std::string kData = GLIMMERPOP_TEST_DATA "/e2e/";

struct PadConsole : testing::GameConsoleFixture {
  // Returns before the level is ready; the caller settles it and checks for "aiming" before
  // sending input.
  void playOpenColumn() {
    ok("levelfile 50 " + kData + "open_column_board.txt " + kData + "open_column_shots.txt");
    ok("play 50");
  }
  std::string controlsText() {
    const engine::GameObject* o = engine.scenes().find("Canvas/Panelset/ControlsText");
    return o != nullptr ? o->getBehaviour<engine::Label>()->text : "<no controls label>";
  }
};

TEST_F(PadConsole, StickTurnsTheCannonAndAFires) {
  playOpenColumn();
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  const int shots = ok("state")["shots"];
  ok("pad stick -0.8");
  ok("frames 20");
  const double left = ok("state")["angle"];
  EXPECT_GT(left, 95.0) << "tilting left turns the aim towards the left wall";
  ok("pad stick 0.8");
  // Angles grow to the left. The stick has twice the earlier time, so the aim swings back well
  // past its starting side.
  ok("frames 40");
  const double right = ok("state")["angle"];
  EXPECT_LT(right, left - 20);
  ok("pad stick 0");
  ok("frames 5");
  // Compared exactly: with the stick centred, not even a small drift is allowed.
  EXPECT_EQ(ok("state")["angle"], right) << "a centred stick holds the aim";

  ok("pad a");
  const Json settled = ok("settle");
  EXPECT_EQ(settled["settled"], "aiming") << settled.dump();
  EXPECT_EQ(ok("state")["shots"], shots - 1);
}

// From level 2, where the swap button shows; the pause panel names the pad's buttons.
TEST_F(PadConsole, XSwapsAndStartPausesAsTheirButtonsWould) {
  ok("seed 2");
  ok("play 2");
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  ok("frames 120");
  const Json before = ok("state");
  // Two equal bubbles would look the same after a swap, so the fixed seed has to give a different
  // pair.
  ASSERT_NE(before["shooter"], before["next"]) << "pick a seed where they differ";
  ok("pad x");
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  const Json after = ok("state");
  EXPECT_EQ(after["shooter"], before["next"]);
  EXPECT_EQ(after["next"], before["shooter"]);

  ok("pad start");
  ok("frames 1");
  EXPECT_TRUE(shown("Canvas/Panelset"));
  EXPECT_EQ(ok("state")["paused"], true);
  ok("frames 1");
  // The last input came from the pad, so the text must be the one for a gamepad.
  EXPECT_EQ(controlsText(), outcome::ControlsHelp::textFor(engine::InputDevice::gamepad, engine::KeyMap()));
  ok("pad start");
  ok("frames 1");
  EXPECT_FALSE(shown("Canvas/Panelset"));
}

TEST_F(PadConsole, SwapKeyWaitsForTheSwapButtonAndFollowsItsBinding) {
  engine::KeyMap keys;
  std::string error;
  ASSERT_TRUE(keys.bind(engine::InputAction::swap, SDLK_s, error));
  // Replaces the live key map before the level starts, so S stands for swap throughout the test.
  render->input().setKeyMap(keys);
  ok("seed 2");
  ok("play 1");  // no swap button on level 1: the key does nothing either
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  ok("frames 120");
  const Json before = ok("state");
  ok("key s");
  ok("frames 30");
  EXPECT_EQ(ok("state")["shooter"], before["shooter"]);

  ok("key p");
  ok("frames 2");
  ASSERT_TRUE(shown("Canvas/Panelset"));
  const std::string text = controlsText();
  // The help has to name the bound key S even on a level where the swap does nothing.
  EXPECT_NE(text.find("S: swap"), std::string::npos) << text;
}

TEST_F(PadConsole, UnknownPadInputIsNamed) {
  // The message names the refused word and lists the accepted ones.
  EXPECT_EQ(errorOf("pad z"),
            "unknown pad button 'z' (a, b, x, y, back, start, left, right, up, down, lb, rb or stick X)");
  EXPECT_EQ(errorOf("pad stick 2"), "stick push must lie between -1 and 1");
}

}  // namespace
}  // namespace automation
