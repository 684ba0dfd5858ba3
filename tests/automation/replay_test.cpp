// Replay files: what the bots write reads back the same, and a damaged file says what is wrong.
#include <gtest/gtest.h>

#include <string>

#include "automation/replay.h"

namespace automation {
namespace {

// Drives the replay text format through its writer, its parser and its file reader. A replay with
// awkward values goes through replayText and parseReplay and must come back equal; hand-written
// texts then fix what the parser accepts and the exact message for what it refuses. The parser
// returns an empty optional on failure and puts the reason in the error string, which the tests
// print or compare.
TEST(ReplayFile, RoundTripsEveryDigitOfTheAim) {
  Replay replay;
  replay.level = 200;
  replay.seed = 1ull << 40;
  replay.shots = {{87.123456789f, false, 0}, {15.0000019f, true, 45}, {164.99999f, false, 20}};
  std::string error;
  const std::optional<Replay> back = parseReplay(replayText(replay), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->level, 200);
  EXPECT_EQ(back->seed, 1ull << 40);
  ASSERT_EQ(back->shots.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(back->shots[i].angle, replay.shots[i].angle) << "bit for bit, or the game plays out otherwise";
    EXPECT_EQ(back->shots[i].swap, replay.shots[i].swap);
    EXPECT_EQ(back->shots[i].waitFrames, replay.shots[i].waitFrames);
  }
}

// With "\r\n" ends the blank line still holds a "\r", and the last field of the shot reads "0\r";
// neither may upset the parser.
TEST(ReplayFile, ReadsBlankLinesAndWindowsLineEnds) {
  std::string error;
  const std::optional<Replay> r =
      parseReplay("glimmerpop replay 1\r\n\r\nlevel 3\r\nseed 9\r\nshot 90 keep 0\r\n", error);
  ASSERT_TRUE(r) << error;
  EXPECT_EQ(r->level, 3);
  EXPECT_EQ(r->shots.size(), 1u);
}

TEST(ReplayFile, ABadFileNamesItsLineAndWhatIsWrong) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Messages are compared whole, so rewording one in the parser means changing it here. The first
  // bad line wins: "level 201" without a seed is reported for its level. Faults of the whole file,
  // such as a missing seed, carry no line number. The angle excludes 180 itself, and "nan" has its
  // own case because every ordered comparison with it is false.
  const Case cases[] = {
      {"\n\n", "the replay is empty"},
      {"glimmerpop replay 2\n", "line 1: the first line must read 'glimmerpop replay 1'"},
      {"glimmerpop replay 1\nlevel 0\nseed 1\n", "line 2: the level must be one number from 1 to 200"},
      {"glimmerpop replay 1\nlevel 201\n", "line 2: the level must be one number from 1 to 200"},
      {"glimmerpop replay 1\nlevel 5\nseed -1\n", "line 3: the seed must be one whole number of 0 or more"},
      {"glimmerpop replay 1\nlevel 5\nshot 90 keep 0\n", "line 3: the level and the seed come before the first shot"},
      {"glimmerpop replay 1\nlevel 5\nseed 1\nshot 180 keep 0\n",
       "line 4: the angle '180' is not a number between 0 and 180"},
      {"glimmerpop replay 1\nlevel 5\nseed 1\nshot nan keep 0\n",
       "line 4: the angle 'nan' is not a number between 0 and 180"},
      {"glimmerpop replay 1\nlevel 5\nseed 1\nshot 90 flip 0\n", "line 4: 'flip' is neither keep nor swap"},
      {"glimmerpop replay 1\nlevel 5\nseed 1\nshot 90 keep -3\n",
       "line 4: the wait '-3' is not a number of frames from 0 to 36000"},
      {"glimmerpop replay 1\nlevel 5\nseed 1\nshot 90 keep\n", "line 4: a shot reads 'shot ANGLE keep|swap WAIT'"},
      {"glimmerpop replay 1\nlevel 5\nseed 1\naim 90\n", "line 4: unknown entry 'aim' (level, seed or shot)"},
      {"glimmerpop replay 1\nseed 1\n", "the replay has no level"},
      {"glimmerpop replay 1\nlevel 4\n", "the replay has no seed"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so a message left by the previous one cannot match.
    std::string error;
    EXPECT_FALSE(parseReplay(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(ReplayFile, AMissingFileIsNamed) {
  std::string error;
  EXPECT_FALSE(readReplay("/nonexistent/level.replay", error));
  // readReplay puts the path before the reason.
  EXPECT_EQ(error, "/nonexistent/level.replay: cannot open the replay");
}

}  // namespace
}  // namespace automation
