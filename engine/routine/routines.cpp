/*
 * Runs coroutines from the frame loop: start runs one up to its first wait, update resumes those
 * whose wait is due, and reap frees those that ended. Stopping only sets a flag on the task. The
 * coroutine frame is destroyed later by reap, which skips a task still on the call stack and does
 * nothing while update is walking tasks_.
 */
#include "engine/routine/routines.h"

#include <algorithm>
#include <exception>

#include "engine/log/log.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Guards against a wait so short that catching up would spin for ages.
constexpr int kMaxResumesPerFrame = 1000;

bool ended(const detail::RoutineTask& t) { return t.finished || t.cancelled || t.failed; }

}  // namespace

Routines::~Routines() {
  for (auto& t : tasks_) destroy(*t);
}

void Routines::destroy(detail::RoutineTask& task) {
  if (task.root) task.root.destroy();
  task.root = nullptr;
  task.leaf = nullptr;
}

RoutineId Routines::start(Routine routine, const void* owner) {
  if (!routine.valid() || routine.done()) return 0;
  auto task = std::make_unique<detail::RoutineTask>();
  task->scheduler = this;
  task->id = nextId_++;
  task->owner = owner;
  // The task now owns the coroutine frame, so from here destroy must free it.
  task->root = routine.release();
  task->leaf = task->root;
  task->root.promise().task = task.get();
  task->resumedAt = time_.preciseTime();
  task->realResumedAt = time_.unscaledTime();
  detail::RoutineTask* raw = task.get();
  // Stored before the first resume, so the routine can already be stopped by id or owner while it
  // runs. raw stays valid if a nested start grows the vector, because the vector holds pointers.
  tasks_.push_back(std::move(task));
  resume(*raw);
  // Read before reap, which may free the task.
  RoutineId id = ended(*raw) ? 0 : raw->id;
  reap();
  return id;
}

void Routines::resume(detail::RoutineTask& task) {
  // A routine may start another while running, so resumes nest and the outer task has to be put
  // back afterwards.
  detail::RoutineTask* previous = running_;
  running_ = &task;
  task.wake = detail::WakeKind::none;
  task.condition = nullptr;
  task.onStack = true;
  task.leaf.resume();
  task.onStack = false;
  running_ = previous;
  if (!ended(task) && task.wake == detail::WakeKind::none) {
    // Suspended on something that is not one of our waits: treat it as "next frame".
    task.wake = detail::WakeKind::frame;
    task.wakeFrame = time_.frameCount() + 1;
  }
}

void Routines::update() {
  ++updating_;
  const double now = time_.preciseTime();
  const double realNow = time_.unscaledTime();
  const std::uint64_t frame = time_.frameCount();
  // Indexed because a resumed routine may append tasks; those are visited in this same pass.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    detail::RoutineTask* t = tasks_[i].get();
    for (int resumes = 0; !ended(*t) && !t->onStack; ++resumes) {
      bool due = false;
      switch (t->wake) {
        case detail::WakeKind::time:
          due = t->wakeAt <= now + 1e-9;
          // Keeps the intended time, not the frame's. With 0.1 s waits and a 0.25 s frame, the
          // routine resumes for 0.1 and 0.2, and the wait ending at 0.3 stays pending.
          if (due) t->resumedAt = t->wakeAt;
          break;
        case detail::WakeKind::realtime:
          due = t->wakeAt <= realNow + 1e-9;
          if (due) t->realResumedAt = t->wakeAt;
          break;
        case detail::WakeKind::frame: due = frame >= t->wakeFrame; break;
        case detail::WakeKind::condition:
          if (frame >= t->wakeFrame) {
            try {
              // An empty condition counts as met.
              due = !t->condition || t->condition();
            } catch (const std::exception& e) {
              log::error(std::string("routine wait condition failed: ") + e.what());
              t->failed = true;
            }
          }
          break;
        case detail::WakeKind::none: break;
      }
      if (!due) break;
      if (t->wake != detail::WakeKind::time) t->resumedAt = now;
      if (t->wake != detail::WakeKind::realtime) t->realResumedAt = realNow;
      // resumes counts from 0, so the 1001st resume is the last one this frame.
      if (resumes >= kMaxResumesPerFrame) {
        // Drop the backlog rather than spin; the routine carries on from now.
        t->resumedAt = now;
        t->realResumedAt = realNow;
      }
      resume(*t);
      if (resumes >= kMaxResumesPerFrame) break;
    }
  }
  --updating_;
  reap();
}

void Routines::stop(RoutineId id) {
  for (auto& t : tasks_)
    if (t->id == id) t->cancelled = true;
  reap();
}

// A null owner matches every routine started without one.
void Routines::stopAll(const void* owner) {
  for (auto& t : tasks_)
    if (t->owner == owner) t->cancelled = true;
  reap();
}

bool Routines::isRunning(RoutineId id) const {
  return std::any_of(tasks_.begin(), tasks_.end(), [&](const auto& t) { return t->id == id && !ended(*t); });
}

std::size_t Routines::count() const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !ended(*t); }));
}

std::size_t Routines::count(const void* owner) const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [&](const auto& t) { return t->owner == owner && !ended(*t); }));
}

void Routines::reap() {
  // Erasing now would shift the indices update is using; it calls reap again when done.
  if (updating_ > 0) return;
  std::vector<std::unique_ptr<detail::RoutineTask>> doomed;
  for (auto& t : tasks_)
    if (ended(*t) && !t->onStack) doomed.push_back(std::move(t));
  if (doomed.empty()) return;
  // The null slots go first, so calls made during destruction never meet one in tasks_.
  std::erase(tasks_, nullptr);
  // Destroying a frame runs its locals' destructors, which may start or stop routines.
  for (auto& t : doomed) destroy(*t);
}

}  // namespace engine
