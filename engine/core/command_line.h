#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// What the program was asked to do on its command line.
struct CommandLine {
  bool headless = false;
  bool windowed = false;
  bool fullscreen = false;
  bool mute = false;
  bool console = false;
  bool help = false;
  bool census = false;                // print which level first uses each cell code, then exit
  std::optional<int> level;           // start straight in this level
  std::optional<std::uint64_t> seed;  // seed for the random service
  std::string dataDir;                // empty: the default data folder (none when headless)
  std::string replay;                 // play this recorded game back, then go on as usual
};

struct CommandLineResult {
  CommandLine options;
  std::string error;  // empty when the line was understood
  bool ok() const { return error.empty(); }
};

// Options take their value as the next word or after '=' ("--level 5", "--level=5").
CommandLineResult parseCommandLine(std::span<const std::string_view> args);
CommandLineResult parseCommandLine(int argc, const char* const* argv);  // skips argv[0]
std::string usage(std::string_view program);

}  // namespace engine
