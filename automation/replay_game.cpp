/*
 * Plays games through the console's own text commands, and steps frames directly where it has to
 * wait for the game. playReplay chains the steps: startReplayGame, playReplayShot for each throw,
 * finishWin after a win, then the "state" answer. A recorded wait is counted from the moment
 * aiming is open and the bubble rests in its slot, so the order of the steps and the frames they
 * run decide whether a recording comes out the same.
 */
#include "automation/replay_game.h"

#include <cmath>
#include <cstdio>

#include "automation/state_report.h"
#include "engine/store/store_system.h"
#include "game/board/bubble.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/play/bubble_manager.h"
#include "game/tutorial/guide_table.h"

namespace automation {

namespace {

constexpr int kGuidePanels = 20;
constexpr int kLives = 5;
constexpr const char* kSwapButton = "Canvas/Panelmain/Exchange/ButtonSwap";
// A swapped bubble rides its path to the slot in well under a second.
constexpr int kSlotFrames = 120;
// The win timeline flies every shot left off as bonus before its panel.
constexpr float kWinSeconds = 600;
constexpr float kDecideSeconds = 10;

play::BubbleManager& controllerOf(Console& console) {
  play::BubbleManager* manager = findController(console.session().engine);
  if (manager == nullptr) throw CommandError("no level is being played");
  return *manager;
}

// Compares x and y only, with a tolerance of 0.01 since the bubble's position is a float that
// moves towards the slot. An empty slot counts as not ready.
bool shooterInSlot(const play::BubbleManager& manager) {
  const board::Bubble* shooter = manager.state()._shooter.get();
  if (shooter == nullptr) return false;
  const engine::Vec3 at = shooter->transform().position();
  const engine::Vec3 slot = manager.GetShooterPosition();
  return std::abs(at.x - slot.x) < 0.01f && std::abs(at.y - slot.y) < 0.01f;
}

}  // namespace

// An answer without an "ok" field is treated as a failure, like one where it is false.
Json mustAnswer(Console& console, const std::string& line) {
  std::optional<Json> a = console.answer(line);
  if (!a) throw CommandError("'" + line + "' gave no answer");
  if (!a->value("ok", false)) throw CommandError("'" + line + "': " + a->value("error", std::string("failed")));
  return *a;
}

// The guides and lives are stored before "play" so that the level starts with them in place. The
// seed also goes first, so that random numbers drawn while the level loads already come from it.
void startReplayGame(Console& console, int level, std::uint64_t seed) {
  engine::SettingsStore& store = engine::StoreSystem::of(console.session().engine).settings();
  for (int panel = 1; panel <= kGuidePanels; ++panel) store.setInt(tutorial::savedKey(panel), 1);
  store.setInt(core::G.guide_shooter, 1);
  store.setInt(core::G.count_heart_number, kLives);
  mustAnswer(console, "seed " + std::to_string(seed));
  mustAnswer(console, "play " + std::to_string(level));
  const Json settled = mustAnswer(console, "settle");
  // settle also answers ok when it stops for a guide, an outcome or the time limit, so the reason
  // has to be checked.
  if (settled.value("settled", std::string()) != "aiming")
    throw CommandError("level " + std::to_string(level) + " never opened aiming (" +
                       settled.value("settled", std::string()) + ")");
}

std::optional<Json> playReplayShot(Console& console, const ReplayShot& shot) {
  if (!controllerOf(console).aimingOpen()) mustAnswer(console, "settle");
  if (shot.swap) mustAnswer(console, std::string("click ") + kSwapButton);
  Session& session = console.session();
  // Waits at most 120 frames, two seconds of game time, and goes on either way; if aiming is still
  // closed then, the shoot command refuses the throw.
  for (int i = 0; i < kSlotFrames; ++i) {
    const play::BubbleManager& manager = controllerOf(console);
    if (manager.aimingOpen() && shooterInSlot(manager)) break;
    session.frames(1);
  }
  session.frames(shot.waitFrames);
  // The goal check runs between shots too: a level may be decided while the hand waits.
  if (outcomeOf(session.engine, controllerOf(console)) != "playing") return std::nullopt;
  char angle[32];
  // The same nine digits as in the replay file, so a live game and its replay pass the same angle
  // to "shoot".
  std::snprintf(angle, sizeof angle, "%.9g", static_cast<double>(shot.angle));
  try {
    return mustAnswer(console, std::string("shoot ") + angle);
  } catch (const CommandError&) {
    // The clock can run out between the press and the release: the level is decided, and the
    // release lands on its offer.
    if (outcomeOf(session.engine, controllerOf(console)) != "playing") return std::nullopt;
    throw;
  }
}

FingerAim fingerAim(Console& console) { return FingerAim(console.session(), controllerOf(console)); }

// Runs up to 36000 frames but stops as soon as the win panel's flag is set, and runs none if it
// already is. A frame count of 0 means that the game asked to quit.
bool finishWin(Console& console) {
  Session& session = console.session();
  const long long limit = static_cast<long long>(kWinSeconds / Session::kFrameTime);
  for (long long run = 0; run < limit && !core::Commondata.UI_win_isvisble; ++run)
    if (session.frames(1) == 0) break;
  return core::Commondata.UI_win_isvisble;
}

Json playReplay(Console& console, const Replay& replay) {
  startReplayGame(console, replay.level, replay.seed);
  for (const ReplayShot& shot : replay.shots) {
    if (outcomeOf(console.session().engine, controllerOf(console)) != "playing") break;
    // The result can be dropped: if the level was decided before the throw, the outcome test at
    // the top of the loop or the one below sees it.
    playReplayShot(console, shot);
  }
  // The goal check may decide the level a moment after the last throw settles.
  const long long limit = static_cast<long long>(kDecideSeconds / Session::kFrameTime);
  for (long long run = 0; run < limit && outcomeOf(console.session().engine, controllerOf(console)) == "playing"; ++run)
    if (console.session().frames(1) == 0) break;
  // The bonus shots and stars come with the win timeline, so it has to finish before the state is
  // read.
  if (outcomeOf(console.session().engine, controllerOf(console)) == "won") finishWin(console);
  return mustAnswer(console, "state");
}

}  // namespace automation
