/*
 * Feeds argument lists to parseCommandLine and checks either the options it fills in or the exact
 * error text it returns. The accepted lists cover both ways of writing a value, and the refused
 * ones cover bad values and options that exclude each other. The help text is only checked for
 * naming the options.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/command_line.h"

namespace engine {
namespace {

// The span looks into args, which lives until the call returns. The views inside it point at
// string literals, so they stay valid after that.
CommandLineResult parse(std::vector<std::string_view> args) {
  return parseCommandLine(std::span<const std::string_view>(args));
}

TEST(CommandLine, ReadsEveryOption) {
  // A value may follow as the next argument, as with --level 50, or after an equals sign, as with
  // --seed=7.
  CommandLineResult r =
      parse({"--headless", "--level", "50", "--seed=7", "--data-dir", "/tmp/x", "--mute", "--console"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.level, 50);
  EXPECT_EQ(r.options.seed, 7u);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_TRUE(r.options.mute);
  EXPECT_TRUE(r.options.console);
  EXPECT_FALSE(r.options.help);
  // This needs a parse of its own, because --fullscreen is refused next to --headless.
  EXPECT_TRUE(parse({"--fullscreen"}).options.fullscreen);
  EXPECT_TRUE(parse({"--help"}).options.help);
  // A seed that was not given stays empty, so it can be told from --seed 0.
  EXPECT_FALSE(parse({}).options.seed.has_value());
  // Sound can still be muted during a replay, while --level, --console and --fullscreen are
  // refused next to it.
  EXPECT_EQ(parse({"--replay", "win.replay", "--mute"}).options.replay, "win.replay");
}

struct BadCase {
  std::vector<std::string_view> args;
  const char* error;
};

TEST(CommandLine, BadOptionsNameWhatIsWrong) {
  // A dash alone does not make a value an option: -5 reaches the number check and is refused as a
  // number, while -h is refused as an option standing where a value belongs. An empty value after
  // the equals sign counts as a missing one. The long level number does not fit in 32 bits and
  // must be refused, not wrapped round.
  const BadCase cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"level"}, "unknown option 'level'"},
      {{"--level"}, "option --level needs a level number"},
      {{"--level", "x5"}, "option --level needs a level number of 1 or more, not 'x5'"},
      {{"--level", "0"}, "option --level needs a level number of 1 or more, not '0'"},
      {{"--level=99999999999"}, "option --level needs a level number of 1 or more, not '99999999999'"},
      {{"--seed", "-3"}, "option --seed needs a whole number of 0 or more, not '-3'"},
      {{"--seed"}, "option --seed needs a number"},
      {{"--data-dir"}, "option --data-dir needs a folder"},
      {{"--data-dir="}, "option --data-dir needs a folder"},
      {{"--data-dir", "--headless"}, "option --data-dir needs a value, not the option '--headless'"},
      {{"--level", "-h"}, "option --level needs a value, not the option '-h'"},
      {{"--level", "-5"}, "option --level needs a level number of 1 or more, not '-5'"},
      {{"--mute=yes"}, "option --mute takes no value"},
      {{"--windowed", "--fullscreen"}, "options --windowed and --fullscreen cannot be combined"},
      {{"--headless", "--fullscreen"}, "option --headless cannot be combined with --fullscreen"},
      {{"--replay"}, "option --replay needs a replay file"},
      {{"--replay", "a.replay", "--level", "3"},
       "option --replay brings its own level and seed and cannot be combined with --level"},
      {{"--replay", "a.replay", "--console"},
       "option --replay brings its own level and seed and cannot be combined with --console"},
      {{"--replay", "a.replay", "--fullscreen"},
       "option --replay plays in a window and cannot be combined with --fullscreen"},
  };
  for (const BadCase& c : cases) {
    CommandLineResult r = parse(c.args);
    // The first argument labels a failure, so each case needs at least one.
    EXPECT_EQ(r.error, c.error) << c.args.front();
  }
}

TEST(CommandLine, UsageListsTheOptions) {
  std::string text = usage("glimmerpop");
  // Only the presence of each text is checked, so the order and wording around it may change.
  for (const char* option : {"--headless", "--level N", "--seed N", "--data-dir DIR", "--windowed", "--fullscreen",
                             "--mute", "--console", "--replay FILE", "--help"})
    EXPECT_NE(text.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace engine
