#include "engine/core/engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <thread>

#include "engine/log/log.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

constexpr double kFixedStep = 0.02;
// Frame times are floats; a sliver of rounding must not cost a fixed step.
constexpr double kStepTolerance = 1e-6;

}  // namespace

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options)
    : options_(std::move(options)),
      previous_(currentEngine),
      random_(std::make_unique<Random>(options_.seed)),
      clock_(std::make_unique<Clock>()),
      routines_(time_),
      delayedCalls_(time_),
      tweens_(time_),
      templates_(*this),
      scenes_(*this) {
  currentEngine = this;
}

Engine::~Engine() {
  // Scenes go first, while the systems their behaviours talk to still exist.
  scenes_.shutdown();
  while (!systems_.empty()) systems_.pop_back();
  if (currentEngine == this) currentEngine = previous_;
}

Engine& Engine::current() {
  if (currentEngine == nullptr) throw std::logic_error("no engine has been made");
  return *currentEngine;
}

Engine* Engine::currentOrNull() { return currentEngine; }

void Engine::missingSystem() { throw std::logic_error("engine system not plugged in"); }

void Engine::setRandom(std::unique_ptr<Random> random) {
  if (random) random_ = std::move(random);
}

void Engine::setClock(std::unique_ptr<Clock> clock) {
  if (clock) clock_ = std::move(clock);
}

void Engine::addSystem(std::unique_ptr<System> system) {
  if (system) systems_.push_back(std::move(system));
}

template <class F>
void Engine::guardedHook(Behaviour& b, const char* hook, F&& f) {
  // The message is only built when something went wrong: this runs for every hook call.
  try {
    f();
  } catch (const std::exception& e) {
    log::error(std::string(hook) + " on '" + b.gameObject().name() + "' failed: " + e.what());
  } catch (...) {
    log::error(std::string(hook) + " on '" + b.gameObject().name() + "' failed");
  }
}

template <class F>
void Engine::guarded(std::string_view phase, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    log::error(std::string(phase) + " failed: " + e.what());
  } catch (...) {
    log::error(std::string(phase) + " failed");
  }
}

template <class F>
void Engine::forEachBehaviour(F&& f) {
  // By index throughout: hooks may create objects and add behaviours as we go. Objects made
  // during this pass wait for the next one.
  for (Scene* scene : {&scenes_.persistent(), &scenes_.active()}) {
    const std::size_t objects = scene->objects_.size();
    for (std::size_t i = 0; i < objects && i < scene->objects_.size(); ++i) {
      GameObject* o = scene->objects_[i].get();
      if (o->dead_ || !o->activeInHierarchy()) continue;
      for (std::size_t j = 0; j < o->behaviours_.size(); ++j) {
        Behaviour* b = o->behaviours_[j].get();
        if (b->enabled_) f(*b);
        // A hook may have deactivated the object; the rest of its behaviours wait.
        if (!o->activeInHierarchy()) break;
      }
    }
  }
}

template <class F>
void Engine::goRound(HookRound Scene::*round, bool Behaviour::*parked, F&& visit) {
  for (Scene* scene : {&scenes_.persistent(), &scenes_.active()}) {
    // Objects made from here on wait for the next round.
    (scene->*round).walk(Scene::newestOrder(), [&](Behaviour& b) {
      const GameObject& o = *b.gameObject_;
      if (o.dead_) return false;
      if (!b.enabled_ || !o.activeInHierarchy()) {
        // Switching it or its object on brings it back.
        b.*parked = true;
        return false;
      }
      if (!b.started_) {
        b.started_ = true;
        guardedHook(b, "start", [&] { b.start(); });
      }
      return visit(b);
    });
  }
}

