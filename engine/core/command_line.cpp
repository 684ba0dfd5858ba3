/*
 * Turns the argument words into a CommandLine or an error text. One loop takes each word, splits
 * off a value after '=', and fills in the option through the value and flag helpers, stopping at
 * the first error. Options that exclude each other are compared after the loop, so their order on
 * the line does not matter. On an error the options may be half filled, so callers should test
 * ok() first.
 */
#include "engine/core/command_line.h"

#include <charconv>
#include <vector>

namespace engine {
namespace {

// The whole text has to be the number: "12x" stops at the x, so ptr is not end. from_chars also
// refuses leading spaces, a plus sign and values too large for Int.
template <class Int>
bool parseNumber(std::string_view text, Int& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

// "-5" is a number; "-h" and "--mute" are options.
bool looksLikeOption(std::string_view word) {
  // A lone "-" is too short to be an option and can serve as a value.
  return word.size() >= 2 && word[0] == '-' && (word[1] < '0' || word[1] > '9');
}

}  // namespace

CommandLineResult parseCommandLine(std::span<const std::string_view> args) {
  CommandLineResult r;
  CommandLine& o = r.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::string_view name = arg;
    std::optional<std::string_view> inlineValue;
    // Only the first '=' splits, so "--data-dir=a=b" means the folder "a=b". "--level=" gives a
    // value that is present but empty, which the option's own check turns down.
    if (std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      inlineValue = arg.substr(eq + 1);
    }
    // "--data-dir --headless" forgot the folder; taking the next option as it would be wrong.
    auto value = [&](std::string_view& out) {
      // A value after '=' is plainly meant as one, so it is not tested for looking like an option.
      if (inlineValue) {
        out = *inlineValue;
        return true;
      }
      // Returns false without an error text here; the caller words it for its option.
      if (i + 1 >= args.size()) return false;
      if (looksLikeOption(args[i + 1])) {
        r.error = "option " + std::string(name) + " needs a value, not the option '" + std::string(args[i + 1]) + "'";
        return false;
      }
      // Moving i on keeps the loop from reading the value again as an option.
      out = args[++i];
      return true;
    };
    auto flag = [&](bool& target) {
      if (inlineValue) {
        r.error = "option " + std::string(name) + " takes no value";
        return;
      }
      target = true;
    };
    if (name == "--headless") {
      flag(o.headless);
    } else if (name == "--windowed") {
      flag(o.windowed);
    } else if (name == "--fullscreen") {
      flag(o.fullscreen);
    } else if (name == "--mute") {
      flag(o.mute);
    } else if (name == "--console") {
      flag(o.console);
    } else if (name == "--census") {
      flag(o.census);
    } else if (name == "--help" || name == "-h") {
      flag(o.help);
    } else if (name == "--level") {
      std::string_view v;
      int level = 0;
      // value() may have set a more exact error already, which is kept; the general text is for a
      // line that ends after the option.
      if (!value(v)) r.error = r.ok() ? "option --level needs a level number" : r.error;
      else if (!parseNumber(v, level) || level < 1)
        r.error = "option --level needs a level number of 1 or more, not '" + std::string(v) + "'";
      else o.level = level;
    } else if (name == "--seed") {
      std::string_view v;
      std::uint64_t seed = 0;
      if (!value(v)) r.error = r.ok() ? "option --seed needs a number" : r.error;
      else if (!parseNumber(v, seed))
        r.error = "option --seed needs a whole number of 0 or more, not '" + std::string(v) + "'";
      else o.seed = seed;
    } else if (name == "--data-dir") {
      std::string_view v;
      if (!value(v)) r.error = r.ok() ? "option --data-dir needs a folder" : r.error;
      else if (v.empty()) r.error = "option --data-dir needs a folder";
      else o.dataDir = std::string(v);
    } else if (name == "--replay") {
      std::string_view v;
      if (!value(v)) r.error = r.ok() ? "option --replay needs a replay file" : r.error;
      else if (v.empty()) r.error = "option --replay needs a replay file";
      else o.replay = std::string(v);
    } else {
      r.error = "unknown option '" + std::string(arg) + "'";
    }
    if (!r.ok()) return r;
  }
  if (o.windowed && o.fullscreen) r.error = "options --windowed and --fullscreen cannot be combined";
  else if (!o.replay.empty() && (o.console || o.level || o.seed || o.census))
    r.error = std::string("option --replay brings its own level and seed and cannot be combined with ") +
              (o.console ? "--console"
               : o.level ? "--level"
               : o.seed  ? "--seed"
                         : "--census");
  else if (!o.replay.empty() && o.fullscreen)
    r.error = "option --replay plays in a window and cannot be combined with --fullscreen";
  else if (o.headless && (o.windowed || o.fullscreen))
    r.error = std::string("option --headless cannot be combined with ") + (o.windowed ? "--windowed" : "--fullscreen");
  return r;
}

CommandLineResult parseCommandLine(int argc, const char* const* argv) {
  std::vector<std::string_view> args;
  // The views point into argv, but dataDir and replay are copied into strings, so the result does
  // not depend on argv afterwards.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parseCommandLine(std::span<const std::string_view>(args));
}

// This text is written by hand, apart from the parser: a new option has to be added in both
// places.
std::string usage(std::string_view program) {
  std::string p(program);
  return "usage: " + p +
         " [options]\n"
         "  --headless        run without a window on a virtual clock\n"
         "  --console         read automation commands on stdin, answer JSON lines on stdout\n"
         "  --level N         start in level N\n"
         "  --seed N          seed the random numbers (replays a game exactly)\n"
         "  --data-dir DIR    keep saved settings and the log in DIR\n"
         "  --replay FILE     watch a recorded game (a bot's) play itself, then play on\n"
         "  --windowed        open in a window (the default)\n"
         "  --fullscreen      open full screen\n"
         "  --mute            no sound or music\n"
         "  --census          print the level where each cell code first appears, then exit\n"
         "  --help            show this text\n";
}

}  // namespace engine
