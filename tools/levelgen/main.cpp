// levelgen: writes the game's 200 levels from the plan table.
//   levelgen [--seed N] [--summary] [--estimate] [--guides] [OUTPUT_DIR]
// OUTPUT_DIR receives leveldata1.txt .. leveldata200.txt, leveldatashoot1.txt ..
// leveldatashoot200.txt and LevelType.txt. The same seed always writes the same bytes.
// --summary and --estimate print the plan with what the boards came out as; --guides
// prints what each guided level's picture has to show.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/levelgen/builder.h"
#include "tools/levelgen/level_files.h"
#include "tools/levelgen/plan.h"
#include "tools/levelgen/plan_check.h"

namespace {

using namespace levelgen;

// An unset `out` means that no files are written, only the printed reports.
struct Options {
  std::uint64_t seed = kDefaultSeed;
  bool summary = false;
  bool estimate = false;
  bool guides = false;
  std::optional<std::filesystem::path> out;
};

constexpr const char* kUsage = "usage: levelgen [--seed N] [--summary] [--estimate] [--guides] [OUTPUT_DIR]\n";

// Returns nullopt after printing the reason to stderr, and main turns that into exit code 2.
std::optional<Options> parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // A trailing --seed without a value fails this test, matches none of the flags below and ends
    // up as an unexpected argument.
    if (arg == "--seed" && i + 1 < argc) {
      const std::string value = argv[++i];
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), o.seed);
      // The whole text has to be consumed: "12x" parses as 12 but stops before the x, and "-1"
      // fails because the seed is unsigned.
      if (ec != std::errc{} || end != value.data() + value.size()) {
        std::cerr << "levelgen: --seed wants a whole number, not '" << value << "'\n";
        return std::nullopt;
      }
    } else if (arg == "--summary") {
      o.summary = true;
    } else if (arg == "--estimate") {
      o.estimate = true;
    } else if (arg == "--guides") {
      o.guides = true;
    } else if (!arg.empty() && arg[0] != '-' && !o.out) {
      o.out = arg;
    } else {
      std::cerr << "levelgen: unexpected argument '" << arg << "'\n" << kUsage;
      return std::nullopt;
    }
  }
  // A seed alone asks for no output, so it gets the usage text too.
  if (!o.out && !o.summary && !o.estimate && !o.guides) {
    std::cerr << kUsage;
    return std::nullopt;
  }
  return o;
}

void write(const std::filesystem::path& path, const std::string& text) {
  // Binary mode keeps '\n' from becoming "\r\n" on Windows, so the bytes match across platforms.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  // Closing flushes the buffer, so the check below also catches a write that fails only at that
  // point, such as on a full disk.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

std::string specialList(std::uint32_t bits) {
  std::string out;
  // Walks the bits upwards, so the names come in bit order: Covered | Obstacle and Obstacle |
  // Covered print alike. The walk ends at Stone, so a special with a higher bit needs a new bound
  // here.
  for (std::uint32_t bit = 1; bit <= Stone; bit <<= 1) {
    if (!(bits & bit)) continue;
    if (!out.empty()) out += ',';
    out += specialName(bit);
  }
  return out.empty() ? "-" : out;
}

int bubbles(const Level& level) {
  int n = 0;
  // The comparison adds 1 for each filled cell, whatever kind of token it holds.
  for (Cell c : level.tokens.cells()) n += level.tokens.get(c) != 0;
  return n;
}

void printSummary(const std::vector<Level>& levels) {
  std::printf("level goal     rows col bubbles introduces  qty budget pace     reuses\n");
  for (const Level& l : levels) {
    const LevelPlan& p = *l.plan;
    // The names are string_views, which promise no terminating zero, so each is copied into a
    // temporary string that lives until printf returns.
    std::printf("%5d %-8s %4d %3d %7d %-11s %3d %6d %-8s %s\n", p.level, std::string(goalName(p.goal)).c_str(),
                l.tokens.rows(), p.colours, bubbles(l), specialList(p.introduces).c_str(), l.quantity, p.budget,
                std::string(paceName(p.pace)).c_str(), specialList(p.reuses).c_str());
  }
}

void printEstimate(const std::vector<Level>& levels) {
  std::printf("level goal     planned suggested\n");
  for (const Level& l : levels) {
    std::printf("%5d %-8s %7d %9d\n", l.plan->level, std::string(goalName(l.plan->goal)).c_str(), l.plan->budget,
                suggestBudget(l));
  }
}

void printGuides() {
  for (const GuideEntry& g : guides()) {
    std::printf("level %d (%s): %s\n    the board: %s\n", g.level, std::string(g.panels).c_str(),
                std::string(g.introduces).c_str(), std::string(g.board).c_str());
  }
}

}  // namespace

// Exit codes: 0 for success, 1 for a faulty plan or an exception, 2 for bad arguments.
int main(int argc, char** argv) {
  const std::optional<Options> options = parse(argc, argv);
  if (!options) return 2;
  const std::vector<std::string> problems = planProblems();
  // All the plan's problems are printed before the run stops, so one run shows the full list.
  for (const std::string& p : problems) std::cerr << "levelgen: plan: " << p << '\n';
  if (!problems.empty()) return 1;
  if (options->guides) printGuides();
  try {
    std::vector<Level> levels;
    // Every level is built before the first file is opened, so an exception while building leaves
    // the output directory as it was. Each build receives the seed itself rather than a generator
    // carried over from the level before.
    for (const LevelPlan& plan : levelPlans()) levels.push_back(buildLevel(plan, options->seed));
    if (options->summary) printSummary(levels);
    if (options->estimate) printEstimate(levels);
    if (options->out) {
      // An existing directory is no error here, so a rerun overwrites the files in place.
      std::filesystem::create_directories(*options->out);
      for (const Level& l : levels) {
        const std::string n = std::to_string(l.plan->level);
        write(*options->out / ("leveldata" + n + ".txt"), boardText(l));
        write(*options->out / ("leveldatashoot" + n + ".txt"), shotText(l));
      }
      write(*options->out / "LevelType.txt", levelTypeText(levels));
    }
  } catch (const std::exception& e) {
    std::cerr << "levelgen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
