/*
 * Links routines into parent and child chains and records what each waits for. A whole chain
 * shares one task, whose leaf is the innermost routine: awaiting a child moves the leaf down, and
 * the child's end moves it back up. The waits resume nothing themselves; they write the wake
 * condition into the task and leave the coroutine suspended.
 */
#include "engine/routine/routine.h"

#include <exception>
#include <string>

#include "engine/log/log.h"
#include "engine/routine/routines.h"
#include "engine/time/time.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, nullptr);
  }
  return *this;
}

Routine::~Routine() {
  // Destroying a frame also destroys the Routine objects held in it, so an awaited child goes with
  // its parent.
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  child.task = parent.promise().task;
  child.parent = parent;
  if (child.task != nullptr) child.task->leaf = handle_;
  // Returning the handle starts the child at once, in place of the parent and without deepening
  // the stack.
  return handle_;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  detail::RoutineTask* task = p.task;
  // unhandled_exception() has run by now, so a failed child never resumes its parent; control
  // returns to whoever resumed the chain.
  if (task != nullptr && task->failed) return std::noop_coroutine();
  if (p.parent) {
    if (task != nullptr) task->leaf = p.parent;
    return p.parent;
  }
  if (task != nullptr) task->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  // A failing routine ends (with its parents); the frame and the game go on.
  std::string what = "unknown exception";
  try {
    // Rethrown to recover the exception's type; this is called while it is still being handled.
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  log::error("routine ended by an exception: " + what);
  if (task != nullptr) task->failed = true;
}

namespace {

// A wait of zero or less means the next frame; otherwise the wake time counts from when the
// routine was resumed, not from the frame that notices it, so waits do not drift.
void scheduleWait(Routine::Handle h, float seconds, detail::WakeKind kind) noexcept {
  detail::RoutineTask* task = h.promise().task;
  if (task == nullptr) return;
  if (seconds <= 0) {
    task->wake = detail::WakeKind::frame;
    task->wakeFrame = task->scheduler->time().frameCount() + 1;
  } else {
    task->wake = kind;
    // With resumedAt at 1.0, a wait of 0.2 gives 1.2 even if the frame's clock already reads 1.05.
    task->wakeAt = (kind == detail::WakeKind::realtime ? task->realResumedAt : task->resumedAt) + seconds;
  }
}

}  // namespace

void Wait::await_suspend(Routine::Handle h) const noexcept { scheduleWait(h, seconds, detail::WakeKind::time); }

void WaitRealtime::await_suspend(Routine::Handle h) const noexcept {
  scheduleWait(h, seconds, detail::WakeKind::realtime);
}

void WaitFrames::await_suspend(Routine::Handle h) const noexcept {
  detail::RoutineTask* task = h.promise().task;
  if (task == nullptr) return;
  task->wake = detail::WakeKind::frame;
  // Raised to 1 before the cast, as a negative count would become a huge unsigned one. At frame
  // 100, 3 gives 103 and 0 gives 101.
  task->wakeFrame = task->scheduler->time().frameCount() + static_cast<std::uint64_t>(frames < 1 ? 1 : frames);
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
  detail::RoutineTask* task = h.promise().task;
  if (task == nullptr) return;
  task->wake = detail::WakeKind::condition;
  task->wakeFrame = task->scheduler->time().frameCount() + 1;
  task->condition = std::move(condition);
}

}  // namespace engine
