// The autoplay bots: the real game played headless by an oracle that knows the seeded bubbles
// and by player models that see what a person sees.
//
//   autoplay play LEVEL SEED casual|strong|oracle [--replay FILE]
//   autoplay prove LEVELS [--seeds LIST] [--time S] [--tries N] [--jobs J] [--replays DIR]
//   autoplay report [--seeds N] [--oracle-seeds LIST] [--levels LEVELS] [--time S] [--tries N] [--jobs J] [--out DIR]
//                   [--games FILE]
//   autoplay match LEVELS [--seeds LIST] [--bot casual|strong]
//   autoplay need LEVELS [--seeds N] [--jobs J] [--games FILE]
//
// LEVELS and LIST are numbers and ranges: "1-200", "1,5,9-12".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "automation/replay.h"
#include "engine/log/log.h"
#include "game/core/g.h"
#include "game/core/goal_type.h"
#include "tools/autoplay/bot_games.h"
#include "tools/autoplay/budget.h"
#include "tools/autoplay/job_pool.h"
#include "tools/autoplay/report.h"
#include "tools/autoplay/shot_match.h"

namespace {

using autoplay::BotGame;
using autoplay::GameResult;

constexpr int kDefaultJobs = 6;  // others share the machine
// With the default three oracle seeds, a report then plays 3 + 2 * 400 = 803 games a level.
constexpr int kDefaultReportSeeds = 400;

// Marks a mistake on the command line: main answers it with the usage text and exit code 2, and
// any other exception with its message alone and code 1.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

const char* kUsage =
    "usage: autoplay play LEVEL SEED casual|strong|oracle [--replay FILE]\n"
    "       autoplay prove LEVELS [--seeds LIST] [--time S] [--tries N] [--jobs J] [--replays DIR]\n"
    "       autoplay report [--seeds N] [--oracle-seeds LIST] [--levels LEVELS] [--time S] [--tries N] [--jobs J] "
    "[--out DIR]\n"
    "                       [--games FILE]\n"
    "       autoplay match LEVELS [--seeds LIST] [--bot casual|strong]\n"
    "       autoplay need LEVELS [--seeds N] [--jobs J] [--games FILE]\n"
    "LEVELS and LIST are numbers and ranges such as 1-200 or 1,5,9-12.\n";

// Reads the whole text as one number from `low` to `high`, both included. stoll stops at the first
// character it cannot use and reports how far it came, so "12x" leaves `used` at 2 against a size
// of 3 and is refused.
long long number(const std::string& text, const std::string& what, long long low, long long high) {
  std::size_t used = 0;
  long long v = 0;
  try {
    v = std::stoll(text, &used);
  } catch (const std::exception&) {
    // stoll throws on a text without a number or one too large for long long. With `used` at 0 the
    // size test below refuses it; the empty text, whose size is 0 as well, needs the test of its
    // own.
    used = 0;
  }
  if (used != text.size() || text.empty() || v < low || v > high)
    throw UsageError(what + " must be a number from " + std::to_string(low) + " to " + std::to_string(high) +
                     ", not '" + text + "'");
  return v;
}

// Expands "1,5,9-12" to 1, 5, 9, 10, 11, 12 in the order written. Duplicates stay, so a level or
// seed named twice is played twice.
std::vector<long long> numberList(const std::string& text, const std::string& what, long long low, long long high) {
  std::vector<long long> out;
  std::size_t at = 0;
  // The <= lets an empty last piece through to number(), which refuses it: for an empty text, or
  // after the final comma of "1,2,", `at` equals the size. After a normal last piece `at` is one
  // past the size and the loop ends.
  while (at <= text.size()) {
    std::size_t end = text.find(',', at);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(at, end - at);
    // The search starts at the second character, so a leading minus stays with its number: "-3" is
    // refused for being out of range and not split as a range.
    const std::size_t dash = part.find('-', 1);
    if (dash == std::string::npos) {
      out.push_back(number(part, what, low, high));
    } else {
      const long long a = number(part.substr(0, dash), what, low, high);
      const long long b = number(part.substr(dash + 1), what, low, high);
      if (b < a) throw UsageError(what + ": the range '" + part + "' runs backwards");
      for (long long v = a; v <= b; ++v) out.push_back(v);
    }
    at = end + 1;
  }
  return out;
}

// "--name value" options after the positional words.
struct Args {
  std::vector<std::string> words;
  std::map<std::string, std::string> options;

