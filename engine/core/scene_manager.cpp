/*
 * Keeps one active scene and one persistent scene, and swaps the active one by name. Load calls
 * only check the name and queue a request; applyPendingLoad later takes requests in order,
 * activates an empty scene and runs the registered builder on it. Lookups try the active scene
 * first and fall back to the persistent one.
 */
#include "engine/core/scene_manager.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>(engine, "Untitled")),
      persistent_(std::make_unique<Scene>(engine, "DontDestroyOnLoad")) {}

SceneManager::~SceneManager() { shutdown(); }

void SceneManager::registerScene(std::string name, std::function<void(Scene&)> build) {
  builders_[std::move(name)] = std::move(build);
}

bool SceneManager::hasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

void SceneManager::loadScene(std::string name) {
  if (!hasScene(name)) {
    log::error("cannot load scene '" + name + "': no such scene");
    return;
  }
  pending_.push_back(Pending{std::move(name), LoadProgress{}, false, nullptr});
}

LoadProgress SceneManager::loadSceneAsync(std::string name) {
  LoadProgress progress;
  if (!hasScene(name)) {
    log::error("cannot load scene '" + name + "': no such scene");
    // Both flags are set, so a caller polling isDone stops waiting and can then ask failed.
    progress.state_->failed = true;
    progress.state_->done = true;
    return progress;
  }
  pending_.push_back(Pending{std::move(name), progress, true, nullptr});
  return progress;
}

// Works through the queue from the front. An async load still waiting for permission stops the
// loop, so requests queued behind it wait as well.
void SceneManager::applyPendingLoad() {
  while (!pending_.empty()) {
    Pending& next = pending_.front();
    if (next.async && !next.progress.allowSceneActivation()) {
      next.progress.state_->progress = 0.9f;  // ready, waiting to be let in
      return;
    }
    // The request is moved out and erased before any scene code runs, because a builder or
    // onDestroy may queue another load and reallocate pending_. Such a load is picked up by this
    // same loop.
    Pending load = std::move(next);
    pending_.erase(pending_.begin());
    auto scene = std::make_unique<Scene>(engine_, load.name);
    activate(std::move(scene));
    // The builder runs with the new scene active, so objects made without a scene land in it.
    try {
      builders_.at(load.name)(*active_);
    } catch (const std::exception& e) {
      // The scene stays active with whatever the builder made before it threw.
      log::error("building scene '" + load.name + "' failed: " + e.what());
    }
    load.progress.state_->progress = 1.0f;
    load.progress.state_->done = true;
  }
}

void SceneManager::activate(std::unique_ptr<Scene> scene) {
  std::unique_ptr<Scene> old = std::move(active_);
  engine_.notifySceneUnloading(*old);
  active_ = std::move(scene);
  ++activations_;
  engine_.startsMayBeReady();
  // Objects made while the old scene goes (in onDestroy) land in the new scene.
  old->destroyAll();
}

void SceneManager::dontDestroyOnLoad(GameObject& object) {
  // The whole tree moves, because a child kept alone would still hang under a parent that goes
  // with the old scene.
  Transform& root = object.transform().root();
  if (&root != &object.transform())
    log::warning("dontDestroyOnLoad: '" + object.name() + "' is not a root object; keeping its root '" +
                 root.gameObject().name() + "'");
  persistent_->adopt(root.gameObject());
}

GameObject* SceneManager::find(std::string_view nameOrPath) const {
  if (GameObject* o = active_->find(nameOrPath)) return o;
  return persistent_->find(nameOrPath);
}

GameObject* SceneManager::findWithTag(std::string_view tag) const {
  if (GameObject* o = active_->findWithTag(tag)) return o;
  return persistent_->findWithTag(tag);
}

// Also called by the destructor. After an earlier call destroyAll simply finds both scenes empty.
void SceneManager::shutdown() {
  pending_.clear();
  if (active_) {
    engine_.notifySceneUnloading(*active_);
    active_->destroyAll();
  }
  if (persistent_) {
    engine_.notifySceneUnloading(*persistent_);
    persistent_->destroyAll();
  }
}

}  // namespace engine
