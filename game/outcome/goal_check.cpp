#include "game/outcome/goal_check.h"

#include "game/attempt/play_fields.h"
#include "game/attempt/resolve_state.h"
#include "game/core/commondata.h"
#include "game/core/goal_type.h"

namespace outcome {

using core::Commondata;

namespace {

// The countdown ticks once a second for the last ten seconds.
constexpr int kCountdownSeconds = 10;
// Falling monsters get this long to reach a pot after the last shot.
constexpr float kMonsterGraceSeconds = 4;

}  // namespace

Verdict GoalCheck::WinOrLose(float stepSeconds) {
  starSounds();
  switch (Commondata.current_game_type) {
    case core::GoalType::TimeLimit: return winorlose_one(stepSeconds);
    case core::GoalType::TopRow: return winorlose_two();
    case core::GoalType::Rescue: return winorlose_three();
    case core::GoalType::Rotating: return winorlose_four();
    case core::GoalType::Monster: return winorlose_five(stepSeconds);
    default: return Verdict::undecided;
  }
}

void GoalCheck::starSounds() {
  const float score = Commondata.current_Fraction;
  const float target = Commondata.max_Fraction;
  struct Threshold {
    float at;
    bool& pending;
  };
  for (Threshold t : {Threshold{target / 3, fields_.start_can_1}, Threshold{target * 2 / 3, fields_.start_can_2},
                      Threshold{target, fields_.start_can_3}}) {
    if (score >= t.at && t.pending) {
      scene_.playSound(clips_.mainscenegetstar);
      t.pending = false;
    }
  }
}

Verdict GoalCheck::winorlose_one(float stepSeconds) {
  attempt::PlayFields& f = fields_;
  f.Target_current_time += stepSeconds;
  if (f.Target_current_time >= 1) {
    f.Target_current_time = 0;  // the part of the step past the second is dropped
    ++resolve_.Target_current_number;
    Commondata.current_game_time = resolve_.Target_current_number;
    if (f.Target_quantity - resolve_.Target_current_number <= kCountdownSeconds) scene_.playSound(clips_.daojishi);
  }
  if (scene_.boardCount() == 0) return Verdict::won;
  if (resolve_.Target_current_number >= f.Target_quantity) {
    scene_.playSound(clips_.timeover);
    return Verdict::lost;
  }
  return Verdict::undecided;
}

Verdict GoalCheck::winorlose_two() {
  if (resolve_.Target_current_number >= fields_.Target_quantity || scene_.boardCount() == 0) return Verdict::won;
  if (!scene_.shotLeft()) return Verdict::lost;
  return Verdict::undecided;
}

Verdict GoalCheck::winorlose_three() { return winorlose_two(); }

Verdict GoalCheck::winorlose_four() {
  if (scene_.boardCount() > 1) return scene_.shotLeft() ? Verdict::undecided : Verdict::lost;
  scene_.playSound(clips_.dropMonster);
  return Verdict::won;
}

Verdict GoalCheck::winorlose_five(float stepSeconds) {
  if (resolve_.Target_current_number >= fields_.Target_quantity) return Verdict::won;
  // An empty board loads no more shooters, so it is out of shots too: without this the attempt
  // would hang for ever with the monsters still to find.
  if (scene_.shotLeft() && scene_.boardCount() > 0) return Verdict::undecided;
  fields_.type_5_wait_time += stepSeconds;
  if (fields_.type_5_wait_time > kMonsterGraceSeconds) {
    fields_.type_5_wait_time = 0;
    return Verdict::lost;
  }
  return Verdict::undecided;
}

}  // namespace outcome