void Engine::startPending() {
  if (unstarted_.empty() || startsLookedAt_) return;
  startsLookedAt_ = true;
  Scene* persistent = &scenes_.persistent();
  Scene* running = &scenes_.active();
  auto ready = [&](const Behaviour& b) {
    const GameObject& o = *b.gameObject_;
    return !b.started_ && b.enabled_ && !o.dead_ && (o.scene_ == persistent || o.scene_ == running) &&
           o.activeInHierarchy();
  };
  starting_.clear();
  std::erase_if(unstarted_, [&](const Ref<Behaviour>& ref) {
    Behaviour* b = ref.get();
    if (b == nullptr || b->started_) return true;
    if (ready(*b)) starting_.push_back(b);
    return false;
  });
  if (starting_.empty()) return;
  // In the order every other hook runs in: the persistent scene first, then creation order.
  std::sort(starting_.begin(), starting_.end(), [&](const Behaviour* a, const Behaviour* b) {
    const bool aFirst = a->gameObject_->scene_ == persistent, bFirst = b->gameObject_->scene_ == persistent;
    if (aFirst != bFirst) return aFirst;
    if (a->gameObject_->sceneOrder_ != b->gameObject_->sceneOrder_)
      return a->gameObject_->sceneOrder_ < b->gameObject_->sceneOrder_;
    return a->serial_ < b->serial_;
  });
  // Refs, since a start may destroy or switch off those after it.
  std::vector<Ref<Behaviour>> refs;
  refs.reserve(starting_.size());
  for (Behaviour* b : starting_) refs.emplace_back(b);
  for (Ref<Behaviour>& ref : refs) {
    Behaviour* b = ref.get();
    if (b == nullptr || !ready(*b)) continue;
    b->started_ = true;
    guardedHook(*b, "start", [&] { b->start(); });
  }
}

void Engine::fixedSteps() {
  accumulator_ += time_.deltaTime_;
  while (accumulator_ + kStepTolerance >= kFixedStep) {
    accumulator_ -= kFixedStep;
    ++time_.fixedStepCount_;
    time_.fixedTime_ = static_cast<double>(time_.fixedStepCount_) * kFixedStep;
    time_.inFixedStep_ = true;
    goRound(&Scene::fixedUpdates_, &Behaviour::parkedFixedUpdates_, [&](Behaviour& b) {
      if (b.fixedUpdating_) guardedHook(b, "fixedUpdate", [&] { b.fixedUpdate(); });
      return b.fixedUpdating_;
    });
    for (std::size_t i = 0; i < systems_.size(); ++i)
      guarded("fixed step", [&] { systems_[i]->fixedStep(static_cast<float>(kFixedStep)); });
    time_.inFixedStep_ = false;
  }
  if (accumulator_ < 0) accumulator_ = 0;
}

void Engine::frame(float dt) {
  if (!(dt >= 0)) dt = 0;  // also catches NaN
  dt = std::min(dt, Time::kMaxDeltaTime);
  time_.unscaledDeltaTime_ = dt;
  time_.unscaledTime_ += dt;
  time_.deltaTime_ = dt * time_.timeScale_;
  time_.time_ += time_.deltaTime_;
  ++time_.frameCount_;

  for (std::size_t i = 0; i < systems_.size(); ++i) guarded("input", [&] { systems_[i]->beginFrame(); });
  startPending();
  fixedSteps();
  goRound(&Scene::updates_, &Behaviour::parkedUpdates_, [&](Behaviour& b) {
    if (b.updating_) guardedHook(b, "update", [&] { b.update(); });
    return b.updating_;
  });
  guarded("routines", [&] { routines_.update(); });
  guarded("delayed calls", [&] { delayedCalls_.update(); });
  guarded("tweens", [&] { tweens_.update(); });
  guarded("destruction", [&] { destroyDue(); });
  guarded("scene load", [&] { scenes_.applyPendingLoad(); });
  for (std::size_t i = 0; i < systems_.size(); ++i) guarded("end of frame", [&] { systems_[i]->endFrame(); });
  for (std::size_t i = 0; i < systems_.size(); ++i) guarded("render", [&] { systems_[i]->render(); });
}

