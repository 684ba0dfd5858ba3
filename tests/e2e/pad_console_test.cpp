// A level played with the console's gamepad: the stick turns the aim, A fires.
#include <string>

#include "engine/store/store_system.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "scenes/register_scenes.h"
#include "tests/e2e/console_fixture.h"

namespace automation {
namespace {

const std::string kData = GLIMMERPOP_TEST_DATA "/e2e/";

struct PadConsole : testing::ConsoleFixture {
  PadConsole() {
    core::resetCommondata();
    core::resetG();
    scenes::registerScenes(engine);
    engine::SettingsStore& store = engine::StoreSystem::of(engine).settings();
    for (int i = 1; i <= 20; ++i) store.setInt("guide_Panel_" + std::to_string(i) + "_edit", 1);
    ok("levelfile 50 " + kData + "open_column_board.txt " + kData + "open_column_shots.txt");
    ok("play 50");
  }
};

TEST_F(PadConsole, StickTurnsTheCannonAndAFires) {
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  const int shots = ok("state")["shots"];
  ok("pad stick -0.8");
  ok("frames 20");
  const double left = ok("state")["angle"];
  EXPECT_GT(left, 95.0) << "tilting left turns the aim towards the left wall";
  ok("pad stick 0.8");
  ok("frames 40");
  const double right = ok("state")["angle"];
  EXPECT_LT(right, left - 20);
  ok("pad stick 0");
  ok("frames 5");
  EXPECT_EQ(ok("state")["angle"], right) << "a centred stick holds the aim";

  ok("pad a");
  const Json settled = ok("settle");
  EXPECT_EQ(settled["settled"], "aiming") << settled.dump();
  EXPECT_EQ(ok("state")["shots"], shots - 1);
}

TEST_F(PadConsole, UnknownPadInputIsNamed) {
  EXPECT_EQ(errorOf("pad z"), "unknown pad button 'z' (a, b, x, y, back, start, left, right or stick X)");
  EXPECT_EQ(errorOf("pad stick 2"), "stick push must lie between -1 and 1");
}

}  // namespace
}  // namespace automation
