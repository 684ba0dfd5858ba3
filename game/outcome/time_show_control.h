#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace outcome {

// The clock of time-limit levels: the seconds left in the middle of a ring of eight segments
// that goes out as the time runs down. Each level start or bought extension counts the number
// up to the limit first; every 6 s a ripple runs round the lit segments.
class TimeShowControl : public engine::Behaviour {
 public:
  int current_ban_num = 0;
  int last_ban_num = 0;
  int current_num = 0;
  int last_num = 0;
  bool time_start = false;
  bool time_is = false;
  float time_ = 0;
  engine::Ref<engine::Label> text_num;
  // The segments, each hidden by its own "TweenScalcomplete" once it has shrunk away.
  std::vector<engine::Ref<engine::GameObject>> image_list;

  void start() override;
  void update() override;

  // Segments lit with `seconds` left of `limit`: each stands for an eighth of the limit, in
  // whole seconds; with a limit under 8 all stay lit until the time is out.
  static int litSegments(int seconds, int limit);

 private:
  void updateSegments(int lit);
  engine::Routine ripple();
  engine::Routine rippleOne(engine::Ref<engine::GameObject> segment, int step);
};

}  // namespace outcome
