// The bots' shot model on the turning wheel, against what the real game then does.
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "automation/state_report.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/play/bubble_manager.h"
#include "tests/e2e/console_fixture.h"
#include "tools/autoplay/board_preview.h"

namespace autoplay {
namespace {

const std::string kData = GLIMMERPOP_TEST_DATA "/e2e/";

using Cells = std::set<std::pair<int, int>>;

Cells occupied(const board::BubbleGrid& grid) {
  Cells out;
  for (int row = 0; row < grid.rows(); ++row)
    for (int col = 0; col < grid.cols(); ++col)
      if (grid.Get(row, col) != nullptr) out.insert({row, col});
  return out;
}

std::optional<board::Index> cellHolding(const board::BubbleGrid& grid, const board::Bubble* bubble) {
  for (int row = 0; row < grid.rows(); ++row)
    for (int col = 0; col < grid.cols(); ++col)
      if (bubble != nullptr && grid.Get(row, col) == bubble) return board::Index(row, col);
  return std::nullopt;
}

struct WheelShotModel : automation::testing::GameConsoleFixture {
  WheelShotModel() {
    ok("seed 3");
    ok("levelfile 60 " + kData + "wheel_board.txt " + kData + "wheel_shots.txt");
    ok("play 60");
    ok("settle");
  }
  play::BubbleManager& manager() { return *automation::findController(engine); }
};

// Every throw is foreseen on the board as it stands once the wheel has stopped (what it turns
// out of the field gone); waited for that long, the game parks the shot in the foreseen cell,
// bursts it where a burst was foreseen, and loses it where it was foreseen lost.
TEST_F(WheelShotModel, ForeseesEachShotOnTheWheelAtRest) {
  for (double angle : {60.0, 120.0, 80.0, 100.0, 45.0, 135.0, 90.0, 70.0, 110.0, 30.0, 150.0, 95.0}) {
    if (ok("state")["outcome"] != "playing") break;
    std::optional<board::Index> cell;
    ShotEffect effect;
    Cells atRest;
    int frames = 0;
    board::Bubble* thrown = manager().state()._shooter.get();
    ASSERT_NE(thrown, nullptr);
    {
      BoardPreview preview(manager());
      frames = preview.framesToRest();
      cell = preview.landing(static_cast<float>(angle));
      if (cell) effect = preview.effectOf(*cell, thrown->type());
      atRest = occupied(manager().bubbleGrid());
    }
    if (frames > 0) ok("frames " + std::to_string(frames));
    const automation::Json wheel = ok("state")["wheel"];
    EXPECT_EQ(wheel["angle"], wheel["target"]) << "still turning before the shot at " << angle;
    EXPECT_EQ(occupied(manager().bubbleGrid()), atRest) << "the wheel at rest before the shot at " << angle;

    const Cells before = occupied(manager().bubbleGrid());
    ok("shoot " + std::to_string(angle));
    const board::BubbleGrid& grid = manager().bubbleGrid();
    const std::optional<board::Index> parked = cellHolding(grid, thrown);
    const bool taken = effect.popped + effect.cleared > 0;
    if (!cell) {
      EXPECT_FALSE(parked) << angle;
      EXPECT_EQ(occupied(grid), before) << "a shot foreseen lost at " << angle << " changed the board";
    } else if (taken) {
      EXPECT_FALSE(parked) << "foreseen to burst at " << angle;
    } else {
      ASSERT_TRUE(parked) << "foreseen to park in " << cell->row << "," << cell->col << " at " << angle;
      EXPECT_EQ(*parked, *cell) << angle;
    }
  }
}

}  // namespace
}  // namespace autoplay