  // Reading starts at 2, after the program's name and the command. Words and options may be mixed.
  // An option takes the next argument as its value even if that begins with dashes, and the last
  // of a repeated option wins.
  Args(int argc, char** argv, const std::vector<std::string>& known) {
    for (int i = 2; i < argc; ++i) {
      const std::string a = argv[i];
      if (a.rfind("--", 0) != 0) {
        words.push_back(a);
        continue;
      }
      const std::string name = a.substr(2);
      if (std::find(known.begin(), known.end(), name) == known.end()) throw UsageError("unknown option '" + a + "'");
      if (i + 1 >= argc) throw UsageError("option '" + a + "' needs a value");
      options[name] = argv[++i];
    }
  }
  bool has(const std::string& name) const { return options.count(name) != 0; }
  // at throws for an option that was not given, so ask has() first.
  const std::string& get(const std::string& name) const { return options.at(name); }
};

std::vector<int> levelList(const std::string& text) {
  std::vector<int> out;
  // number() has already held each value between 1 and the game's highest level.
  for (long long v : numberList(text, "levels", 1, core::G.GameMaxLevel)) out.push_back(static_cast<int>(v));
  return out;
}

std::vector<std::uint64_t> seedList(const std::string& text) {
  std::vector<std::uint64_t> out;
  // Zero is a valid seed, and the upper bound of 2^40 keeps the values far from the limits of both
  // types.
  for (long long v : numberList(text, "seeds", 0, 1LL << 40)) out.push_back(static_cast<std::uint64_t>(v));
  return out;
}

// Options not given keep the defaults of OracleLimits, 30 seconds and 4000 tries; `branching`
// cannot be set from the command line.
autoplay::OracleLimits oracleLimits(const Args& args) {
  autoplay::OracleLimits limits;
  if (args.has("time")) limits.time = std::chrono::seconds(number(args.get("time"), "--time", 1, 3600));
  if (args.has("tries")) limits.tries = static_cast<int>(number(args.get("tries"), "--tries", 1, 100000));
  return limits;
}

int jobsOf(const Args& args) {
  return args.has("jobs") ? static_cast<int>(number(args.get("jobs"), "--jobs", 1, 64)) : kDefaultJobs;
}

// Picks the player by name. The limits reach only the oracle; the player models take none.
BotGame playOne(autoplay::LiveGame& game, int level, std::uint64_t seed, const std::string& bot,
                const autoplay::OracleLimits& limits) {
  if (bot == "oracle") return autoplay::proveLevel(game, level, seed, limits);
  if (bot == "casual") return autoplay::playGame(game, level, seed, autoplay::casualPlayer());
  if (bot == "strong") return autoplay::playGame(game, level, seed, autoplay::strongPlayer());
  throw UsageError("unknown bot '" + bot + "' (casual, strong or oracle)");
}

// Turns the error text of writeReplay into an exception, which ends the whole command in
// playCommand but only the one job in proveCommand.
void saveReplay(const std::filesystem::path& file, const automation::Replay& replay) {
  std::string error;
  if (!automation::writeReplay(file, replay, error)) throw std::runtime_error(error);
}

// Plays one game in this very process, without the job pool, and prints its result line. The exit
// code is 0 for a win and 1 for anything else, so a script can test it.
int playCommand(int argc, char** argv) {
  const Args args(argc, argv, {"replay", "time", "tries"});
  if (args.words.size() != 3) throw UsageError("play takes LEVEL SEED BOT");
  const int level = static_cast<int>(number(args.words[0], "level", 1, core::G.GameMaxLevel));
  const auto seed = static_cast<std::uint64_t>(number(args.words[1], "seed", 0, 1LL << 40));
  autoplay::LiveGame game;
  const BotGame played = playOne(game, level, seed, args.words[2], oracleLimits(args));
  std::printf("%s\n", autoplay::resultLine(played.result).c_str());
  if (args.has("replay")) {
    // An oracle game without shots is one it did not win, and an empty replay would pass for a
    // proof. The result line has been printed by then. A player model's game is saved whether won
    // or lost.
    if (played.replay.shots.empty() && args.words[2] == "oracle")
      throw std::runtime_error("no proof was found, so there is no replay to write");
    saveReplay(args.get("replay"), played.replay);
  }
  return played.result.won ? 0 : 1;
}

// Lets the oracle try each level on each seed, one job for a pair, and lists the pairs without a
// proof. The exit code is 0 only when none is left over.
int proveCommand(int argc, char** argv) {
  const Args args(argc, argv, {"seeds", "time", "tries", "jobs", "replays"});
  if (args.words.size() != 1) throw UsageError("prove takes LEVELS");
  const std::vector<int> levels = levelList(args.words[0]);
  const std::vector<std::uint64_t> seeds = seedList(args.has("seeds") ? args.get("seeds") : "1-3");
  const autoplay::OracleLimits limits = oracleLimits(args);
  const std::filesystem::path replays = args.has("replays") ? args.get("replays") : "";
  if (!replays.empty()) std::filesystem::create_directories(replays);
  // Built once, before the jobs fork, so each child starts from a ready engine and changes only
  // its own copy.
  autoplay::LiveGame game;
  const int count = static_cast<int>(levels.size() * seeds.size());
  const std::vector<std::string> lines = autoplay::runJobs(
      count, jobsOf(args),
      [&](int i) {
        // Jobs go level by level: with 3 seeds, job 7 is the third level (7 / 3 = 2) and the
        // second seed (7 % 3 = 1). The printout below splits the index the same way.
        const int level = levels[static_cast<std::size_t>(i) / seeds.size()];
        const std::uint64_t seed = seeds[static_cast<std::size_t>(i) % seeds.size()];
        const BotGame proof = autoplay::proveLevel(game, level, seed, limits);
        // The child has to write the replay itself, since only the result line travels back to the
        // parent.
        if (proof.result.won && !replays.empty())
          saveReplay(replays / ("level" + std::to_string(level) + "-seed" + std::to_string(seed) + ".replay"),
                     proof.replay);
        return autoplay::resultLine(proof.result);
      },
      count > 12);
  int failed = 0;
  for (int i = 0; i < count; ++i) {
    const std::optional<GameResult> r = autoplay::parseResultLine(lines[static_cast<std::size_t>(i)]);
    // A job that died left an empty line, which does not parse and so counts as not proven.
    if (r && r->won) continue;
    ++failed;
    std::printf("level %d seed %llu: not proven%s\n", levels[static_cast<std::size_t>(i) / seeds.size()],
                static_cast<unsigned long long>(seeds[static_cast<std::size_t>(i) % seeds.size()]),
                r && r->timedOut ? " (out of time)" : "");
  }
  std::printf("%d of %d proven\n", count - failed, count);
  return failed == 0 ? 0 : 1;
}

// Every game's result line, for a closer look than the summary gives.
void writeLines(const std::string& file, const std::vector<std::string>& lines) {
  std::ofstream out(file);
  for (const std::string& line : lines) out << line << '\n';
  // A failed open or write leaves the stream in a failed state for the rest of the loop, so one
  // test after it is enough.
  if (!out) throw std::runtime_error("cannot write " + file);
}

// Plays each level with the oracle and both player models, pairs the lines with their jobs again,
// and writes the report and its picture. If some games could not be played the report is still
// written, but the exit code is 1.
int reportCommand(int argc, char** argv) {
  const Args args(argc, argv, {"seeds", "oracle-seeds", "levels", "time", "tries", "jobs", "out", "games"});
  if (!args.words.empty()) throw UsageError("report takes only options");
  autoplay::ReportRun run;
  run.levels = levelList(args.has("levels") ? args.get("levels") : "1-200");
  run.seedsPerModel =
      args.has("seeds") ? static_cast<int>(number(args.get("seeds"), "--seeds", 1, 100000)) : kDefaultReportSeeds;
  run.oracleSeeds = seedList(args.has("oracle-seeds") ? args.get("oracle-seeds") : "1-3");
  run.jobs = jobsOf(args);
  const autoplay::OracleLimits limits = oracleLimits(args);
  const std::filesystem::path out = args.has("out") ? args.get("out") : "tools/autoplay";

  struct Job {
    int level;
    std::uint64_t seed;
    const char* bot;
  };
  // The position in this list is the job number, and so also says which game lines[i] belongs to.
  std::vector<Job> jobs;
  for (int level : run.levels) {
    for (std::uint64_t seed : run.oracleSeeds) jobs.push_back({level, seed, "oracle"});
    // Both models get the same seeds, counted from 1, so their results can be set side by side.
    for (int seed = 1; seed <= run.seedsPerModel; ++seed) {
      jobs.push_back({level, static_cast<std::uint64_t>(seed), "casual"});
      jobs.push_back({level, static_cast<std::uint64_t>(seed), "strong"});
    }
  }
  // The clock starts before the engine is built, so the reported time includes its loading.
  const auto start = std::chrono::steady_clock::now();
  autoplay::LiveGame game;
  const std::vector<std::string> lines = autoplay::runJobs(
      static_cast<int>(jobs.size()), run.jobs,
      [&](int i) {
        const Job& j = jobs[static_cast<std::size_t>(i)];
        return autoplay::resultLine(playOne(game, j.level, j.seed, j.bot, limits).result);
      },
      true);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Saved before the lines are parsed, so the file exists even when the run ends in the error
  // below. A game that died shows as an empty line.
  if (args.has("games")) writeLines(args.get("games"), lines);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (std::optional<GameResult> r = autoplay::parseResultLine(lines[i])) {
      run.results.push_back(*r);
    } else {
      // A game whose process died counts as not won, so no level looks easier than it is.
      GameResult lost;
      // The dead process left no text to name its game, so these come from the job; `won` stays
      // false by default.
      lost.level = jobs[i].level;
      lost.seed = jobs[i].seed;
      lost.bot = jobs[i].bot;
      run.results.push_back(lost);
      ++run.failedGames;
    }
  }
  if (run.failedGames == static_cast<int>(jobs.size()))
    throw std::runtime_error("not one game could be played (see the errors above); no report written");
  std::filesystem::create_directories(out);
  const std::string picture = "winrate.svg";
  // The report gets the bare file name, because the picture lands in the same directory.
  std::ofstream(out / "report.md") << autoplay::reportMarkdown(run, picture);
  std::ofstream(out / picture) << autoplay::winRateSvg(run);
  std::printf("wrote %s and %s in %.0f s\n", (out / "report.md").c_str(), (out / picture).c_str(), run.seconds);
  if (run.failedGames > 0) std::fprintf(stderr, "autoplay: %d games could not be played\n", run.failedGames);
  return run.failedGames == 0 ? 0 : 1;
}

