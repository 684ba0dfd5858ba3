/*
 * Turns a recorded game into lines of text and back, and moves that text to and from files.
 * Reading passes from readReplay to parseReplay, which takes non-blank lines from Reader, splits
 * them with wordsOf and hands throws to parseShot. Parsing stops at the first bad line and returns
 * no partial replay. The reason travels up in the caller's string, gaining the line number in
 * parseReplay and the file's name in readReplay.
 */
#include "automation/replay.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "game/core/g.h"

namespace automation {

namespace {

constexpr std::string_view kHeader = "glimmerpop replay 1";
constexpr int kMaxWaitFrames = 60 * 60 * 10;  // ten minutes

// The words are views into `line`, so the text behind it must outlive them. Runs of blanks count
// as one gap and trailing blanks add no empty word.
std::vector<std::string_view> wordsOf(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    std::size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// The whole word must be the number: "12x" fails because parsing stops at the x. `out` may already
// hold 12 by then, so use it only when this returns true. For an unsigned type a minus sign is
// refused as well.
template <class T>
bool parseNumber(std::string_view word, T& out) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// The replay's lines one by one, with the line number for errors.
struct Reader {
  std::string_view text;
  std::size_t at = 0;
  int number = 0;

  std::optional<std::string_view> next() {
    while (at < text.size()) {
      std::size_t end = text.find('\n', at);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(at, end - at);
      // On a last line without a newline this lands one past the end, which ends the loop on the
      // next call.
      at = end + 1;
      // Blank lines are counted although they are skipped, so error messages match the line
      // numbers in the file.
      ++number;
      // wordsOf does not split at '\r', so in a file with Windows line ends the last word would
      // otherwise be "0\r" and fail to parse.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (!wordsOf(line).empty()) return line;
    }
    return std::nullopt;
  }
};

std::string lineError(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

std::optional<ReplayShot> parseShot(const std::vector<std::string_view>& w, std::string& what) {
  if (w.size() != 4) {
    what = "a shot reads 'shot ANGLE keep|swap WAIT'";
    return std::nullopt;
  }
  ReplayShot shot;
  // from_chars accepts "nan", and NaN compares false with both bounds, so the isfinite test is
  // what refuses it.
  if (!parseNumber(w[1], shot.angle) || !std::isfinite(shot.angle) || shot.angle <= 0 || shot.angle >= 180) {
    what = "the angle '" + std::string(w[1]) + "' is not a number between 0 and 180";
    return std::nullopt;
  }
  if (w[2] == "swap") {
    shot.swap = true;
  } else if (w[2] != "keep") {
    what = "'" + std::string(w[2]) + "' is neither keep nor swap";
    return std::nullopt;
  }
  if (!parseNumber(w[3], shot.waitFrames) || shot.waitFrames < 0 || shot.waitFrames > kMaxWaitFrames) {
    what = "the wait '" + std::string(w[3]) + "' is not a number of frames from 0 to " + std::to_string(kMaxWaitFrames);
    return std::nullopt;
  }
  return shot;
}

}  // namespace

std::string replayText(const Replay& replay) {
  std::ostringstream out;
  out << kHeader << "\nlevel " << replay.level << "\nseed " << replay.seed << "\n";
  for (const ReplayShot& shot : replay.shots) {
    char angle[32];
    // Nine significant digits are enough to give back the same float, while short values stay
    // short: 87.25 is written as "87.25".
    std::snprintf(angle, sizeof angle, "%.9g", static_cast<double>(shot.angle));
    out << "shot " << angle << (shot.swap ? " swap " : " keep ") << shot.waitFrames << "\n";
  }
  return out.str();
}

std::optional<Replay> parseReplay(std::string_view text, std::string& error) {
  Reader reader{text};
  const std::optional<std::string_view> header = reader.next();
  if (!header) {
    error = "the replay is empty";
    return std::nullopt;
  }
  // Comparing words lets extra spaces or tabs through, but a different number at the end is
  // refused.
  if (wordsOf(*header) != wordsOf(kHeader)) {
    error = lineError(reader.number, "the first line must read '" + std::string(kHeader) + "'");
    return std::nullopt;
  }
  Replay replay;
  bool haveLevel = false;
  bool haveSeed = false;
  while (const std::optional<std::string_view> line = reader.next()) {
    const std::vector<std::string_view> w = wordsOf(*line);
    std::string what;
    // Reader skips blank lines, so there is at least one word here. `what` stays empty as long as
    // the line is good; a text in it ends the parse below.
    if (w[0] == "level") {
      if (w.size() != 2 || !parseNumber(w[1], replay.level) || replay.level < 1 || replay.level > core::G.GameMaxLevel)
        what = "the level must be one number from 1 to " + std::to_string(core::G.GameMaxLevel);
      haveLevel = true;
    } else if (w[0] == "seed") {
      if (w.size() != 2 || !parseNumber(w[1], replay.seed)) what = "the seed must be one whole number of 0 or more";
      haveSeed = true;
    } else if (w[0] == "shot") {
      if (!haveLevel || !haveSeed) what = "the level and the seed come before the first shot";
      else if (std::optional<ReplayShot> shot = parseShot(w, what)) replay.shots.push_back(*shot);
    } else {
      what = "unknown entry '" + std::string(w[0]) + "' (level, seed or shot)";
    }
    if (!what.empty()) {
      error = lineError(reader.number, what);
      return std::nullopt;
    }
  }
  // Shots are not required: a replay with just a level and a seed is valid.
  if (!haveLevel || !haveSeed) {
    error = std::string("the replay has no ") + (haveLevel ? "seed" : "level");
    return std::nullopt;
  }
  return replay;
}

bool writeReplay(const std::filesystem::path& file, const Replay& replay, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << replayText(replay);
  // Closing flushes the buffer, so a write that fails only at this point still shows in the check
  // below.
  out.close();
  if (!out) {
    error = "cannot write the replay " + file.string();
    return false;
  }
  return true;
}

std::optional<Replay> readReplay(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot open the replay";
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file puts nothing into `text`, and parseReplay then reports the replay as empty.
  text << in.rdbuf();
  std::optional<Replay> replay = parseReplay(text.str(), error);
  if (!replay) error = file.string() + ": " + error;
  return replay;
}

}  // namespace automation
