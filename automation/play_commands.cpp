// The console commands of a level attempt: levels, aiming and shooting, the game's state.
#include <cmath>

#include "automation/aim_point.h"
#include "automation/commands.h"
#include "automation/state_report.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/levels/levels.h"
#include "game/play/bubble_manager.h"

namespace automation {

namespace {

constexpr const char* kPlayScene = "MainPlayScene";
constexpr float kDefaultSettleSeconds = 30;

// Looks the controller up afresh on each call and throws CommandError when there is none, so
// callers never have to test for null. The reference holds only while the scene does, so fetch it
// again after running frames, as shoot does.
play::BubbleManager& controller(Session& s) {
  play::BubbleManager* manager = findController(s.engine);
  if (manager == nullptr)
    throw CommandError("no level is being played (scene '" + s.engine.scenes().active().name() + "')");
  return *manager;
}

// While levelFiles is empty the loader keeps whatever text source it has.
void serveLevelFiles(Session& s) {
  if (s.levelFiles->empty()) return;
  levels::Levels* levels = levels::Levels::Instance();
  if (levels == nullptr) throw CommandError("the level loader is gone");
  // The lambda holds its own share of the LevelFiles, so they live as long as the loader can ask
  // for them. It is the same object as the session's, not a copy, so levels served later show up
  // too.
  std::shared_ptr<const LevelFiles> files = s.levelFiles;
  levels->setTextSource([files](std::string_view name) { return files->text(name); });
}

// The level number must be set before the load is asked for, because the play scene loads its
// level in the first frame after the change, which finishSceneLoad also runs. Only then does
// loadFailed tell anything about this level.
Json play(Session& s, const Words& w) {
  w.expectCount(1, 1);
  const int level = static_cast<int>(w.integer(0, "level number", 1, core::G.GameMaxLevel));
  if (!s.engine.scenes().hasScene(kPlayScene)) throw CommandError(std::string("unknown scene '") + kPlayScene + "'");
  serveLevelFiles(s);
  core::Commondata.level_number = level;
  s.engine.scenes().loadScene(kPlayScene);
  // finishSceneLoad only tells that no load is pending any more, so the active scene's name is
  // compared as well.
  if (!s.finishSceneLoad() || s.engine.scenes().active().name() != kPlayScene)
    throw CommandError(std::string("scene '") + kPlayScene + "' did not load");
  play::BubbleManager& manager = controller(s);
  if (manager.loadFailed())
    throw CommandError("level " + std::to_string(level) + " was refused: " + manager.loadError());
  Json a = okAnswer();
  a["scene"] = kPlayScene;
  a["level"] = level;
  return a;
}

Json levelfile(Session& s, const Words& w) {
  w.expectCount(3, 3);
  const int level = static_cast<int>(w.integer(0, "level number", 1, core::G.GameMaxLevel));
  s.levelFiles->serve(level, w.text(1, "board file"), w.text(2, "shot file"));
  serveLevelFiles(s);
  Json a = okAnswer();
  a["level"] = level;
  return a;
}

// `why` points at string literals, so a Settled can be copied freely and owns nothing.
struct Settled {
  const char* why;
  long long frames;
};

// Runs frames one at a time until the game wants something from the player, the level is decided
// or the time is up. 30 seconds gives a limit of 1800 frames; 0 seconds still runs the one frame.
// The limit is tested last, so a state reached on the final frame is reported as itself and not as
// "timeout". A quit request also ends the loop as "timeout".
Settled settleFor(Session& s, float seconds) {
  engine::Ref<play::BubbleManager> manager(&controller(s));
  const long long limit = static_cast<long long>(std::ceil(seconds / Session::kFrameTime));
  // The first frame always runs, so input given just before ("release") takes effect.
  long long run = s.frames(1);
  while (true) {
    // A frame can replace the scene and take the manager with it, so the Ref is tested before each
    // use.
    if (!manager) return {"scene", run};
    if (manager->aimingOpen()) return {"aiming", run};
    if (outcomeOf(s.engine, *manager) != "playing") return {"outcome", run};
    if (guideWaits(s.engine)) return {"guide", run};
    if (run >= limit || s.engine.quitRequested()) return {"timeout", run};
    run += s.frames(1);
  }
}

// The controller is looked up again here because settling may have left the play scene; "outcome"
// is then missing from the answer.
Json settledAnswer(Session& s, Json a, Settled settled) {
  a["settled"] = settled.why;
  a["frames"] = settled.frames;
  if (play::BubbleManager* manager = findController(s.engine)) a["outcome"] = outcomeOf(s.engine, *manager);
  return a;
}

Json settle(Session& s, const Words& w) {
  w.expectCount(0, 1);
  float seconds = kDefaultSettleSeconds;
  if (w.has(0)) {
    seconds = w.number(0, "seconds");
    // Words::number has already refused NaN and infinity, so these two comparisons are enough.
    if (seconds < 0 || seconds > 3600) throw CommandError("seconds must be 0 to 3600");
  }
  return settledAnswer(s, okAnswer(), settleFor(s, seconds));
}

engine::Vec2 aimPoint(Session& s, float degrees) {
  const std::optional<engine::Vec2> at = FingerAim(s, controller(s)).pointFor(degrees);
  if (!at)
    throw CommandError(
        "no point on the ray at that angle can take a finger (above the shooting point, on the screen "
        "and clear of the HUD)");
  return *at;
}

// The first aim begins a touch and later ones move that same touch. No frame runs here: the game
// sees the finger once another command runs frames. fingerAt is kept so that release lifts the
// finger where it was last put.
Json aim(Session& s, const Words& w) {
  w.expectCount(1, 1);
  const engine::Vec2 at = aimPoint(s, w.number(0, "angle"));
  s.input().injectTouch(s.fingerDown ? engine::TouchPhase::Moved : engine::TouchPhase::Began, at.x, at.y);
  s.fingerDown = true;
  s.fingerAt = at;
  Json a = okAnswer();
  a["x"] = rounded(at.x);
  a["y"] = rounded(at.y);
  return a;
}

Json release(Session& s, const Words& w) {
  w.expectCount(0, 0);
  if (!s.fingerDown) throw CommandError("no finger is down to lift (aim first)");
  s.input().injectTouch(engine::TouchPhase::Ended, s.fingerAt.x, s.fingerAt.y);
  s.fingerDown = false;
  return okAnswer();
}

// A whole throw in one command: press, one frame, lift, one frame, then the same settling as
// settle. Press and lift get a frame each so that the game sees the finger held before it goes up.
// A finger already down from aim is moved, not pressed a second time.
Json shoot(Session& s, const Words& w) {
  w.expectCount(1, 2);
  const float degrees = w.number(0, "angle");
  float seconds = kDefaultSettleSeconds;
  if (w.has(1)) {
    seconds = w.number(1, "seconds");
    if (seconds < 0 || seconds > 3600) throw CommandError("seconds must be 0 to 3600");
  }
  if (!controller(s).aimingOpen())
    throw CommandError("aiming is not open now (the board moves, a shot flies or the level is decided); settle first");
  const engine::Vec2 at = aimPoint(s, degrees);
  engine::Input& input = s.input();
  input.injectTouch(s.fingerDown ? engine::TouchPhase::Moved : engine::TouchPhase::Began, at.x, at.y);
  s.frames(1);
  input.injectTouch(engine::TouchPhase::Ended, at.x, at.y);
  s.fingerDown = false;
  s.frames(1);
  play::BubbleManager& manager = controller(s);
  // Either flag counts as a throw. When neither is set after the release frame, there is no shot
  // to settle, so the command fails here.
  if (!manager.state()._firedJudge && !manager.state()._fired)
    throw CommandError("the release did not fire (the game did not take the aim)");
  Json a = okAnswer();
  // This is the angle the game holds after the release, not the one that was asked for.
  a["angle"] = rounded(manager.state()._shootingAngle);
  return settledAnswer(s, std::move(a), settleFor(s, seconds));
}

// The kinds have gaps between their ranges, so a plain upper bound will not do: 27 passes the 0 to
// 1000 check in give but is refused here. The cast to BubbleType would accept it without
// complaint.
bool isKind(long long k) {
  return (k >= 1 && k <= 6) || (k >= 11 && k <= 14) || (k >= 21 && k <= 26) || (k >= 31 && k <= 40) ||
         (k >= 51 && k <= 54);
}

Json give(Session& s, const Words& w) {
  w.expectCount(1, 1);
  const long long kind = w.integer(0, "kind", 0, 1000);
  if (!isKind(kind)) throw CommandError("kind " + std::to_string(kind) + " is not a bubble kind");
  if (!controller(s).giveShooter(static_cast<board::BubbleType>(kind)))
    throw CommandError("there is no bubble in the firing slot to give kind " + std::to_string(kind));
  Json a = okAnswer();
  a["shooter"] = kind;
  return a;
}

// Uses findController and not controller, so the command also answers when no level is being
// played.
Json state(Session& s, const Words& w) {
  w.expectCount(0, 0);
  return stateReport(s.engine, findController(s.engine));
}

Json cell(Session& s, const Words& w) {
  w.expectCount(2, 2);
  // These wide limits only keep the casts to int in range; cellPosition checks the index against
  // the real board and throws for a cell outside it.
  const board::Index idx(static_cast<int>(w.integer(0, "row", 0, 100000)),
                         static_cast<int>(w.integer(1, "column", 0, 100000)));
  play::BubbleManager& manager = controller(s);
  const engine::Vec3 at = cellPosition(manager, idx);
  Json a = okAnswer();
  a["x"] = rounded(at.x);
  a["y"] = rounded(at.y);
  const board::Bubble* bubble = manager.state()._grid != nullptr ? manager.state()._grid->Get(idx) : nullptr;
  a["kind"] = bubble != nullptr ? board::toInt(bubble->type()) : 0;
  return a;
}

}  // namespace

// The handlers are local to this file, so a new command can be reached only once it is entered
// here.
void addPlayCommands(CommandTable& table) {
  table["play"] = play;
  table["levelfile"] = levelfile;
  table["settle"] = settle;
  table["aim"] = aim;
  table["release"] = release;
  table["shoot"] = shoot;
  table["give"] = give;
  table["state"] = state;
  table["cell"] = cell;
}

}  // namespace automation
