#include "tools/autoplay/bot_games.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "automation/answer.h"
#include "game/core/goal_type.h"

namespace autoplay {

namespace {

// More throws than any level allows: a game still going after this many is stuck.
constexpr int kMaxThrows = 400;

GameResult resultOf(LiveGame& game, int level, std::uint64_t seed, const std::string& bot) {
  GameResult r;
  r.level = level;
  r.seed = seed;
  r.bot = bot;
  r.goalType = game.goalType();
  r.shotsUsed = static_cast<int>(game.replay().shots.size());
  r.shotsLeft = game.shotsLeft();
  r.secondsLeft = game.goalType() == core::GoalType::TimeLimit ? game.secondsLeft() : 0;
  r.won = game.outcome() == Outcome::won;
  r.maxScore = game.maxScore();
  if (r.won) {
    // A time level counts a second it has begun as gone: the clock would have run out in it.
    if (r.goalType == core::GoalType::TimeLimit) r.needed = game.secondsGone() + (game.secondBegun() ? 1 : 0);
    // What is left is counted before the win timeline flies it off as bonus.
    game.finishWin();
    r.stars = game.stars();
  }
  r.score = game.score();
  r.potCatches = game.potCatches();
  return r;
}

enum Exit : int { won = 10, exhausted = 11, timedOut = 12 };

// Each try is a whole game from the start, played in a copy of this process, so the real game
// shows the seeded bubbles as they come. The first try takes the best-ranked shot every time;
// later even ones stray to the second or third more and more often, so the tries spread over
// the whole game rather than only its last throws, where a depth-first search would stay. The
// odd ones are strong players' games.
class Oracle {
 public:
  Oracle(LiveGame& game, int level, std::uint64_t seed, const OracleLimits& limits, int reportFd)
      : game_(game),
        level_(level),
        seed_(seed),
        limits_(limits),
        reportFd_(reportFd),
        deadline_(std::chrono::steady_clock::now() + limits.time) {}

  Exit search() {
    for (int attempt = 0; attempt < limits_.tries; ++attempt) {
      if (std::chrono::steady_clock::now() > deadline_) return timedOut;
      const pid_t child = fork();
      if (child < 0) return timedOut;  // no copy to try in: nothing proven either way
      if (child == 0) _exit(playOut(attempt));
      int status = 0;
      while (waitpid(child, &status, 0) < 0) {
      }
      if (WIFEXITED(status) && WEXITSTATUS(status) == won) return won;
      if (WIFEXITED(status) && WEXITSTATUS(status) == timedOut) return timedOut;
    }
    return exhausted;
  }

 private:
  // In the copy: one whole game, then the win reported or the try given up.
  Exit playOut(int attempt) {
    std::mt19937_64 rng(seed_ * 7919u + static_cast<std::uint64_t>(attempt));
    // Every other try is a strong player's game, its own hand and guesses new each time: where
    // looking further ahead wins, its game is as good a proof as any.
    const PlayerModel model = strongPlayer();
    const double stray = std::min(0.5, 0.08 + 0.02 * attempt);
    std::uniform_real_distribution<double> chance(0, 1);
    try {
      while (game_.outcome() == Outcome::playing) {
        if (std::chrono::steady_clock::now() > deadline_) return timedOut;
        if (game_.replay().shots.size() >= kMaxThrows) return exhausted;
        if (attempt % 2 == 1) {
          game_.fire(chooseShot(game_, model, rng));
          continue;
        }
        std::vector<Candidate> ranked;
        {
          BoardPreview preview(game_.manager());
          ranked = rankedShots(game_, preview);
        }
        if (ranked.empty()) ranked.push_back(Candidate{});  // nothing reachable: straight up still throws
        std::size_t pick = 0;
        const std::size_t choices = std::min<std::size_t>(static_cast<std::size_t>(limits_.branching), ranked.size());
        while (attempt > 0 && pick + 1 < choices && chance(rng) < stray) ++pick;
        game_.fire({ranked[pick].angle, ranked[pick].swap, 0});
      }
      if (game_.outcome() != Outcome::won) return exhausted;
      const GameResult r = resultOf(game_, level_, seed_, "oracle");
      const std::string text = resultLine(r) + "\n" + automation::replayText(game_.replay());
      std::size_t at = 0;
      while (at < text.size()) {
        const ssize_t n = write(reportFd_, text.data() + at, text.size() - at);
        if (n <= 0) return exhausted;
        at += static_cast<std::size_t>(n);
      }
      return won;
    } catch (const automation::CommandError&) {
      return exhausted;
    }
  }

  LiveGame& game_;
  int level_;
  std::uint64_t seed_;
  OracleLimits limits_;
  int reportFd_;
  std::chrono::steady_clock::time_point deadline_;
};

}  // namespace

BotGame playGame(LiveGame& game, int level, std::uint64_t seed, const PlayerModel& model, BudgetLift lift) {
  game.start(level, seed);
  if (lift.shots > 0 || lift.seconds > 0) game.liftBudget(lift.shots, lift.seconds);
  // The player's own hand and guesses, apart from the game's random numbers.
  std::mt19937_64 rng(seed * 1000003u + static_cast<std::uint64_t>(level) * 7919u + (model.monteCarlo ? 1 : 0));
  // Plus and minus three move the count both ways: the budget needed is the most ever spent.
  const int given = game.shotsLeft();
  int spent = 0;
  try {
    while (game.outcome() == Outcome::playing && game.replay().shots.size() < kMaxThrows) {
      game.fire(chooseShot(game, model, rng));
      spent = std::max(spent, given - game.shotsLeft());
    }
  } catch (const automation::CommandError& e) {
    // A game that stops answering is a game not won; say why, so it can be looked into.
    std::fprintf(stderr, "level %d seed %llu %s: %s\n", level, static_cast<unsigned long long>(seed),
                 model.name.c_str(), e.what());
  }
  GameResult r = resultOf(game, level, seed, model.name);
  if (r.won && r.goalType != core::GoalType::TimeLimit) r.needed = spent;
  return {r, game.replay()};
}

BotGame proveLevel(LiveGame& game, int level, std::uint64_t seed, const OracleLimits& limits) {
  game.start(level, seed);
  int fds[2];
  BotGame out;
  out.result.level = level;
  out.result.seed = seed;
  out.result.bot = "oracle";
  out.result.goalType = game.goalType();
  if (pipe(fds) != 0) {
    out.result.timedOut = true;
    return out;
  }
  const Exit e = Oracle(game, level, seed, limits, fds[1]).search();
  close(fds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  out.result.timedOut = e == timedOut;
  if (e != won) return out;
  const std::size_t lineEnd = text.find('\n');
  std::string error;
  const std::optional<GameResult> r = parseResultLine(text.substr(0, lineEnd));
  std::optional<automation::Replay> replay =
      lineEnd == std::string::npos ? std::nullopt : automation::parseReplay(text.substr(lineEnd + 1), error);
  if (!r || !replay) return out;
  return {*r, *replay};
}

}  // namespace autoplay
