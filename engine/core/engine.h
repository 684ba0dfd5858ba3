#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/run_context.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/log/log.h"
#include "engine/routine/delayed_calls.h"
#include "engine/routine/routines.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"

namespace engine {

// An engine subsystem (input, physics, audio, render) plugged into the loop.
class System {
 public:
  virtual ~System() = default;
  virtual void beginFrame() {}             // input: pump events
  virtual void fixedStep(float /*dt*/) {}  // after fixed-step behaviours: physics + contacts
  virtual void endFrame() {}               // after deferred destruction and scene loads
  virtual void render() {}                 // draw the frame
  virtual void sceneUnloading(Scene&) {}   // before a scene's objects are destroyed
};

// Owns every service and runs the loop. The last engine made is current() until it goes.
//
// One frame, in this order:
//   1. Time: the frame time (clamped to 0.1 s) times the time scale is added to the clock.
//   2. System::beginFrame (input).
//   3. start() of every behaviour that has not started yet (and is enabled on an active object).
//   4. Fixed steps of 0.02 s from an accumulator: each runs fixedUpdate() of the behaviours,
//      then System::fixedStep (the physics step and its contact callbacks).
//   5. update() of the behaviours.
//   6. Routines, then delayed calls that are due.
//   7. Tweens.
//   8. Deferred destruction: objects destroyed this frame (or whose delay ran out) call
//      onDestroy and are freed, children with them; their handles read empty from here on.
//   9. A pending scene load (System::sceneUnloading, then the old scene is destroyed and the
//      new one built; its behaviours awake as they are added and start next frame).
//  10. System::endFrame, then System::render.
// Behaviours are visited in creation order, persistent scene first, each object's behaviours in
// the order they were added; a round leaves out those that have started and have nothing to do
// (the base hook, or Behaviour::setUpdating), so idle ones cost a frame nothing. A behaviour
// added during a frame starts before its first hook.
// awake() runs as soon as a behaviour is added. An exception from a hook is logged and the
// frame goes on.
class Engine {
 public:
  struct Options {
    bool headless = true;
    bool mute = false;
    bool fullscreen = false;
    std::uint64_t seed = 0;
    std::string dataDir;            // --data-dir: the private data folder; empty for the default
    bool settingsInMemory = false;  // keep no data folder: a watched replay leaves the profile alone
    bool soundDevice = true;        // false: none opened, so no mixing thread (processes that fork mid-game)
  };

  Engine();
  explicit Engine(Options options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* currentOrNull();

  const Options& options() const { return options_; }
  Time& time() { return time_; }
  Random& random() { return *random_; }
  Clock& clock() { return *clock_; }
  void setRandom(std::unique_ptr<Random> random);
  void setClock(std::unique_ptr<Clock> clock);
  SceneManager& scenes() { return scenes_; }
  Templates& templates() { return templates_; }
  Tweens& tweens() { return tweens_; }
  Routines& routines() { return routines_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  // The single-instance managers of this run.
  RunContext& runContext() { return runContext_; }
  Log& log() { return Log::instance(); }

  void addSystem(std::unique_ptr<System> system);
  template <class S>
  S* findSystem() const {
    for (const auto& s : systems_)
      if (auto* found = dynamic_cast<S*>(s.get())) return found;
    return nullptr;
  }
  template <class S>
  S& system() const {
    S* s = findSystem<S>();
    if (s == nullptr) missingSystem();
    return *s;
  }

  // One frame in the order above, dt seconds of real time (headless: a virtual clock).
  void frame(float dt);
  // The windowed loop: frames with the measured real time until quit(), one per tick of the
  // frame rate, sleeping in between.
  void run();
  // The display's refresh rate (the window sets it); 60 until told.
  void setFrameRate(double hertz);
  double frameRate() const { return frameRate_; }
  void quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  // Tells every behaviour the application was paused or resumed.
  void setApplicationPaused(bool paused);

  // Used by Destroy() and GameObject::sendMessage().
  void scheduleDestroy(GameObject& object, float delaySeconds);
  void reportUnanswered(std::string_view message, const GameObject& receiver);
  void callOnDestroy(Behaviour& behaviour);
  void notifySceneUnloading(Scene& scene);

 private:
  [[noreturn]] static void missingSystem();
  template <class F>
  void forEachBehaviour(F&& f);
  // One hook's round over the persistent, then the running scene; starts those not started yet.
  // `visit` calls the hook and returns whether the behaviour stays in the round. Those switched
  // off (or on an object that is) leave it, `parked`, until switched on.
  template <class F>
  void goRound(HookRound Scene::*round, bool Behaviour::*parked, F&& visit);
  void startPending();
  friend class GameObject;
  friend class Behaviour;
  friend class Scene;
  friend class SceneManager;
  // A behaviour just added waits here for its start, so a frame need not search for them.
  void queueStart(Behaviour& behaviour) {
    unstarted_.emplace_back(&behaviour);
    startsMayBeReady();
  }
  // Something switched on, moved scene or was added: the queue is looked through again.
  void startsMayBeReady() { startsLookedAt_ = false; }
  void fixedSteps();
  void destroyDue();
  void destroyNow(GameObject& object);
  template <class F>
  void guarded(std::string_view phase, F&& f);
  template <class F>
  void guardedHook(Behaviour& behaviour, const char* hook, F&& f);

  Options options_;
  Engine* previous_ = nullptr;
  Time time_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Clock> clock_;
  Routines routines_;
  DelayedCalls delayedCalls_;
  Tweens tweens_;
  RunContext runContext_;
  Templates templates_;
  std::vector<std::unique_ptr<System>> systems_;
  // Before the scenes: behaviours added while the scenes go (in onDestroy) still queue here.
  std::vector<Ref<Behaviour>> unstarted_;
  std::vector<Behaviour*> starting_;  // kept so a frame allocates nothing
  // Nothing in the queue can have become ready since it was last looked through.
  bool startsLookedAt_ = false;
  SceneManager scenes_;
  struct DelayedDestroy {
    Ref<GameObject> object;
    double due = 0;
  };
  std::vector<DelayedDestroy> destroyQueue_;
  std::set<std::string, std::less<>> unanswered_;
  double accumulator_ = 0;
  double frameRate_ = 60;
  bool quit_ = false;
};

}  // namespace engine