// How often the shot model foresaw the board each throw left.
int matchCommand(int argc, char** argv) {
  const Args args(argc, argv, {"seeds", "bot"});
  if (args.words.size() != 1) throw UsageError("match takes LEVELS");
  const std::string bot = args.has("bot") ? args.get("bot") : "strong";
  // Refused before any level is played. The oracle is no choice here, as matchShots takes a player
  // model.
  if (bot != "casual" && bot != "strong") throw UsageError("unknown player '" + bot + "' (casual or strong)");
  const autoplay::ShotMatch m =
      autoplay::matchShots(levelList(args.words[0]), seedList(args.has("seeds") ? args.get("seeds") : "1-3"),
                           bot == "casual" ? autoplay::casualPlayer() : autoplay::strongPlayer());
  for (const std::string& miss : m.misses) std::printf("%s\n", miss.c_str());
  std::printf("%d of %d shots foreseen\n", m.matched, m.shots);
  // Misses do not change the exit code: the command measures and does not judge.
  return 0;
}

// The strong player's win rate each pace of the plan aims at. The first ten take the least
// budget that reaches theirs, so every one of them stays above it; later paces take the budget
// whose rate comes nearest the middle of their band.
struct PaceTarget {
  // `rate` is a share from 0 to 1. `atLeast` chooses between budgetForRate, which must reach the
  // rate, and budgetNearestRate, which may fall a little short of it.
  const char* pace;
  double rate;
  bool atLeast;
};
// Each entry becomes a column of the table needCommand prints, in this order; the code there takes
// its size from this array.
constexpr PaceTarget kPaceTargets[] = {{"first ten", 0.95, true},
                                       {"easy", 0.75, false},
                                       {"normal", 0.60, false},
                                       {"hard", 0.30, false},
                                       {"hardest", 0.20, false}};

