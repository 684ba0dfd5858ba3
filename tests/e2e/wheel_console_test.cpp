// The rotating board and the catch pots through the console, on the real play scene.
#include <cmath>
#include <string>

#include "engine/store/store_system.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "scenes/register_scenes.h"
#include "tests/e2e/console_fixture.h"

namespace automation {
namespace {

const std::string kData = GLIMMERPOP_TEST_DATA "/e2e/";

struct WheelConsole : testing::ConsoleFixture {
  WheelConsole() {
    core::resetCommondata();
    core::resetG();
    scenes::registerScenes(engine);
    engine::SettingsStore& store = engine::StoreSystem::of(engine).settings();
    for (int i = 1; i <= 20; ++i) store.setInt("guide_Panel_" + std::to_string(i) + "_edit", 1);
    ok("seed 3");
    ok("levelfile 60 " + kData + "wheel_board.txt " + kData + "wheel_shots.txt");
    ok("play 60");
    ok("settle");
  }
  ~WheelConsole() override {
    core::resetCommondata();
    core::resetG();
  }
};

TEST_F(WheelConsole, EveryShotParksAndTurnsTheWheel) {
  Json s = ok("state");
  EXPECT_EQ(s["type"], 4);
  EXPECT_EQ(s["wheel"]["angle"], 0.0);
  int shots = s["shots"];
  // Shots leave the cannon below the wheel's lost-shot line; each of them must still park.
  for (double angle : {60.0, 120.0, 80.0}) {
    const Json before = ok("state");
    ok("shoot " + std::to_string(angle));
    const Json after = ok("state");
    EXPECT_EQ(after["shots"], --shots);
    EXPECT_NE(after["board"], before["board"]) << "the shot at " << angle << " vanished";
    EXPECT_NE(after["wheel"]["target"], before["wheel"]["target"]) << angle;
  }
  // The wheel eases to its target and stops there.
  ok("frames 600");
  s = ok("state");
  EXPECT_EQ(s["wheel"]["angle"], s["wheel"]["target"]);
  EXPECT_NE(s["wheel"]["angle"], 0.0);
}

TEST_F(WheelConsole, StateListsThePotsLeftToRight) {
  const Json pots = ok("state")["pots"];
  ASSERT_EQ(pots.size(), 9u);
  EXPECT_EQ(pots[0]["name"], "Pot1");
  EXPECT_EQ(pots[1]["name"], "Pen1");
  EXPECT_EQ(pots[8]["name"], "Pot5");
  for (const Json& pot : pots) EXPECT_EQ(pot["bubbles"], 0);
  EXPECT_GT(pots[4]["score"], pots[0]["score"]);  // the middle pot pays most
}

}  // namespace
}  // namespace automation
