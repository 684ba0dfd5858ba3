#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

// A scene object: name, tag, active flag, a transform and behaviours. Owned by its scene;
// everyone else holds a Ref<GameObject>.
class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);  // use Scene::createObject
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return active_; }
  void setActive(bool active);
  // Kept until this object or one above it is switched or moved to another parent.
  bool activeInHierarchy() const {
    if (!activeKept_) refreshActive();
    return activeInHierarchy_;
  }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  Ref<GameObject> ref() { return Ref<GameObject>(this); }

  // awake() runs at once; start() before the behaviour's first update or fixed step.
  template <class T, class... Args>
  T& addBehaviour(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>, "addBehaviour needs a Behaviour");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *owned;
    attach(std::move(owned));
    return added;
  }
  template <class T>
  T* getBehaviour() const {
    for (const auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getBehaviours() const {
    std::vector<T*> out;
    for (const auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth first; inactive ones only when asked.
  template <class T>
  T* getBehaviourInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = getBehaviour<T>()) return t;
    for (const Transform* c : transform_.children())
      if (T* t = c->gameObject().getBehaviourInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getBehavioursInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* getBehaviourInParent() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent())
      if (T* b = t->gameObject().getBehaviour<T>()) return b;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

  GameObject* findChild(std::string_view name) const;  // direct child by name
  GameObject* findPath(std::string_view path) const;   // "Canvas/Panellose", from this object

  // Calls every behaviour of this object that answers the name. When none does, logs one error
  // per name and object name and carries on. Returns whether someone answered.
  bool sendMessage(std::string_view name, const MessageArg& arg = {});
  // The same on this object and all its descendants; logs nothing when nobody answers.
  bool broadcastMessage(std::string_view name, const MessageArg& arg = {});

  bool isDestroyed() const { return destroyPending_; }  // destruction pending or done

  // Where this object stands in its scene's creation order (objects adopted from another scene
  // come after those already there); larger is later.
  std::uint64_t sceneOrder() const { return sceneOrder_; }

 private:
  friend class Scene;
  friend class SceneManager;
  friend class Engine;
  friend class Transform;
  friend void Destroy(GameObject&, float);
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
    for (const Transform* c : transform_.children()) c->gameObject().collectInChildren<T>(out, includeInactive);
  }
  void attach(std::unique_ptr<Behaviour> behaviour);
  // Tells the behaviours that follow their object's placement that it may have changed.
  void notePlacement() {
    if (placementFollowers_ != 0) tellPlacementFollowers();
  }
  void tellPlacementFollowers();
  void refreshActive() const;
  void dropActive();
  // The parent changed: what is active below here must be worked out again.
  void hierarchyChanged();

  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool destroyPending_ = false;
  bool dead_ = false;  // onDestroy has run; freed at the next sweep
  mutable bool activeKept_ = false;
  mutable bool activeInHierarchy_ = true;
  std::uint64_t sceneOrder_ = 0;
  int placementFollowers_ = 0;
  Scene* scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

// Destroys the object and its children at the end of the current frame's update (or once the
// delay has passed). onDestroy runs on every behaviour; their routines, delayed calls and tweens
// end; every handle to them reads empty afterwards.
void Destroy(GameObject& object, float delaySeconds = 0);
inline void Destroy(GameObject* object, float delaySeconds = 0) {
  if (object != nullptr) Destroy(*object, delaySeconds);
}

}  // namespace engine
