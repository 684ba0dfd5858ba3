#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace engine {

class GameObject;
class Transform;
class Engine;
class Collider;    // engine/physics
struct Collision;  // engine/physics

using MessageArg = std::any;
using MessageHandler = std::function<void(const MessageArg&)>;

// A piece of behaviour attached to a game object. The engine calls the hooks in the order
// documented in engine/core/engine.h; hooks run only while the behaviour is enabled and its
// object is active in the hierarchy (awake and onDestroy always run).
class Behaviour : public Object {
 public:
  Behaviour() = default;
  ~Behaviour() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Engine& engine() const;
  Ref<Behaviour> ref() { return Ref<Behaviour>(this); }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;

  virtual void awake() {}
  virtual void start() {}
  // The base hooks note that they were not overridden, so the loop stops calling them.
  virtual void update() { updating_ = false; }
  virtual void fixedUpdate() { fixedUpdating_ = false; }
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onBecameVisible() {}
  virtual void onBecameInvisible() {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onDestroy() {}

  // Messages by name (tween completions, animation events, delayed calls, buttons).
  bool answers(std::string_view name) const;
  // Calls this behaviour's own handler; false if it has none for the name.
  bool receive(std::string_view name, const MessageArg& arg = {});

  // Routines owned by this behaviour: they end with it.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

  // Delayed calls of one of this behaviour's message names.
  void invoke(std::string name, float delaySeconds);
  void invokeRepeating(std::string name, float delaySeconds, float repeatSeconds);
  void cancelInvoke(std::string_view name = {});
  bool isInvoking(std::string_view name = {}) const;

  bool started() const { return started_; }
  // Larger for behaviours added later, across all objects.
  std::uint64_t serial() const { return serial_; }

  // Answer a message name; a later registration of the same name replaces the earlier one.
  void on(std::string name, MessageHandler handler);
  void on(std::string name, std::function<void()> handler);

 protected:
  // Out of the frame's round of update() while there is nothing to do, back in with true: a
  // board of idle pieces then costs a frame nothing. Takes effect at once: later in this
  // frame's round it is called, or not, as if it had never left.
  void setUpdating(bool on);

  // For behaviours that keep what they work out from their object's place and presence (a
  // renderer's bounds and visibility). Called in the constructor, it asks for placementChanged()
  // whenever the object's world transform, its being active in the hierarchy, its scene, its
  // destruction or this behaviour's enabled flag may have changed. It must be cheap.
  void followPlacement() { followsPlacement_ = true; }
  virtual void placementChanged() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool updating_ = true, fixedUpdating_ = true;
  // In its scene's rounds of update() and fixedUpdate(); out of them while switched off.
  bool inUpdates_ = false, inFixedUpdates_ = false;
  bool parkedUpdates_ = false, parkedFixedUpdates_ = false;
  bool followsPlacement_ = false;
  std::uint64_t serial_ = 0;
  static std::uint64_t nextSerial() {
    static std::uint64_t next = 0;
    return ++next;
  }
  std::vector<std::pair<std::string, MessageHandler>> handlers_;
};

}  // namespace engine
