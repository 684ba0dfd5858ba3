#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/hook_round.h"

namespace engine {

class Engine;

// A scene owns its game objects (in creation order).
class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return *engine_; }

  GameObject& createObject(std::string name, Transform* parent = nullptr);

  // First active object with that name; a name with '/' is a path from a root object.
  GameObject* find(std::string_view nameOrPath) const;
  GameObject* findWithTag(std::string_view tag) const;  // active objects only
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // Behaviours of that type on objects of this scene, in creation order. Without
  // includeInactive only enabled behaviours on objects active in the hierarchy.
  template <class T>
  std::vector<T*> behavioursOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& o : objects_) {
      if (o->destroyPending_ || (!includeInactive && !o->activeInHierarchy())) continue;
      for (const auto& b : o->behaviours_)
        if (auto* t = dynamic_cast<T*>(b.get()); t != nullptr && (includeInactive || b->enabled())) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* behaviourOfType(bool includeInactive = false) const {
    for (const auto& o : objects_) {
      if (o->destroyPending_ || (!includeInactive && !o->activeInHierarchy())) continue;
      for (const auto& b : o->behaviours_)
        if (auto* t = dynamic_cast<T*>(b.get()); t != nullptr && (includeInactive || b->enabled())) return t;
    }
    return nullptr;
  }
  std::vector<GameObject*> roots() const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  std::size_t objectCount() const { return objects_.size(); }

  // The scene order of the newest object of any scene.
  static std::uint64_t newestOrder();

 private:
  friend class Engine;
  friend class SceneManager;
  friend class Transform;
  friend class GameObject;
  friend class Behaviour;
  // Moves an object and its subtree into this scene.
  void adopt(GameObject& object);
  // Frees objects whose destruction has run.
  void sweep();
  // onDestroy on everything, then frees it all (scene unload and shutdown).
  void destroyAll();
  // A behaviour just added goes round both hooks until it has started and shown it has nothing
  // to do; one that wakes up joins the update round again.
  void joinRounds(Behaviour& behaviour);
  void joinUpdates(Behaviour& behaviour);
  // Back into the rounds it left while it or its object was switched off.
  void rejoinRounds(Behaviour& behaviour);
  void leaveRounds(GameObject& object);

  Engine* engine_;
  std::string name_;
  // Before the objects: their behaviours leave the rounds as they go.
  HookRound updates_{&Behaviour::inUpdates_};
  HookRound fixedUpdates_{&Behaviour::inFixedUpdates_};
  std::vector<std::unique_ptr<GameObject>> objects_;
  bool sweepDue_ = false;  // an object's destruction has run since the last sweep
};

}  // namespace engine
