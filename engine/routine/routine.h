#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Routines;
namespace detail {
struct RoutineTask;
}

using RoutineId = std::uint64_t;

// A resumable routine: a C++20 coroutine that waits on the engine clock.
//
//   Routine Bubble::popLater() { co_await Wait(0.2f); pop(); }
//   startRoutine(popLater());
//
// It starts running at once when started, up to its first wait. It can wait on another routine
// (`co_await child()`), which then runs inside it. A routine belongs to a behaviour and is ended
// (its frame destroyed) when stopped or when the behaviour goes.
class Routine {
 public:
  struct promise_type {
    detail::RoutineTask* task = nullptr;
    std::coroutine_handle<promise_type> parent;  // set while running as a child

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }

  // Awaiting a routine runs it as a child; the parent goes on when the child ends.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class Routines;
  explicit Routine(Handle h) : handle_(h) {}
  Handle release() { return std::exchange(handle_, nullptr); }
  Handle handle_;
};

// co_await Wait(seconds): resumes once that much scaled game time has passed, counted from when
// this wait was due to begin (so chained waits do not drift by a frame each). Zero or less waits
// for the next frame.
struct Wait {
  explicit Wait(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// co_await Wait(seconds) measured in unscaled time: runs on while the game is paused.
struct WaitRealtime {
  explicit WaitRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// co_await WaitFrames(n): resumes n frames later (in that frame's routine phase); n >= 1.
struct WaitFrames {
  explicit WaitFrames(int n = 1) : frames(n) {}
  int frames;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// co_await WaitUntil(pred): resumes in the first routine phase where pred() is true (checked
// once per frame, from the next frame on).
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> pred) : condition(std::move(pred)) {}
  std::function<bool()> condition;
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

}  // namespace engine