void Engine::run() {
  quit_ = false;
  if (options_.headless) {
    // No display to wait for: frames follow one another on the virtual clock.
    while (!quit_) frame(1.0f / 60.0f);
    return;
  }
  using Ticks = std::chrono::steady_clock;
  Ticks::time_point last = Ticks::now();
  Ticks::time_point next = last;
  while (!quit_) {
    const Ticks::time_point now = Ticks::now();
    frame(std::chrono::duration<float>(now - last).count());
    last = now;
    // One frame per tick of the display whether or not presenting waits for it (a frame with
    // nothing new presents nothing, so there is no vsync to wait on). A late frame starts the
    // ticks again from now rather than rushing to catch up.
    const auto period = std::chrono::duration_cast<Ticks::duration>(std::chrono::duration<double>(1.0 / frameRate_));
    next += period;
    const Ticks::time_point done = Ticks::now();
    if (next <= done) next = done;
    else std::this_thread::sleep_until(next);
  }
}

void Engine::setFrameRate(double hertz) {
  if (hertz >= 1 && hertz <= 1000) frameRate_ = hertz;
}

void Engine::setApplicationPaused(bool paused) {
  forEachBehaviour([&](Behaviour& b) { guardedHook(b, "onApplicationPause", [&] { b.onApplicationPause(paused); }); });
}

void Engine::scheduleDestroy(GameObject& object, float delaySeconds) {
  if (object.destroyPending_) return;
  double due = time_.preciseTime();
  if (delaySeconds > 0) {
    due += delaySeconds;
  } else {
    object.destroyPending_ = true;
    object.notePlacement();
  }
  destroyQueue_.push_back({Ref<GameObject>(&object), due});
}

void Engine::callOnDestroy(Behaviour& behaviour) {
  guardedHook(behaviour, "onDestroy", [&] { behaviour.onDestroy(); });
}

void Engine::notifySceneUnloading(Scene& scene) {
  for (std::size_t i = 0; i < systems_.size(); ++i)
    guarded("scene unload", [&] { systems_[i]->sceneUnloading(scene); });
}

void Engine::destroyNow(GameObject& root) {
  std::vector<Ref<GameObject>> tree;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->dead_) continue;
    if (!o->destroyPending_) {
      o->destroyPending_ = true;
      o->notePlacement();
    }
    tree.emplace_back(o);
    const auto& children = o->transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  for (Ref<GameObject>& ref : tree) {
    GameObject* o = ref.get();
    if (o == nullptr || o->dead_) continue;
    for (std::size_t i = 0; i < o->behaviours_.size(); ++i) callOnDestroy(*o->behaviours_[i]);
    o->dead_ = true;
    o->scene_->sweepDue_ = true;
  }
  if (root.dead_) root.transform().detachFromParent();
}

void Engine::destroyDue() {
  // onDestroy may destroy more; those go in this same phase.
  for (int round = 0; round < 64; ++round) {
    const double now = time_.preciseTime() + 1e-9;
    std::vector<Ref<GameObject>> due;
    std::erase_if(destroyQueue_, [&](DelayedDestroy& d) {
      if (!d.object) return true;
      if (d.due > now) return false;
      due.push_back(d.object);
      return true;
    });
    if (due.empty()) break;
    for (Ref<GameObject>& ref : due)
      if (GameObject* o = ref.get(); o != nullptr && !o->dead_) destroyNow(*o);
  }
  scenes_.persistent().sweep();
  scenes_.active().sweep();
}

void Engine::reportUnanswered(std::string_view message, const GameObject& receiver) {
  std::string key = std::string(message) + '\x1f' + receiver.name();
  if (!unanswered_.insert(key).second) return;
  log::error("message '" + std::string(message) + "' sent to '" + receiver.name() + "' has no receiver");
}

}  // namespace engine