// The level's own budget: its shots, or its seconds on a time level.
int givenBudget(autoplay::LiveGame& game, int level) {
  // Starts an attempt of its own, replacing whatever `game` was playing. On a shot level a counter
  // of 29 at the first aim means the level gives 30.
  game.start(level, 1);
  // Loading the first shooter takes one shot off the count.
  return game.goalType() == core::GoalType::TimeLimit ? game.goalQuantity() : game.shotsLeft() + 1;
}

// The strong player on every seed with far more shots (or seconds) than the level gives: what
// each win needed, and the budget that would leave the wanted share of seeds won.
int needCommand(int argc, char** argv) {
  const Args args(argc, argv, {"seeds", "jobs", "games"});
  if (args.words.size() != 1) throw UsageError("need takes LEVELS");
  const std::vector<int> levels = levelList(args.words[0]);
  // Here, as in report, --seeds is a count and not a list: 100 means the seeds 1 to 100.
  const int seeds = args.has("seeds") ? static_cast<int>(number(args.get("seeds"), "--seeds", 1, 100000)) : 100;
  autoplay::LiveGame game;
  const int count = static_cast<int>(levels.size()) * seeds;
  const std::vector<std::string> lines = autoplay::runJobs(
      count, jobsOf(args),
      [&](int i) {
        // With 100 seeds, job 250 is the third level (250 / 100 = 2) on seed 51 (250 % 100 + 1).
        const int level = levels[static_cast<std::size_t>(i / seeds)];
        const auto seed = static_cast<std::uint64_t>(i % seeds + 1);
        return autoplay::resultLine(
            autoplay::playGame(game, level, seed, autoplay::strongPlayer(), autoplay::kLifted).result);
      },
      count > 12);
  if (args.has("games")) writeLines(args.get("games"), lines);
  std::printf("level goal budget  won  needed 10/50/90 %%   budget for");
  std::vector<int> widths;
  for (const PaceTarget& t : kPaceTargets) {
    // ">=" marks the least budget reaching the rate, "~" the one nearest it.
    widths.push_back(std::printf(" %s %s%.0f%%", t.pace, t.atLeast ? ">=" : "~", 100 * t.rate) - 1);
  }
  std::printf("\n");
  int failed = 0;
  for (std::size_t l = 0; l < levels.size(); ++l) {
    std::vector<int> needed;
    // The same needs as in `needed`, held as doubles for quantile.
    std::vector<double> spread;
    int goal = 0;
    for (int s = 0; s < seeds; ++s) {
      const std::optional<GameResult> r =
          autoplay::parseResultLine(lines[l * static_cast<std::size_t>(seeds) + static_cast<std::size_t>(s)]);
      if (!r) {
        // The game is left out of `needed` but still counts among `seeds`, so the rates treat it
        // as not won.
        ++failed;
        continue;
      }
      // Taken before the test for a win, so a level that was never won still shows its goal type.
      goal = r->goalType;
      if (!r->won) continue;
      needed.push_back(r->needed);
      spread.push_back(r->needed);
    }
    // givenBudget starts each level in the parent's own game, which the jobs never touched because
    // they played in copies.
    std::printf("%5d %4d %6d %4zu %6.0f/%.0f/%-6.0f  %10s", levels[l], goal, givenBudget(game, levels[l]),
                needed.size(), autoplay::quantile(spread, 0.1), autoplay::quantile(spread, 0.5),
                autoplay::quantile(spread, 0.9), "");
    for (std::size_t p = 0; p < std::size(kPaceTargets); ++p) {
      const PaceTarget& t = kPaceTargets[p];
      const std::optional<int> budget = t.atLeast ? autoplay::budgetForRate(needed, seeds, t.rate)
                                                  : autoplay::budgetNearestRate(needed, seeds, t.rate);
      // A dash means that no budget reaches the rate: with 90 wins in 100 games, 0.95 asks for 95.
      const std::string shown = budget ? std::to_string(*budget) : "-";
      std::printf(" %*s", widths[p], shown.c_str());
    }
    std::printf("\n");
  }
  if (failed > 0) std::fprintf(stderr, "autoplay: %d games could not be played\n", failed);
  return failed == 0 ? 0 : 1;
}

}  // namespace

// Chooses the command by the first argument and passes its exit code on. Errors thrown inside a
// job do not arrive here, since runJobs reports them in the child.
int main(int argc, char** argv) {
  autoplay::useHeadlessDrivers();
  // The game's own log lines would bury the bar and the results.
  engine::Log::instance().setEcho(false);
  const std::string command = argc > 1 ? argv[1] : "";
  try {
    if (command == "play") return playCommand(argc, argv);
    if (command == "prove") return proveCommand(argc, argv);
    if (command == "report") return reportCommand(argc, argv);
    if (command == "match") return matchCommand(argc, argv);
    if (command == "need") return needCommand(argc, argv);
    throw UsageError(command.empty() ? "no command given" : "unknown command '" + command + "'");
  } catch (const UsageError& e) {
    // This handler must stand before the general one, which would also catch a UsageError and
    // print it without the usage text.
    std::fprintf(stderr, "autoplay: %s\n%s", e.what(), kUsage);
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "autoplay: %s\n", e.what());
    return 1;
  }
}
