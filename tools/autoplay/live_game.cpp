/*
 * Wraps the headless engine in plain calls for the bots. The constructor installs a window,
 * registers the scenes and then opens the console; after that, start begins an attempt and fire
 * throws through the console while the replay grows. Queries read the global Commondata or the
 * current BubbleManager. Calls that need the manager throw unless a level is being played, so
 * start comes first.
 */
#include "tools/autoplay/live_game.h"

#include <cstdlib>

#include "automation/replay_game.h"
#include "automation/state_report.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/render_system.h"
#include "game/attempt/play_fields.h"
#include "game/board/bubble.h"
#include "game/core/commondata.h"
#include "game/core/goal_type.h"
#include "game/play/bubble_manager.h"
#include "game/play/shooter_queue.h"
#include "game/rules/catch_area.h"
#include "scenes/register_scenes.h"

namespace autoplay {

namespace {

constexpr const char* kSwapButton = "Canvas/Panelmain/Exchange/ButtonSwap";

engine::Engine::Options headlessOptions() {
  engine::Engine::Options options;
  options.headless = true;
  options.mute = true;
  // The oracle and the job pool fork mid-game.
  options.soundDevice = false;
  return options;
}

}  // namespace

// SDL reads these variables when it starts, so they must be set before a LiveGame is built. The
// final 0 leaves a variable that is already set as it is.
void useHeadlessDrivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

LiveGame::LiveGame() : engine_(headlessOptions()) {
  engine::WindowOptions window;
  window.headless = true;
  engine::installWindow(engine_, window);
  scenes::registerScenes(engine_);
  console_ = std::make_unique<automation::Console>(engine_);
}

LiveGame::~LiveGame() = default;

void LiveGame::start(int level, std::uint64_t seed) {
  // A new record for each attempt keeps the shots of the last one out of its replay.
  replay_ = automation::Replay{level, seed, {}};
  automation::startReplayGame(*console_, level, seed);
}

void LiveGame::fire(const automation::ReplayShot& shot) {
  if (automation::playReplayShot(*console_, shot)) replay_.shots.push_back(shot);
}

void LiveGame::finishWin() { automation::finishWin(*console_); }

// Call it after start, since the goal type of the running level decides what is raised. It adds to
// the present budget, so a second call lifts again.
void LiveGame::liftBudget(int shots, int seconds) {
  if (goalType() == core::GoalType::TimeLimit) {
    // The time limit is held in two places, the global data and the manager's fields, and both
    // must rise by the same amount: with 900 more, 60 becomes 960 in each.
    core::Commondata.current_target_quliity += seconds;
    manager().fields().Target_quantity += seconds;
  } else {
    core::Commondata.current_bull_number += shots;
  }
}

// The controller is looked up on each call and not kept, so a new attempt leaves no stale pointer
// here.
play::BubbleManager& LiveGame::manager() {
  play::BubbleManager* manager = automation::findController(engine_);
  if (manager == nullptr) throw automation::CommandError("no level is being played");
  return *manager;
}

Outcome LiveGame::outcome() {
  const std::string what = automation::outcomeOf(engine_, manager());
  if (what == "won") return Outcome::won;
  // An offer to buy more is the loss the player would take by declining it.
  if (what == "lost" || what == "offer") return Outcome::lost;
  return Outcome::playing;
}

int LiveGame::goalType() const { return core::Commondata.current_game_type; }
int LiveGame::shotsLeft() const { return core::Commondata.current_bull_number; }
float LiveGame::score() const { return core::Commondata.current_Fraction; }
float LiveGame::maxScore() const { return core::Commondata.max_Fraction; }

std::array<int, 5> LiveGame::potCatches() {
  std::array<int, 5> out{};
  for (rules::CatchArea* area : manager().gameObject().scene().behavioursOfType<rules::CatchArea>(true)) {
    const std::string& name = area->gameObject().name();
    // Only the names Pot1 to Pot5 pass; Pot3 fills slot 2.
    if (name.size() != 4 || name.rfind("Pot", 0) != 0 || name[3] < '1' || name[3] > '5') continue;
    out[static_cast<std::size_t>(name[3] - '1')] = area->caught.bubbles + area->caught.monsters;
  }
  return out;
}

int LiveGame::secondsGone() { return goalCurrent(); }
bool LiveGame::secondBegun() { return manager().fields().Target_current_time > 0; }
int LiveGame::stars() const { return core::Commondata.current_game_star; }
int LiveGame::goalCurrent() { return manager().Target_current_number(); }
int LiveGame::goalQuantity() { return manager().Target_quantity(); }

// Falls in whole steps: a limit of 60 with 12 gone gives 48.
float LiveGame::secondsLeft() { return static_cast<float>(goalQuantity() - goalCurrent()); }

board::BubbleType LiveGame::shooter() {
  const board::Bubble* bubble = manager().state()._shooter.get();
  return bubble != nullptr ? bubble->type() : board::BubbleType::None;
}

// An empty place gives no value here, while shooter() reports it as BubbleType::None.
std::optional<board::BubbleType> LiveGame::next() {
  const board::Bubble* bubble = manager().state()._next.get();
  if (bubble == nullptr) return std::nullopt;
  return bubble->type();
}

bool LiveGame::canSwap() {
  const engine::GameObject* button = engine_.scenes().find(kSwapButton);
  const std::optional<board::BubbleType> waiting = next();
  // Two bubbles of the same type do not count as a swap, nor does a shooter that ShooterQueue
  // classes as a booster or reward.
  return button != nullptr && button->activeInHierarchy() && waiting && *waiting != shooter() &&
         !play::ShooterQueue::isBoosterOrReward(shooter());
}

automation::FingerAim LiveGame::fingerAim() { return automation::fingerAim(*console_); }

}  // namespace autoplay
