/*
 * Plays the events after a won level on a fixed timetable. winCallback() marks the level as over,
 * drops the board and schedules three later steps by name on the owner: the bonus throw, the
 * fireworks with the banner, and the result panel. Longer effects run as routines on the owner,
 * while the scene object supplies sounds, bubbles and effects. The steps do not wait for one
 * another, so their delays must leave room for the animations. reset() calls off what is still
 * pending.
 */
#include "game/outcome/win_sequence.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/time/random.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweener.h"
#include "game/attempt/level_state.h"
#include "game/attempt/play_fields.h"
#include "game/attempt/scroll_state.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/effects/sprite_animation.h"
#include "game/outcome/end_scene.h"
#include "game/outcome/level_result.h"

namespace outcome {

using core::Commondata;
using core::G;

namespace {

constexpr float kBonusStep = 0.07f;
constexpr float kLongestBonus = 3;
constexpr float kVortexSeconds = 0.8f;
constexpr float kMarkerStagger = 0.15f;
constexpr float kFireworkSpread = 40;

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->setActive(active);
}

// A bonus bubble is thrown after its wait and, unless a pot takes it, goes once it has fallen
// out of sight below the view.
engine::Routine throwBonus(board::Bubble& bubble, float wait) {
  // The bubble is thrown first and watched afterwards; the wait also ends when there is no main
  // camera, so the bubble does not linger without a view to leave.
  co_await bubble.ShooterBall(wait);
  co_await engine::WaitUntil([&bubble] {
    const engine::Camera* camera = engine::Camera::main();
    return camera == nullptr || bubble.transform().position().y + G.radius < camera->viewBounds().min.y;
  });
  engine::Destroy(bubble.gameObject());
}

}  // namespace

// Up to 42 bubbles keep the full step, as 42 x 0.07 = 2.94 s. With 43 it would be 3.01 s, so the
// step becomes 3 / 43, and with 100 it is 0.03 s. A count of 0 takes the fixed step and never
// reaches the division.
float WinSequence::bonusStep(int num) {
  return static_cast<float>(num) * kBonusStep > kLongestBonus ? kLongestBonus / static_cast<float>(num) : kBonusStep;
}

// Both the level's own state and the shared flag are set before anything moves. The delays all
// count from this call, not from the previous step, and the names must match those the owner
// answers to and those reset() cancels.
void WinSequence::winCallback() {
  level_.iswinorlose = true;
  Commondata.game_win_or_lose = true;
  const bool wheel = Commondata.current_game_type == core::GoalType::Rotating;
  showNext0();
  // The throw started by this step launches its last bubble at most 3.8 s later, which is before
  // showNext2 in either timetable.
  owner_.invoke("showNext1", wheel ? 3 : 4);
  owner_.invoke("showNext2", wheel ? 8 : 10);
  owner_.invoke("showNext3", wheel ? 12 : 14);
  showMarkers();
  scene_.playSound(clips_.win);
  scene_.pauseMusic();
  Commondata.LevelLoaded = false;
}

void WinSequence::showMarkers() {
  if (Commondata.current_game_type != core::GoalType::TopRow) return;
  for (const engine::Ref<engine::GameObject>& marker : scroll_.top_nume) setActive(marker, true);
}

void WinSequence::showNext0() {
  DropAllBull();
  if (effects::Sprite_Animation* character = fields_.sprite_animation.get()) character->Shoot_win();
}

void WinSequence::DropAllBull() {
  board::BubbleGrid* grid = level_._grid;
  if (grid == nullptr) return;
  // The smaller of the two row counts bounds the loop, so a grid with fewer rows than G.rows is
  // not read past its end.
  const int rows = std::min(G.rows, grid->rows());
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < G.cols; ++col)
      if (board::Bubble* bubble = grid->Get(row, col)) scene_.dropBubble(*bubble);
}

void WinSequence::showNext1() {
  scene_.playMusic(clips_.gamebg_end);
  showMarkers();
  shooterAllBull();
}

// What is left over becomes the bonus: seconds in time levels, bubbles in the others. It must be
// read before the shared value is used up below, or the count would be 0.
void WinSequence::shooterAllBull() {
  scene_.clearSlots();
  int num = 0;
  if (Commondata.current_game_type == core::GoalType::TimeLimit) {
    num = std::max(Commondata.current_target_quliity - Commondata.current_game_time, 0);
    // Setting the time played to the limit makes the seconds left 0: with a limit of 60 and 45
    // played, the bonus is 15 and the clock then has nothing left.
    Commondata.current_game_time = Commondata.current_target_quliity;
  } else {
    num = std::max(Commondata.current_bull_number, 0);
    Commondata.current_bull_number = 0;
  }
  owner_.startRoutine(ShooterBegin(0));
  owner_.startRoutine(ShooterIng(kVortexSeconds, num));
  // The vortex closes after a time that grows with the count: 15 shots give 0.8 + 3 + 0.5 = 4.3 s,
  // by when the last bubble, due at 0.8 + 1.05 s, has been thrown.
  owner_.startRoutine(ShooterEnd(kVortexSeconds + static_cast<float>(num) * 0.2f + 0.5f));
}

engine::Routine WinSequence::ShooterBegin(float wait) {
  co_await engine::Wait(wait);
  engine::GameObject* vortex = scene_.makeVortex();
  // The reference is kept so that ShooterEnd can shrink the same vortex and reset() can destroy
  // it.
  win_xuanwo = vortex;
  if (vortex == nullptr) co_return;
  engine::scaleTo(*vortex, {.scale = engine::Vec3{100, 100, 100},
                            .time = kVortexSeconds,
                            .easetype = "easeInOutSine",
                            .oncomplete = "completeAnimation"});
}

