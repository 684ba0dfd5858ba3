/*
 * Turns the results of many simulated games into a Markdown report and an SVG chart of win rates.
 * Both outputs first run gather, which folds the flat result list into one record per level and
 * keeps oracle games apart from those of the player models. They then walk that map in level
 * order, with wilson and quantile supplying the statistics. Both return text and leave the run
 * unchanged, so they can be called in either order.
 */
#include "tools/autoplay/report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "game/core/goal_type.h"
#include "tools/autoplay/players.h"

namespace autoplay {

namespace {

// The order of the win rate columns in the summary table; it has to agree with the header text
// written there.
const std::vector<std::string> kModels = {"casual", "strong"};

std::string fixed(double v, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, v);
  return text;
}

// A type outside the list becomes "?", and summary then puts such levels together in one group of
// that name.
const char* goalName(int type) {
  switch (type) {
    case core::GoalType::TimeLimit: return "time";
    case core::GoalType::TopRow: return "top row";
    case core::GoalType::Rescue: return "rescue";
    case core::GoalType::Rotating: return "wheel";
    case core::GoalType::Monster: return "pots";
    default: return "?";
  }
}

struct ModelStats {
  int games = 0;
  int wins = 0;
  double stars = 0;                 // mean over wins
  std::array<int, 4> starCounts{};  // wins with 0, 1, 2 and 3 stars
  std::vector<double> left;         // shots (or seconds) left, per win
  std::vector<double> used;         // shots thrown, per win
};

// What is known of one level. The oracle's games are counted in the plain fields and never appear
// in models, which is keyed by bot name.
struct LevelStats {
  int goalType = 0;
  int proven = 0;
  int oracleGames = 0;
  int timedOut = 0;
  std::map<std::string, ModelStats> models;
};

std::map<int, LevelStats> gather(const ReportRun& run) {
  std::map<int, LevelStats> levels;
  // Naming the key creates an empty record, so a requested level without any result still gets its
  // row.
  for (int level : run.levels) levels[level];
  for (const GameResult& r : run.results) {
    LevelStats& l = levels[r.level];
    // A result with goal type 0 must not wipe out the type another game of the level has given.
    if (r.goalType != 0) l.goalType = r.goalType;
    if (r.bot == "oracle") {
      ++l.oracleGames;
      l.proven += r.won ? 1 : 0;
      l.timedOut += r.timedOut ? 1 : 0;
      continue;
    }
    ModelStats& m = l.models[r.bot];
    ++m.games;
    // Lost games count in games alone; stars, left and used describe wins only.
    if (!r.won) continue;
    ++m.wins;
    // A running sum while results are read; the loop at the end turns it into the mean.
    m.stars += r.stars;
    // The clamp keeps the index inside the four counters, so a value of 5 would be counted under 3
    // stars.
    ++m.starCounts[static_cast<std::size_t>(std::clamp(r.stars, 0, 3))];
    m.left.push_back(r.goalType == core::GoalType::TimeLimit ? double(r.secondsLeft) : double(r.shotsLeft));
    m.used.push_back(r.shotsUsed);
  }
  for (auto& [level, l] : levels)
    for (auto& [name, m] : l.models)
      if (m.wins > 0) m.stars /= m.wins;
  return levels;
}

// 15 wins in 20 games give "75 (53-89)".
std::string percentRange(const ModelStats& m) {
  if (m.games == 0) return "-";
  const Interval i = wilson(m.wins, m.games);
  return fixed(100.0 * m.wins / m.games, 0) + " (" + fixed(100 * i.low, 0) + "-" + fixed(100 * i.high, 0) + ")";
}

// The 10th, 50th and 90th percentiles: for ten values these are the 1st, 5th and 9th smallest.
std::string spread(const std::vector<double>& v) {
  if (v.empty()) return "-";
  return fixed(quantile(v, 0.1), 0) + " / " + fixed(quantile(v, 0.5), 0) + " / " + fixed(quantile(v, 0.9), 0);
}

// Per goal type and over all levels: the mean win rate of each model, and how the strong
// player's wins share out their stars.
void summary(std::ostringstream& out, const std::map<int, LevelStats>& levels) {
  // rate holds the sum of the levels' win fractions and becomes a mean only when the row is
  // printed.
  struct Sums {
    int levels = 0;
    std::map<std::string, double> rate;
    std::array<int, 4> stars{};
    int wins = 0;
  };
  std::map<std::string, Sums> groups;
  for (const auto& [level, l] : levels) {
    // Each level is entered twice, once under its goal and once under "all".
    for (const std::string& group : {std::string(goalName(l.goalType)), std::string("all")}) {
      Sums& g = groups[group];
      ++g.levels;
      // Levels weigh the same however many games they had: 10 wins of 10 and 0 of 30 average to 50
      // %, not 25 %.
      for (const auto& [name, m] : l.models) g.rate[name] += m.games > 0 ? double(m.wins) / m.games : 0;
      auto strong = l.models.find("strong");
      // Skips only the star totals; the level and its rates have already been added.
      if (strong == l.models.end()) continue;
      for (std::size_t i = 0; i < 4; ++i) g.stars[i] += strong->second.starCounts[i];
      g.wins += strong->second.wins;
    }
  }
  out << "| goal | levels | casual % | strong % | strong wins with 0 / 1 / 2 / 3 stars, % |\n";
  out << "|---|---|---|---|---|\n";
  // Rows come in the map's alphabetical order, so "all" is not the last one but stands before
  // "pots".
  for (const auto& [group, g] : groups) {
    out << "| " << group << " | " << g.levels;
    for (const std::string& name : kModels) {
      auto it = g.rate.find(name);
      out << " | " << (it != g.rate.end() ? fixed(100 * it->second / g.levels, 1) : "-");
    }
    out << " | ";
    // These shares pool the wins of the whole group, so a level with many wins weighs more here
    // than in the rates. Each share is rounded by itself, so three equal ones print as 33 and add
    // up to 99.
    for (std::size_t i = 0; i < 4; ++i)
      out << (i > 0 ? " / " : "") << (g.wins > 0 ? fixed(100.0 * g.stars[i] / g.wins, 0) : "-");
    out << " |\n";
  }
  out << "\n";
}

// Aim noise and, on time levels, the pace of the throws.
std::string modelPace(const PlayerModel& m) {
  return "aim noise " + fixed(m.aimNoiseDegrees, 1) + " degrees; on time levels " + fixed(m.thinkSeconds, 1) +
         " s to look before each throw and " + fixed(m.turnSecondsPer90, 1) + " s per 90 degrees the aim is dragged";
}

}  // namespace

