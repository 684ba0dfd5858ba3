/*
 * Checks that log lines reach captures and the log file. A LogCapture collects the lines logged
 * during its lifetime, and a nested one does not take them away from the outer. setLogFile starts
 * writing to a file, and an empty path stops it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/log/log.h"

namespace engine {
namespace {

TEST(Log, CapturesLinesByLevelAndNests) {
  LogCapture outer;
  log::info("Glimmerpop starting");
  {
    LogCapture inner;
    log::warning("careful");
    log::error("broken");
    EXPECT_EQ(inner.lines(), (std::vector<std::string>{"careful", "broken"}));
    EXPECT_EQ(inner.count(LogLevel::error), 1u);
  }
  EXPECT_EQ(outer.lines(), (std::vector<std::string>{"Glimmerpop starting", "careful", "broken"}));
  EXPECT_EQ(outer.lines(LogLevel::warning), std::vector<std::string>{"careful"});
  EXPECT_TRUE(outer.contains("broken"));
  // contains matches a whole line, not part of one.
  EXPECT_FALSE(outer.contains("broke"));
}

TEST(Log, WritesTheFileWithLevels) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("glimmerpop-log-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  std::filesystem::path file = dir / "glimmerpop.log";
  // Clears what an earlier run with the same seed may have left, since the whole text is compared.
  std::filesystem::remove(file);
  ASSERT_TRUE(log::setLogFile(file));
  log::info("one");
  log::error("two");
  ASSERT_TRUE(log::setLogFile({}));
  log::info("not in the file");
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "info: one\nerror: two\n");
  std::filesystem::remove_all(dir);

  LogCapture capture;
  EXPECT_FALSE(log::setLogFile("/nonexistent-folder/x/glimmerpop.log"));
}

}  // namespace
}  // namespace engine
