// The rotating board and the catch pots through the console, on the real play scene.
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/store/store_system.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "scenes/register_scenes.h"
#include "tests/e2e/console_fixture.h"

namespace automation {
namespace {

const std::string kData = GLIMMERPOP_TEST_DATA "/e2e/";

struct WheelConsole : testing::GameConsoleFixture {
  explicit WheelConsole(const std::string& board = "wheel") {
    ok("seed 3");
    ok("levelfile 60 " + kData + board + "_board.txt " + kData + board + "_shots.txt");
    ok("play 60");
    ok("settle");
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

// A wheel with a bubble ball under the core, beside the two bubbles that hold it on.
struct WheelBallConsole : WheelConsole {
  WheelBallConsole() : WheelConsole("wheel_ball") {}
};

TEST_F(WheelBallConsole, BubblesTheBallGrowsTurnWithTheWheel) {
  ok("give 1");
  const Json ball = ok("cell 5 4");
  const Json slot = ok("state")["slot"];
  const double angle =
      std::atan2(ball["y"].get<double>() - slot["y"].get<double>(), ball["x"].get<double>() - slot["x"].get<double>()) *
      180 / 3.14159265358979;
  ok("shoot " + std::to_string(angle));
  ok("frames 120");

  engine::GameObject* controller = engine.scenes().active().find("Controller");
  const board::BubbleGrid& grid = *controller->getBehaviour<board::BubbleGrid>();
  const engine::GameObject* wheelBubbles = engine.scenes().active().find("-Meshes/-Ball");
  ASSERT_NE(wheelBubbles, nullptr);
  ASSERT_GT(grid.Count(), 5) << "the ball grew nothing";
  for (int row = 0; row < 11; ++row) {
    for (int col = 0; col < 11; ++col) {
      const board::Bubble* b = grid.Get(row, col);
      if (b == nullptr || b->type() == board::BubbleType::Color53) continue;
      EXPECT_EQ(b->transform().parent(), &wheelBubbles->transform()) << row << "," << col;
      const Json marker = ok("cell " + std::to_string(row) + " " + std::to_string(col));
      EXPECT_NEAR(b->transform().position().x, marker["x"].get<double>(), 0.5) << row << "," << col;
      EXPECT_NEAR(b->transform().position().y, marker["y"].get<double>(), 0.5) << row << "," << col;
    }
  }
}

}  // namespace
}  // namespace automation
