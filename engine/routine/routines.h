#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace engine {

class Time;

namespace detail {

enum class WakeKind { none, time, realtime, frame, condition };

// One started routine: its outermost coroutine, the innermost one currently suspended, and
// what it waits for.
struct RoutineTask {
  Routines* scheduler = nullptr;
  RoutineId id = 0;
  const void* owner = nullptr;
  Routine::Handle root;
  Routine::Handle leaf;
  WakeKind wake = WakeKind::none;
  double wakeAt = 0;     // time or realtime to wake at
  double resumedAt = 0;  // the intended time of the last resume: the base of the next wait
  double realResumedAt = 0;
  std::uint64_t wakeFrame = 0;
  std::function<bool()> condition;
  bool finished = false;
  bool cancelled = false;
  bool failed = false;
  bool onStack = false;  // being resumed right now: cannot be destroyed yet
};

}  // namespace detail

// Runs every started routine on the engine clock.
class Routines {
 public:
  explicit Routines(const Time& time) : time_(time) {}
  ~Routines();
  Routines(const Routines&) = delete;
  Routines& operator=(const Routines&) = delete;

  // Runs the routine at once up to its first wait. Owner is any address (usually the behaviour)
  // used by stopAll(owner). Returns 0 if the routine already ended.
  RoutineId start(Routine routine, const void* owner = nullptr);
  void stop(RoutineId id);
  void stopAll(const void* owner);
  bool isRunning(RoutineId id) const;
  std::size_t count() const;  // routines not yet ended
  std::size_t count(const void* owner) const;

  // The routine phase of a frame: resumes what is due. Chained short waits catch up within
  // one frame so they keep their intended times.
  void update();

  // Used by the awaiters.
  const Time& time() const { return time_; }

 private:
  void resume(detail::RoutineTask& task);
  void reap();
  static void destroy(detail::RoutineTask& task);

  const Time& time_;
  std::vector<std::unique_ptr<detail::RoutineTask>> tasks_;
  RoutineId nextId_ = 1;
  int updating_ = 0;
  detail::RoutineTask* running_ = nullptr;
};

}  // namespace engine