// With no games nothing is known, so the interval is the full range from 0 to 1. The interval
// stays useful at the extremes: 10 wins of 10 give about 0.72 to 1, not a width of zero.
Interval wilson(int wins, int games) {
  if (games <= 0) return {0, 1};
  // The normal quantile for a two-sided 95 % interval.
  constexpr double z = 1.959964;
  const double n = games;
  const double p = wins / n;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z / (1 + z * z / n) * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// Takes its own copy, because it sorts and callers still use their lists in the original order.
double quantile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const double rank = std::ceil(fraction * static_cast<double>(values.size()));
  // Ranks count from 1. For 7 values and a fraction of 0.05, 0.35 rounds up to rank 1, index 0;
  // the clamp also lifts a fraction of 0 to the first value.
  const std::size_t at = static_cast<std::size_t>(std::clamp(rank, 1.0, static_cast<double>(values.size()))) - 1;
  return values[at];
}

// pictureName goes into the image link unchanged, so it has to resolve from wherever the report is
// stored.
std::string reportMarkdown(const ReportRun& run, const std::string& pictureName) {
  const std::map<int, LevelStats> levels = gather(run);
  std::ostringstream out;
  out << "# Autoplay report\n\n";
  out << "Written by `autoplay report`. Every game is the real game, headless, on the virtual clock.\n\n";
  out << "- Oracle (knows the seeded bubbles, searches the real game): seeds";
  for (std::uint64_t s : run.oracleSeeds) out << ' ' << s;
  out << "; a level is proven on a seed when the game itself says won. \"not proven\" is no loss.\n";
  out << "- casual: greedy on what a person sees (the slot and the next bubble), " << modelPace(casualPlayer())
      << ".\n";
  out << "- strong: Monte Carlo over sampled colours to come, " << modelPace(strongPlayer()) << ".\n";
  out << "- N = " << run.seedsPerModel << " seeds per model per level (seeds 1 to " << run.seedsPerModel
      << "); win rate in % with its 95 % Wilson interval.\n";
  out << "- Left: shots left at the win (seconds on time levels), 10th / 50th / 90th percentile of the wins.\n";
  out << "- Best 5 % / 15 %: the shots the best 5 % and 15 % of the strong player's wins needed.\n";
  out << "- The run took " << fixed(run.seconds, 0) << " s with " << run.jobs << " games at once.\n";
  if (run.failedGames > 0) out << "- " << run.failedGames << " games could not be played and count as not won.\n";
  out << "\n";
  out << "![win rate by level](" << pictureName << ")\n\n";

  int provenLevels = 0;
  // A level without oracle games is not counted as proven, yet it is part of the total printed
  // next to this number.
  for (const auto& [level, l] : levels) provenLevels += l.oracleGames > 0 && l.proven == l.oracleGames ? 1 : 0;
  out << "Proven on every oracle seed: " << provenLevels << " of " << levels.size() << " levels.\n\n";
  summary(out, levels);

  out << "| level | goal | oracle | casual % | strong % | casual left | strong left | best 5 % | best 15 % | "
         "stars casual | stars strong |\n";
  out << "|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const auto& [level, l] : levels) {
    // Gives an empty record for a model that never played the level, so its cells print as dashes.
    auto model = [&](const std::string& name) {
      auto it = l.models.find(name);
      return it != l.models.end() ? it->second : ModelStats{};
    };
    const ModelStats casual = model("casual");
    const ModelStats strong = model("strong");
    std::string verdict = std::to_string(l.proven) + "/" + std::to_string(l.oracleGames) + " proven";
    if (l.timedOut > 0) verdict += ", " + std::to_string(l.timedOut) + " out of time";
    // The best 5 % and 15 % are low quantiles because fewer shots are better: of 40 wins they are
    // the 2nd and 6th smallest counts.
    out << "| " << level << " | " << goalName(l.goalType) << " | " << verdict << " | " << percentRange(casual) << " | "
        << percentRange(strong) << " | " << spread(casual.left) << " | " << spread(strong.left) << " | "
        << (strong.used.empty() ? "-" : fixed(quantile(strong.used, 0.05), 0)) << " | "
        << (strong.used.empty() ? "-" : fixed(quantile(strong.used, 0.15), 0)) << " | "
        << (casual.wins > 0 ? fixed(casual.stars, 2) : "-") << " | " << (strong.wins > 0 ? fixed(strong.stars, 2) : "-")
        << " |\n";
  }
  return out.str();
}