engine::Routine WinSequence::ShooterIng(float wait, int num) {
  co_await engine::Wait(wait);
  const float step = bonusStep(num);
  engine::Random& random = owner_.engine().random();
  // One bubble more than the count: the label's last step to 0 goes with the last bubble.
  for (int n = num; n >= 0; --n) {
    // All bubbles are made at once and differ only in their delay. With 15 shots, n = 0 goes at
    // once and sets the label to 15, while n = 15 goes after 1.05 s and sets it to 0.
    const float delay = step * static_cast<float>(n);
    const auto kind = static_cast<board::BubbleType>(random.range(1, 7));
    // The throw runs on the bubble itself, the label's countdown on the owner.
    if (board::Bubble* bubble = scene_.makeBonusBubble(kind)) bubble->startRoutine(throwBonus(*bubble, delay));
    owner_.startRoutine(ShooterNumberDecreasee(delay, num - n));
  }
}

engine::Routine WinSequence::ShooterNumberDecreasee(float wait, int num) {
  co_await engine::Wait(wait);
  scene_.showShots(num);
}

engine::Routine WinSequence::ShooterEnd(float wait) {
  co_await engine::Wait(wait);
  engine::GameObject* vortex = win_xuanwo.get();
  // The vortex may never have been made, or may be gone by now.
  if (vortex == nullptr) co_return;
  engine::scaleTo(*vortex, {.scale = engine::Vec3{0, 0, 0},
                            .time = kVortexSeconds,
                            .easetype = "easeInOutSine",
                            .oncomplete = "completeAnimation"});
}

void WinSequence::showNext2() {
  scene_.hidePlayButtons();
  scene_.playSound(clips_.winflower);
  if (Commondata.current_game_type == core::GoalType::TopRow) {
    // The markers shrink one after another: the first at once, the third after 0.3 s.
    for (std::size_t i = 0; i < scroll_.top_nume.size(); ++i)
      owner_.startRoutine(TopBallANimtion(scroll_.top_nume[i], static_cast<float>(i) * kMarkerStagger));
  }
  randomPlayFireWord();
  owner_.startRoutine(GameComplateFireWorkChain());
  if (engine::GameObject* banner = fields_.YouWin.get()) {
    banner->setActive(true);
    engine::scaleTo(*banner, {.scale = engine::Vec3{1, 1, 1}, .time = 1.5f, .easetype = "easeInOutSine"});
    // This tween waits out the 1.5 s of growth, so the banner is gone 2.5 s after it appeared.
    engine::scaleTo(*banner, {.scale = engine::Vec3{0, 0, 0},
                              .time = 1,
                              .delay = 1.5f,
                              .easetype = "easeInOutSine",
                              .oncomplete = "youWinClose"});
  }
}

engine::Routine WinSequence::TopBallANimtion(engine::Ref<engine::GameObject> marker, float wait) {
  co_await engine::Wait(wait);
  engine::GameObject* o = marker.get();
  if (o == nullptr) co_return;
  auto* shrink = o->getBehaviour<engine::TweenScale>();
  // The tween is added once and reused afterwards. autoPlay is turned off so that a new one does
  // not start before its values are set below.
  if (shrink == nullptr) {
    shrink = &o->addBehaviour<engine::TweenScale>();
    shrink->autoPlay = false;
  }
  shrink->from = {1, 1, 1};
  shrink->to = {0, 0, 0};
  shrink->style = engine::TweenStyle::once;
  shrink->duration = 0.8f;
  // A reused tween may still stand at its end, so it is rewound before it plays.
  shrink->resetToBeginning();
  shrink->playForward();
}

void WinSequence::randomPlayFireWord() {
  if (const std::optional<engine::Vec3> at = scene_.anchor("FireWork1")) scene_.effectAt(G.effect_4fireworks, *at);
}

engine::Routine WinSequence::GameComplateFireWorkChain() {
  const std::array<int, 5> chain{G.effect_small_firework1, G.effect_small_firework2, G.effect_small_firework3,
                                 G.effect_small_firework4, G.effect_small_firework1};
  // Each side is optional: a missing anchor leaves out its bursts, and the other side keeps its
  // rhythm.
  std::optional<engine::Vec3> left = scene_.anchor("FireworkChani");
  std::optional<engine::Vec3> right = scene_.anchor("FireworkChani2");
  for (int effect : chain) {
    if (left) {
      // The anchor copy moves before each burst, so the five land 40, 80, 120, 160 and 200 units
      // from the left anchor, while the right side mirrors them.
      left->x += kFireworkSpread;
      scene_.effectAt(effect, *left);
    }
    if (right) {
      right->x -= kFireworkSpread;
      scene_.effectAt(effect, *right);
    }
    co_await engine::Wait(0.1f);
  }
}

// Manipulationdata() runs before the panel is shown. The pause flag set at the end also makes the
// swap and booster buttons return early.
void WinSequence::showNext3() {
  Manipulationdata();
  Commondata.game_save_data = true;
  setActive(fields_.planwin, true);
  Commondata.UI_win_isvisble = true;
  setActive(fields_.planbg1, true);
  Commondata.game_is_pause = true;
}

// Steps not yet begun are cancelled by name, and then the running routines are stopped. This stops
// every routine on the owner, not just those of the win, so a new attempt must start its own
// afterwards.
void WinSequence::reset() {
  for (const char* step : {"showNext1", "showNext2", "showNext3"}) owner_.cancelInvoke(step);
  owner_.stopAllRoutines();
  // With ShooterEnd stopped nothing else would shrink an open vortex, so it is destroyed here.
  if (engine::GameObject* vortex = win_xuanwo.get()) engine::Destroy(*vortex);
  win_xuanwo = nullptr;
}

}  // namespace outcome
