// The game program itself driven through its console on standard input and output.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "automation/answer.h"

namespace automation {
namespace {

// Reads a file into its lines without their newline characters. A blank line is kept as an empty
// string, and a file that cannot be opened gives an empty list, which looks the same as an empty
// file.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(ConsoleProgram, AnswersEveryCommandWithOneJsonLineOnStdout) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder. Removing the folder first clears what a run with the same id may have left.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("glimmerpop_console_program_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // Seven lines go in and five answers come out: the blank line gets none, and the state after
  // quit is not reached. The unnamed stream closes at the end of this statement, so the script is
  // on disk before the shell opens it.
  std::ofstream(dir / "script") << "state\nframes 30\nfier\n\nget Zodaza_count_heart_number\nquit\nstate\n";

  // Errors go to a file of their own, so a log message cannot slip in among the answers on stdout.
  // The single quotes keep a path with spaces in one piece.
  const std::string command =
      std::string("SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software ") + "SDL_AUDIODRIVER=dummy '" +
      GLIMMERPOP_BINARY + "' --headless --console --mute --level 3 --data-dir '" + (dir / "data").string() + "' < '" +
      (dir / "script").string() + "' > '" + (dir / "out").string() + "' 2> '" + (dir / "err").string() + "'";
  // Zero means the program ended by itself with code 0, so a misspelt command such as fier does
  // not make the run a failure.
  ASSERT_EQ(std::system(command.c_str()), 0) << "stderr:\n" << std::ifstream(dir / "err").rdbuf();

