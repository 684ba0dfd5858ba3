#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

class Engine;

// The progress of a background scene load. Cheap to copy; all copies see the same load.
class LoadProgress {
 public:
  LoadProgress() : state_(std::make_shared<State>()) {}
  bool isDone() const { return state_->done; }
  float progress() const { return state_->progress; }
  bool failed() const { return state_->failed; }
  // While false, a finished load waits at 0.9 and the scene is not switched.
  bool allowSceneActivation() const { return state_->allowActivation; }
  void setAllowSceneActivation(bool allow) { state_->allowActivation = allow; }

 private:
  friend class SceneManager;
  struct State {
    bool done = false;
    bool failed = false;
    bool allowActivation = true;
    float progress = 0;
  };
  std::shared_ptr<State> state_;
};

// Scenes by name. Loading replaces the active scene at the end of the frame; objects marked
// with dontDestroyOnLoad live in the persistent scene and survive.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void registerScene(std::string name, std::function<void(Scene&)> build);
  bool hasScene(std::string_view name) const;
  // Takes effect at the end of the frame. An unknown name is logged and ignored.
  void loadScene(std::string name);
  // Builds the scene at the end of a later frame, then switches as loadScene does.
  LoadProgress loadSceneAsync(std::string name);
  bool loadPending() const { return !pending_.empty(); }

  Scene& active() { return *active_; }
  const Scene& active() const { return *active_; }
  Scene& persistent() { return *persistent_; }
  const Scene& persistent() const { return *persistent_; }
  void dontDestroyOnLoad(GameObject& object);  // moves its root tree to the persistent scene
  // Counts the scenes made running so far: what was worked out for the last one is stale.
  std::uint64_t activations() const { return activations_; }

  // Across the active and the persistent scene (active first).
  GameObject* find(std::string_view nameOrPath) const;
  GameObject* findWithTag(std::string_view tag) const;
  template <class T>
  std::vector<T*> behavioursOfType(bool includeInactive = false) const {
    std::vector<T*> out = active_->behavioursOfType<T>(includeInactive);
    std::vector<T*> more = persistent_->behavioursOfType<T>(includeInactive);
    out.insert(out.end(), more.begin(), more.end());
    return out;
  }
  template <class T>
  T* behaviourOfType(bool includeInactive = false) const {
    if (T* t = active_->behaviourOfType<T>(includeInactive)) return t;
    return persistent_->behaviourOfType<T>(includeInactive);
  }

  // The end-of-frame step the engine runs: performs a pending load.
  void applyPendingLoad();
  // Destroys every scene (engine shutdown).
  void shutdown();

 private:
  struct Pending {
    std::string name;
    LoadProgress progress;
    bool async = false;
    std::unique_ptr<Scene> built;  // an async load builds first, switches when allowed
  };
  void activate(std::unique_ptr<Scene> scene);

  Engine& engine_;
  std::map<std::string, std::function<void(Scene&)>, std::less<>> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::vector<Pending> pending_;
  std::uint64_t activations_ = 0;
};

}  // namespace engine
