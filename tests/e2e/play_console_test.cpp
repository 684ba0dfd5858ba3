// Whole level attempts through the console, on the real play scene.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/render_system.h"
#include "engine/store/store_system.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/levels/levels.h"
#include "game/play/bubble_manager.h"
#include "scenes/register_scenes.h"
#include "tests/e2e/console_fixture.h"

namespace automation {
namespace {

const std::string kData = GLIMMERPOP_TEST_DATA "/e2e/";

// The play scene with every guide already seen, so a level goes from its goal panel to play.
struct PlayConsole : testing::GameConsoleFixture {
  // Level 50 from the open-column fixture: column 5 is free all the way to the top.
  void playOpenColumn() {
    ok("levelfile 50 " + kData + "open_column_board.txt " + kData + "open_column_shots.txt");
    EXPECT_EQ(ok("play 50"), Json::parse(R"({"ok":true,"scene":"MainPlayScene","level":50})"));
  }
  play::BubbleManager& manager() {
    engine::GameObject* controller = engine.scenes().active().find("Controller");
    return *controller->getBehaviour<play::BubbleManager>();
  }
};

bool hasCell(const Json& board, int row, int col, int kind) {
  for (const Json& cell : board)
    if (cell == Json::array({row, col, kind})) return true;
  return false;
}

TEST_F(PlayConsole, PlayServesTheLevelAndStateReportsIt) {
  EXPECT_EQ(ok("state")["scene"], engine.scenes().active().name());
  EXPECT_FALSE(ok("state").contains("board")) << "no attempt yet";

  playOpenColumn();
  Json s = ok("state");
  EXPECT_EQ(s["scene"], "MainPlayScene");
  EXPECT_EQ(s["level"], 50);
  EXPECT_EQ(s["type"], 2);
  EXPECT_EQ(s["shots"], 20);
  EXPECT_EQ(s["board"].size(), 36u);
  EXPECT_TRUE(hasCell(s["board"], 0, 0, 1));
  EXPECT_TRUE(hasCell(s["board"], 3, 9, 2));
  EXPECT_EQ(s["outcome"], "playing");
  EXPECT_EQ(s["field"]["left"], -396.0);
  EXPECT_EQ(s["field"]["right"], 396.0);
  // The documented keys come in the documented order.
  std::string keys;
  for (const auto& [key, value] : s.items()) keys += key + " ";
  EXPECT_EQ(keys.rfind("ok scene level type shots score max_score combo goal shooter next board outcome paused "
                       "stars coins lives field slot ",
                       0),
            0u)
      << keys;

  const Json settled = ok("settle");
  EXPECT_EQ(settled["settled"], "aiming") << settled.dump();
  EXPECT_NE(ok("state")["shooter"], 0);
}

TEST_F(PlayConsole, ShotIntoAnOpenColumnParksInRowZeroUnderItsCentre) {
  playOpenColumn();
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  EXPECT_EQ(ok("give 6")["shooter"], 6);  // a colour the board lacks: nothing bursts
  const int shots = ok("state")["shots"];

  const Json shot = ok("shoot 90");
  EXPECT_EQ(shot["angle"], 90.0);
  EXPECT_EQ(shot["settled"], "aiming") << shot.dump();

  const Json s = ok("state");
  EXPECT_TRUE(hasCell(s["board"], 0, 5, 6)) << s["board"].dump();
  EXPECT_EQ(s["shots"], shots - 1);
  const Json cell = ok("cell 0 5");
  EXPECT_EQ(cell["kind"], 6);
  const board::Bubble* parked = manager().state()._grid->Get(0, 5);
  ASSERT_NE(parked, nullptr);
  EXPECT_NEAR(cell["x"].get<double>(), parked->transform().position().x, 0.01);
  EXPECT_NEAR(cell["y"].get<double>(), parked->transform().position().y, 0.01);
  EXPECT_NEAR(cell["x"].get<double>(), 0.0, 0.01);
}

TEST_F(PlayConsole, AimIsClampedByTheGameAndReleaseFires) {
  playOpenColumn();
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  const int shots = ok("state")["shots"];
  ok("aim 10");
  ok("frames 1");
  EXPECT_EQ(ok("state")["angle"], 15.0);
  ok("aim 170");
  ok("frames 1");
  EXPECT_EQ(ok("state")["angle"], 165.0);
  ok("release");
  // Settling right after the release lets it take effect first: the shot flies, then the next loads.
  const Json settled = ok("settle");
  EXPECT_EQ(settled["settled"], "aiming");
  EXPECT_GT(settled["frames"], 1);
  EXPECT_EQ(ok("state")["shots"], shots - 1);
}

// On a time level the clock covers the flattest aims on the left, and a press on it is the
// clock's: the console presses past it, where the ray is free.
TEST_F(PlayConsole, FlatAimsPressPastTheClock) {
  ok("levelfile 50 " + kData + "open_column_board.txt " + kData + "pair_top_three_seconds.txt");
  ok("play 50");
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  const Json at = ok("aim 164.5");
  EXPECT_EQ(engine.findSystem<engine::RenderSystem>()->ui().hitTest({at["x"], at["y"]}, engine.scenes()), nullptr);
  ok("frames 1");
  ok("release");
  // The shot flies before the next bubble is ready.
  EXPECT_GT(ok("settle")["frames"], 1);
  EXPECT_EQ(ok("shoot 164.5")["angle"], 164.5);
}

TEST_F(PlayConsole, PlayCommandsRefuseWhatTheyCannotDo) {
  EXPECT_EQ(errorOf("aim 45"), "no level is being played (scene '" + engine.scenes().active().name() + "')");
  EXPECT_EQ(errorOf("play 0"), "level number '0' is out of range 1 to 200");
  EXPECT_EQ(errorOf("play 201"), "level number '201' is out of range 1 to 200");
  EXPECT_EQ(errorOf("levelfile 50 " + kData + "missing.txt " + kData + "open_column_shots.txt"),
            "level file '" + kData + "missing.txt' does not exist or is not a file");
  const std::string bad = errorOf("levelfile 50 " + kData + "bad_board.txt " + kData + "open_column_shots.txt");
  EXPECT_EQ(bad.rfind("board file '" + kData + "bad_board.txt': leveldata50 line 1", 0), 0u) << bad;

  playOpenColumn();
  EXPECT_EQ(errorOf("shoot 90"),
            "aiming is not open now (the board moves, a shot flies or the level is decided); settle first");
  EXPECT_EQ(errorOf("release"), "no finger is down to lift (aim first)");
  EXPECT_EQ(errorOf("aim 0"), "aim angle must lie between 0 and 180 degrees");
  EXPECT_EQ(errorOf("give 7"), "kind 7 is not a bubble kind");
  EXPECT_EQ(errorOf("cell 1 10"), "cell (1, 10) is not on the board: rows 0 to 250, columns 0 to 9");
  EXPECT_EQ(errorOf("settle -1"), "seconds must be 0 to 3600");
  EXPECT_EQ(ok("settle 0")["settled"], "timeout");
}

// Files that reach the level start without the console's check (a damaged install, a
// hand-edited level): the level is refused with the reason, and the life stays.
TEST_F(PlayConsole, RefusedLevelFileTakesNoLife) {
  const std::string board = "1 1 1 1 1 1 1 1 1 1 1\n";
  const std::string shots = "30\ntype 2\nquantity 11\n";
  struct Case {
    std::optional<std::string> board, shots;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {std::nullopt, shots, "leveldata7: the file is missing"},
      {"", shots, "leveldata7 line 1: the board is empty"},
      {board, "", "leveldatashoot7 line 1: the file ends before the shot count"},
      {board, "30\ntype 99\nquantity 11\n", "leveldatashoot7 line 2: goal type 99 is not one of 1 to 5"},
      {board, "0\ntype 2\nquantity 11\n", "leveldatashoot7 line 1: shot count 0 must be 1 or more"},
      {board, "30\ntype 2\nquantity 0\n", "leveldatashoot7 line 3: goal quantity 0 must be 1 or more"},
      {board, "30\ntype 2\nquantity 11\ntype 3\n", "leveldatashoot7 line 4: duplicate key \"type\""},
  };
  levels::Levels* loader = levels::Levels::Instance();
  ASSERT_NE(loader, nullptr);
  for (const Case& c : cases) {
    loader->setTextSource([&](std::string_view name) -> std::optional<std::string> {
      return name == "leveldata7" ? c.board : name == "leveldatashoot7" ? c.shots : std::nullopt;
    });
    const std::string error = errorOf("play 7");
    EXPECT_EQ(error, "level 7 was refused: " + c.reason);
    EXPECT_EQ(ok("state")["lives"], 5) << c.reason;
  }
  loader->setTextSource([&](std::string_view name) -> std::optional<std::string> {
    return name == "leveldata7" ? std::optional(board) : std::optional(shots);
  });
  ok("play 7");
  EXPECT_EQ(ok("state")["lives"], 4);
}

}  // namespace
}  // namespace automation
