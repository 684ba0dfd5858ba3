// A shot's resolution seen through the console: the burst, what falls with it, the score and
// the goal counter.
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

struct ResolutionConsole : testing::GameConsoleFixture {
  static bool has(const Json& board, int row, int col) {
    for (const Json& cell : board)
      if (cell[0] == row && cell[1] == col) return true;
    return false;
  }
};

// Row 1 holds two 3s; the 4 under them hangs from nothing else. A 3 parked beside them bursts
// the three and the 4 falls: four bubbles at destroy_fraction[1] = 20 each.
TEST_F(ResolutionConsole, BurstTakesTheGroupAndWhatHungFromIt) {
  ok("levelfile 50 " + kData + "hanging_group_board.txt " + kData + "hanging_group_shots.txt");
  ok("play 50");
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  ok("give 3");
  const Json before = ok("state");
  ASSERT_EQ(before["board"].size(), 21u);

  const Json shot = ok("shoot " + std::to_string(angleAt(2, 4)));
  ASSERT_EQ(shot["settled"], "aiming") << shot.dump();
  const Json after = ok("state");
  EXPECT_FALSE(has(after["board"], 1, 4));
  EXPECT_FALSE(has(after["board"], 1, 5));
  EXPECT_FALSE(has(after["board"], 2, 5)) << "the 4 hung only from the burst group";
  EXPECT_FALSE(has(after["board"], 2, 4)) << "the shot bursts with its group";
  EXPECT_EQ(after["board"].size(), 18u);
  EXPECT_EQ(after["combo"], 1);
  EXPECT_EQ(after["score"], 80.0);
  EXPECT_EQ(after["goal"]["current"], 1) << "row 0's cell 5 was empty from the start";
}

// A shot of a colour with no partner stays where it parked and ends the run of bursts.
TEST_F(ResolutionConsole, MissParksAndScoresNothing) {
  ok("levelfile 50 " + kData + "hanging_group_board.txt " + kData + "hanging_group_shots.txt");
  ok("play 50");
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  ok("give 6");
  ASSERT_EQ(ok("shoot " + std::to_string(angleAt(2, 4)))["settled"], "aiming");
  const Json after = ok("state");
  EXPECT_EQ(after["board"].size(), 22u);
  EXPECT_EQ(after["combo"], 0);
  EXPECT_EQ(after["score"], 0.0);
}

}  // namespace
}  // namespace automation
