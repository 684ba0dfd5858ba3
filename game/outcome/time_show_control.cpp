/*
 * Runs the countdown number and its ring of segments. Raising time_model_show in Commondata
 * restarts it: the number first climbs to the limit, then follows the limit less the time played.
 * The label and the ring are touched only when their values change. A separate endless routine,
 * begun in start(), makes the ring ripple.
 */
#include "game/outcome/time_show_control.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "game/core/commondata.h"

namespace outcome {

using core::Commondata;

namespace {

constexpr int kSegments = 8;
constexpr float kCountUpStep = 0.03f;
constexpr float kSegmentSeconds = 0.4f;
constexpr float kRipplePause = 6;
constexpr float kRippleStagger = 0.2f;
constexpr float kRippleLeg = 0.4f;

// How far each segment of the ring nods outwards in a ripple, in canvas units.
constexpr std::array<engine::Vec3, kSegments> kRippleOffsets{{
    {2, 2, 0},
    {2, 0, 0},
    {2, 0, 0},
    {2, -2, 0},
    {0, 2, 0},
    {-2, -2, 0},
    {-2, 0, 0},
    {-2, 2, 0},
}};

}  // namespace

// The eighth is a whole number, so the remainder falls to the last segment. With a limit of 60 an
// eighth is 7: 28 seconds light 4 segments, 29 light 5, and 57 to 60 pass all the steps and light
// 8.
int TimeShowControl::litSegments(int seconds, int limit) {
  if (seconds <= 0) return 0;
  const int eighth = limit / kSegments;
  for (int k = 1; k <= kSegments; ++k)
    if (seconds <= k * eighth) return k;
  return kSegments;
}

void TimeShowControl::start() { startRoutine(ripple()); }

// Two flags give the phase: time_start while counting up, time_is while counting down. The restart
// sets the first and clears the second, so the time played has no effect until the climb is over.
void TimeShowControl::update() {
  if (Commondata.time_model_show) {
    Commondata.time_model_show = false;
    current_num = 0;
    time_start = true;
    time_is = false;
    // Tweens left from the previous run are stopped, so that they do not work on the segments
    // during the new climb.
    for (auto it = image_list.rbegin(); it != image_list.rend(); ++it)
      if (engine::GameObject* segment = it->get()) engine::stopTweens(*segment);
  }
  const int limit = Commondata.current_target_quliity;
  if (time_start) {
    time_ += engine().time().deltaTime();
    if (time_ >= kCountUpStep) {
      // The timer restarts from 0 instead of keeping the surplus, so a slow frame still adds just
      // one. A limit of 60 therefore takes at least 1.8 s.
      time_ = 0;
      ++current_num;
      if (current_num >= limit) {
        time_start = false;
        time_is = true;
      }
    }
  }
  // Time played beyond the limit shows 0, not a negative number.
  if (time_is) current_num = std::max(0, limit - Commondata.current_game_time);
  if (current_num == last_num) return;
  last_num = current_num;
  if (engine::Label* label = text_num.get()) label->text = std::to_string(current_num);
  current_ban_num = litSegments(current_num, limit);
  if (current_ban_num == last_ban_num) return;
  updateSegments(current_ban_num);
  last_ban_num = current_ban_num;
}

// Only segments whose active state differs from the wanted one get a tween. A segment going out
// stays active while it shrinks and is hidden by its completion call, since hiding it here would
// cut the animation off.
void TimeShowControl::updateSegments(int lit) {
  for (std::size_t i = 0; i < image_list.size(); ++i) {
    engine::GameObject* segment = image_list[i].get();
    if (segment == nullptr) continue;
    const bool wanted = static_cast<int>(i) < lit;
    if (wanted && !segment->activeSelf()) {
      segment->setActive(true);
      const float size = static_cast<int>(i) < kSegments ? 1.0f : 0.0f;
      engine::scaleTo(*segment,
                      {.scale = engine::Vec3{size, size, 1}, .time = kSegmentSeconds, .easetype = "easeInOutSine"});
    } else if (!wanted && segment->activeSelf()) {
      engine::scaleTo(*segment, {.scale = engine::Vec3{0, 0, 1},
                                 .time = kSegmentSeconds,
                                 .easetype = "easeInOutSine",
                                 .oncomplete = "TweenScalcomplete"});
    }
  }
}

engine::Routine TimeShowControl::ripple() {
  while (true) {
    co_await engine::Wait(kRipplePause);
    int step = 0;
    // The ripple starts from the last segment in the list, which gets step 0 and the first offset.
    for (auto it = image_list.rbegin(); it != image_list.rend(); ++it) startRoutine(rippleOne(*it, step++));
  }
}

// The reference is taken by value because the routine outlives the loop that started it.
engine::Routine TimeShowControl::rippleOne(engine::Ref<engine::GameObject> segment, int step) {
  co_await engine::Wait(kRippleStagger * static_cast<float>(step));
  engine::GameObject* o = segment.get();
  // The segment may have been destroyed or have gone out during the wait.
  if (o == nullptr || !o->activeSelf()) co_return;
  // The resting place is read anew each time, so the segment must be at rest here. With eight
  // segments the last move ends after 1.4 + 0.8 = 2.2 s, well before the next ripple at 6 s.
  const engine::Vec3 home = o->transform().localPosition();
  const engine::Vec3 offset = step < kSegments ? kRippleOffsets[static_cast<std::size_t>(step)] : engine::Vec3{};
  engine::moveTo(*o, {.position = home + offset, .time = kRippleLeg, .easetype = "easeOutQuad", .islocal = true});
  // The delay equals the length of the outward move, so the way back begins just as that ends.
  engine::moveTo(
      *o, {.position = home, .time = kRippleLeg, .delay = kRippleLeg, .easetype = "easeOutBack", .islocal = true});
}

}  // namespace outcome