std::string winRateSvg(const ReportRun& run) {
  const std::map<int, LevelStats> levels = gather(run);
  constexpr double kWidth = 1000, kHeight = 360, kLeft = 50, kRight = 20, kTop = 30, kBottom = 40;
  const double plotW = kWidth - kLeft - kRight;
  const double plotH = kHeight - kTop - kBottom;
  const int first = levels.empty() ? 1 : levels.begin()->first;
  const int last = levels.empty() ? 1 : levels.rbegin()->first;
  // A single level is centred, which also avoids dividing by zero. For levels 1 to 101, level 51
  // lies at 50 + 930 * 50 / 100 = 515.
  auto x = [&](int level) { return kLeft + (last == first ? plotW / 2 : plotW * (level - first) / (last - first)); };
  // SVG's y axis points down, so a rate of 1 lies at 30, the top of the plot, and a rate of 0 at
  // 320.
  auto y = [&](double rate) { return kTop + plotH * (1 - rate); };
  std::ostringstream out;
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
      << "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  out << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  for (int pct = 0; pct <= 100; pct += 25) {
    out << "<line x1=\"" << kLeft << "\" x2=\"" << kWidth - kRight << "\" y1=\"" << y(pct / 100.0) << "\" y2=\""
        << y(pct / 100.0) << "\" stroke=\"#dddddd\"/>\n";
    out << "<text x=\"" << kLeft - 6 << "\" y=\"" << y(pct / 100.0) + 4 << "\" text-anchor=\"end\">" << pct
        << "%</text>\n";
  }
  for (const auto& [level, l] : levels) {
    if (level % 10 != 0 && level != first) continue;
    out << "<text x=\"" << x(level) << "\" y=\"" << kHeight - kBottom + 16 << "\" text-anchor=\"middle\">" << level
        << "</text>\n";
  }
  out << "<text x=\"" << kLeft + plotW / 2 << "\" y=\"" << kHeight - 6 << "\" text-anchor=\"middle\">level</text>\n";
  // The legend at the end repeats these two colour codes by hand, so a change has to be made in
  // both places.
  const std::map<std::string, const char*> colours = {{"casual", "#d55e00"}, {"strong", "#0072b2"}};
  for (const auto& [name, colour] : colours) {
    // The curve is collected here while the interval bars go straight to out, so it is drawn over
    // its own bars.
    std::ostringstream line;
    for (const auto& [level, l] : levels) {
      auto it = l.models.find(name);
      // A level without games adds no point, and the curve runs straight on to the next level that
      // has some.
      if (it == l.models.end() || it->second.games == 0) continue;
      const ModelStats& m = it->second;
      // An empty stream marks the first point, which has to open the path with M; later ones
      // continue it with L.
      line << (line.tellp() == 0 ? "M" : " L") << x(level) << ',' << y(double(m.wins) / m.games);
      const Interval i = wilson(m.wins, m.games);
      out << "<line x1=\"" << x(level) << "\" x2=\"" << x(level) << "\" y1=\"" << y(i.low) << "\" y2=\"" << y(i.high)
          << "\" stroke=\"" << colour << "\" stroke-opacity=\"0.3\"/>\n";
    }
    out << "<path d=\"" << line.str() << "\" fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"1.5\"/>\n";
  }
  // Levels the oracle did not prove on every seed.
  for (const auto& [level, l] : levels)
    if (l.oracleGames > 0 && l.proven < l.oracleGames)
      out << "<circle cx=\"" << x(level) << "\" cy=\"" << y(0) << "\" r=\"3\" fill=\"#000000\"/>\n";
  out << "<text x=\"" << kLeft << "\" y=\"18\">win rate by level: <tspan fill=\"#0072b2\">strong</tspan>, "
      << "<tspan fill=\"#d55e00\">casual</tspan> (bars: 95 % interval; dots: not proven on every oracle seed)</text>\n";
  out << "</svg>\n";
  return out.str();
}

}  // namespace autoplay
