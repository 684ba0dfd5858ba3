/*
 * Picks the next throw for a simulated player. chooseShot previews the live board, rankedShots
 * scores the shots of the slot bubble and the waiting one by their effect plus a discounted
 * follow-up, and a Monte Carlo model then rescores the leaders with sampled colours. Aim noise and
 * waiting time are added last. All scoring shares one BoardPreview, so throws applied for one
 * candidate have to be undone before the next is scored.
 */
#include "tools/autoplay/players.h"

#include <algorithm>
#include <cmath>

#include "game/board/bubble.h"
#include "game/core/goal_type.h"
#include "game/play/bubble_manager.h"

namespace autoplay {

using board::BubbleType;

namespace {

constexpr int kLookAheadShots = 8;
constexpr int kLookAheadAngles = 30;
constexpr double kNextWeight = 0.5;
// monteCarloValue runs once for each of these shots and searches kSamples colours each time, so
// one decision costs up to 5 * 4 = 20 sampled searches.
constexpr int kMonteCarloShots = 5;
constexpr int kSamples = 4;
constexpr int kSampleAngles = 24;
constexpr double kThirdWeight = 0.5;

// The search starts from 0, so a board with no candidate, or only negative ones, is worth 0 and
// never a penalty.
double bestValue(BoardPreview& preview, BubbleType kind, int angles) {
  double best = 0;
  for (const Candidate& c : candidatesFor(preview, kind, false, angles))
    best = std::max(best, valueOf(preview.effectOf(c.cell, kind), preview.goalType()));
  return best;
}

struct Slots {
  board::Bubble* shooter;
  board::Bubble* next;  // may be null
  board::Bubble* thrown(const Candidate& c) const { return c.swap ? next : shooter; }
  board::Bubble* kept(const Candidate& c) const { return c.swap ? shooter : next; }
};

// The level state keeps ownership; the pointers are good only while it still holds the same
// bubbles.
Slots slotsOf(LiveGame& game) {
  const attempt::LevelState& s = game.manager().state();
  return {s._shooter.get(), s._next.get()};
}

// The list must not be empty. Among equal values the first wins, which keeps the order rankedShots
// gave.
const Candidate& bestOf(const std::vector<Candidate>& ranked) {
  return *std::max_element(ranked.begin(), ranked.end(),
                           [](const Candidate& a, const Candidate& b) { return a.value < b.value; });
}

// The strong player's worth of a shot: its effect, the best the kept bubble does after it, and
// the mean best of colours sampled for the bubble after that, as the queue would deal them.
double monteCarloValue(BoardPreview& preview, const Slots& slots, const Candidate& c, double own,
                       std::mt19937_64& rng) {
  board::Bubble* kept = slots.kept(c);
  // Returns before the board is touched, so there is nothing to undo.
  if (kept == nullptr) return own;
  preview.apply(c.cell, *slots.thrown(c));
  double second = 0;
  std::optional<Candidate> follow;
  for (Candidate f : candidatesFor(preview, kept->type(), false, kLookAheadAngles)) {
    f.value = valueOf(preview.effectOf(f.cell, f.kind), preview.goalType());
    // Unlike bestValue, this takes the best follow-up even when its value is negative.
    if (!follow || f.value > follow->value) follow = f;
  }
  if (follow) {
    second = follow->value;
    // The follow-up stays on the board so that the sampled colours meet it after both throws.
    preview.apply(follow->cell, *kept);
  }
  double third = 0;
  const std::vector<BubbleType> colours = preview.dealtColours();
  if (!colours.empty()) {
    std::uniform_int_distribution<std::size_t> pick(0, colours.size() - 1);
    // Colours are drawn with replacement. Bests of 8, 0, 4 and 4 have the mean 4, which adds 2
    // after weighting.
    for (int i = 0; i < kSamples; ++i) third += bestValue(preview, colours[pick(rng)], kSampleAngles);
    third /= kSamples;
  }
  // Takes back both throws, because the caller scores its next candidate on the same preview.
  preview.undoAll();
  return own + second * kNextWeight + third * kThirdWeight;
}

}  // namespace

std::vector<Candidate> rankedShots(LiveGame& game, BoardPreview& preview) {
  const Slots slots = slotsOf(game);
  if (slots.shooter == nullptr) return {};
  std::vector<Candidate> all = candidatesFor(preview, slots.shooter->type(), false, kAimAngles);
  if (game.canSwap()) {
    std::vector<Candidate> swapped = candidatesFor(preview, slots.next->type(), true, kAimAngles);
    all.insert(all.end(), swapped.begin(), swapped.end());
  }
  // A shot no finger can aim is not one a person has (the HUD covers the flattest aims).
  const automation::FingerAim finger = game.fingerAim();
  // Done before the ranking, so that no look-ahead is spent on a shot that cannot be thrown.
  std::erase_if(all, [&](const Candidate& c) { return !finger.pointFor(c.angle); });
  for (Candidate& c : all) c.value = valueOf(preview.effectOf(c.cell, c.kind), preview.goalType());
  auto byValue = [](const Candidate& a, const Candidate& b) { return a.value > b.value; };
  // Stable, so on equal values the slot bubble's shots stay ahead of the swapped ones.
  std::stable_sort(all.begin(), all.end(), byValue);
  const int look = std::min<int>(kLookAheadShots, static_cast<int>(all.size()));
  for (int i = 0; i < look; ++i) {
    Candidate& c = all[static_cast<std::size_t>(i)];
    board::Bubble* kept = slots.kept(c);
    if (kept == nullptr) continue;
    preview.apply(c.cell, *slots.thrown(c));
    // An own effect of 10 with a best follow-up of 6 becomes 13.
    c.value += kNextWeight * bestValue(preview, kept->type(), kLookAheadAngles);
    preview.undoAll();
  }
  // Only the looked-at shots need sorting again: bestValue is never below 0, so their values can
  // only have risen and they stay ahead of the rest.
  std::stable_sort(all.begin(), all.begin() + look, byValue);
  return all;
}

// The numbers follow the field order of PlayerModel: noise in degrees, seconds to look, seconds
// per 90 degrees.
PlayerModel casualPlayer() { return {"casual", false, 1.2f, 1.3f, 0.6f}; }
PlayerModel strongPlayer() { return {"strong", true, 0.4f, 0.8f, 0.4f}; }

automation::ReplayShot chooseShot(LiveGame& game, const PlayerModel& model, std::mt19937_64& rng) {
  BoardPreview preview(game.manager());
  std::vector<Candidate> ranked = rankedShots(game, preview);
  automation::ReplayShot shot;
  if (ranked.empty()) return shot;  // nothing reachable: straight up
  Candidate chosen = ranked.front();
  if (model.monteCarlo) {
    const Slots slots = slotsOf(game);
    const int top = std::min<int>(kMonteCarloShots, static_cast<int>(ranked.size()));
    std::vector<Candidate> scored(ranked.begin(), ranked.begin() + top);
    for (Candidate& c : scored) {
      // Worked out afresh, since c.value already holds a weighted follow-up from rankedShots that
      // would otherwise count twice.
      const double own = valueOf(preview.effectOf(c.cell, c.kind), preview.goalType());
      c.value = monteCarloValue(preview, slots, c, own, rng);
    }
    chosen = bestOf(scored);
  }
  std::normal_distribution<float> noise(0, model.aimNoiseDegrees);
  shot.angle = chosen.angle;
  if (model.aimNoiseDegrees > 0) {
    // A hand that strays onto the HUD is taken back to the aim it meant.
    const float thrown = std::clamp(chosen.angle + noise(rng), lowestAim(), highestAim());
    if (game.fingerAim().pointFor(thrown)) shot.angle = thrown;
  }
  shot.swap = chosen.swap;
  if (game.goalType() == core::GoalType::TimeLimit) {
    const float from = game.replay().shots.empty() ? 90 : game.replay().shots.back().angle;
    // A casual player going from 90 to 45 degrees takes 1.3 + 0.6 * 45 / 90 = 1.6 s, which is 96
    // frames at 60 a second.
    const float seconds = model.thinkSeconds + model.turnSecondsPer90 * std::abs(shot.angle - from) / 90;
    shot.waitFrames = static_cast<int>(std::lround(seconds * 60));
  }
  // The wheel is aimed at once it has stopped, as the preview saw it.
  if (game.goalType() == core::GoalType::Rotating) shot.waitFrames = preview.framesToRest();
  return shot;
}

}  // namespace autoplay