  const std::vector<std::string> out = linesOf(dir / "out");
  ASSERT_EQ(out.size(), 5u) << "one answer per command up to quit";
  std::vector<Json> answers;
  for (const std::string& line : out) {
    // With false as the last argument the parser throws nothing on bad input but returns a
    // discarded value, which lets the next check print the offending line.
    answers.push_back(Json::parse(line, nullptr, false));
    ASSERT_FALSE(answers.back().is_discarded()) << "stdout holds only answers: " << line;
  }
  EXPECT_EQ(answers[0]["scene"], "MainPlayScene");
  EXPECT_EQ(answers[0]["level"], 3);
  EXPECT_FALSE(answers[0]["board"].empty()) << "the level is built before the first command";
  EXPECT_EQ(answers[1]["frames"], 30);
  EXPECT_EQ(answers[2], Json::parse(R"({"ok":false,"error":"unknown command 'fier'"})"));
  EXPECT_EQ(answers[3]["key"], "Zodaza_count_heart_number");
  EXPECT_EQ(answers[4], Json::parse(R"({"ok":true})"));
  std::filesystem::remove_all(dir);
}

TEST(ConsoleProgram, OpensOnTheTitleUnlessALevelIsAsked) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("glimmerpop_console_title_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string command =
      std::string("SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy ") + "echo state | '" +
      GLIMMERPOP_BINARY + "' --headless --console --mute --data-dir '" + (dir / "data").string() + "' > '" +
      (dir / "out").string() + "' 2> /dev/null";
  // The shell reports the status of the last command in a pipe, here the game's. Its input ends
  // after one line without a quit, and that too must end with code 0.
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::vector<std::string> out = linesOf(dir / "out");
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(Json::parse(out[0])["scene"], "MainStartScene");
  std::filesystem::remove_all(dir);
}

TEST(ConsoleProgram, CensusPrintsWhereEachCellCodeFirstAppears) {
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("glimmerpop_census_" + std::to_string(getpid()));
  const std::string command = std::string("'") + GLIMMERPOP_BINARY + "' --census > '" + out.string() + "' 2> /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::vector<std::string> lines = linesOf(out);
  ASSERT_FALSE(lines.empty());
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test: "1_" passes and "11_" does not.
  EXPECT_EQ(lines.front().rfind("1_", 0), 0u) << "level 1 brings the first codes: " << lines.front();
  int previous = 0;
  for (const std::string& line : lines) {
    // The level is the number before the first underscore; a line that starts with anything else
    // makes stoi throw. Since each level must be greater than the one before, repeats fail, while
    // gaps such as 3 followed by 7 are allowed.
    const int level = std::stoi(line.substr(0, line.find('_')));
    EXPECT_GT(level, previous) << "one line per level, in order: " << line;
    previous = level;
  }
  std::filesystem::remove(out);
}

TEST(ConsoleProgram, RefusesALevelPastTheLast) {
  const std::string command = std::string("'") + GLIMMERPOP_BINARY + "' --headless --level 201 > /dev/null 2>&1";
  const int status = std::system(command.c_str());
  // A result of -1 means no child could be started, and its bits would read as an exit code, so it
  // is ruled out first.
  ASSERT_NE(status, -1);
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

// Inside single quotes the shell leaves spaces and dollar signs alone. The path must hold no
// single quote, as that would end the word.
std::string shellWord(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

TEST(ConsoleProgram, SecondCopyOnOneProfileSaysSoAndLeaves) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("glimmerpop_two_copies_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  const std::string game = std::string("SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy '") +
                           GLIMMERPOP_BINARY + "' --headless --console --mute --data-dir " + shellWord(dir / "data");
  // Opened for writing, the pipe is the first copy's standard input. While it stays open and
  // nothing is sent, that copy waits for a command and keeps running.
  FILE* first = popen((game + " > /dev/null 2>&1").c_str(), "w");
  ASSERT_NE(first, nullptr);
  // The first copy holds the folder once it has written its number into the lock.
  const auto holding = [&] {
    // The lock does not exist at first, and the form of file_size that takes an error code reports
    // this instead of throwing. An empty file does not count either, because it may be created
    // before the number is written.
    std::error_code ec;
    const auto size = std::filesystem::file_size(dir / "data" / "glimmerpop.lock", ec);
    return !ec && size > 0;
  };
  // Looks every 10 ms, at most 500 times, so it waits about 5 seconds before going on.
  for (int wait = 0; wait < 500 && !holding(); ++wait) usleep(10000);

  // The second copy gets an empty input. Had it been let in, it would have ended at once with code
  // 0, as the last start below does, so code 3 can only come from the refusal.
  const int status = std::system((game + " < /dev/null > /dev/null 2> " + shellWord(dir / "err")).c_str());
  EXPECT_EQ(WEXITSTATUS(status), 3);
  std::stringstream err;
  err << std::ifstream(dir / "err").rdbuf();
  EXPECT_NE(err.str().find("another copy of the game is already running on"), std::string::npos) << err.str();

  std::fputs("quit\n", first);
  // Closing the pipe pushes out the buffered quit and then waits for the process to end. Without
  // that wait the next start could still meet the first copy.
  EXPECT_EQ(pclose(first), 0);
  // Gone with its process: the next start finds the folder free.
  EXPECT_EQ(WEXITSTATUS(std::system((game + " < /dev/null > /dev/null 2>&1").c_str())), 0);
  std::filesystem::remove_all(dir);
}

TEST(ConsoleProgram, WindowWithNoDisplayFailsAndSaysWhy) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("glimmerpop_no_display_" + std::to_string(getpid()));
  // Unsetting these variables leaves SDL no X11 or Wayland display to find and no driver chosen
  // for it, and --headless is left out so that a window is wanted. The error file lies beside the
  // folder, not in it: the shell opens it before the program runs, when the folder need not exist.
  const std::string command =
      std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy '") + GLIMMERPOP_BINARY +
      "' --mute --data-dir " + shellWord(dir) + " > /dev/null 2> " + shellWord(dir.string() + ".err");
  const int status = std::system(command.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 4);
  std::stringstream err;
  err << std::ifstream(dir.string() + ".err").rdbuf();
  EXPECT_NE(err.str().find("there is no display to open a window on"), std::string::npos) << err.str();
  std::filesystem::remove_all(dir);
  std::filesystem::remove(dir.string() + ".err");
}

// A replay that cannot be read names the file and the line; headless, the program then stops
// with an error instead of playing something else.
TEST(ReplayProgram, ABadReplayFileNamesTheLineAndFails) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("glimmerpop_replay_program_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "bad.replay") << "glimmerpop replay 1\nlevel 3\nseed 1\nshot 90 sideways 0\n";
  const std::string command =
      std::string("SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy '") + GLIMMERPOP_BINARY +
      "' --headless --mute --replay '" + (dir / "bad.replay").string() + "' > '" + (dir / "out").string() + "' 2> '" +
      (dir / "err").string() + "'";
  const int status = std::system(command.c_str());
  // An exit code has a meaning only after a normal exit, so that is settled before the code is
  // read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::stringstream err;
  err << std::ifstream(dir / "err").rdbuf();
  EXPECT_NE(err.str().find((dir / "bad.replay").string() + ": line 4: 'sideways' is neither keep nor swap"),
            std::string::npos)
      << err.str();
  EXPECT_TRUE(linesOf(dir / "out").empty()) << "nothing was played";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace automation
