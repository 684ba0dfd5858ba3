/*
 * Works out whether an object is active, takes in its behaviours and passes messages to them by
 * name. The active state is computed upwards on demand and kept, then dropped downwards when a
 * switch or new parent may change it. Dropping also lets parked behaviours rejoin the scene's
 * rounds.
 */
#include "engine/core/game_object.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : name_(std::move(name)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() {
  // Handles go stale and owned work ends before any behaviour's memory is released.
  Engine& engine = scene_->engine();
  retireHandles();
  // The rounds point at behaviours without owning them, so they are left while behaviours_ is
  // still filled.
  scene_->leaveRounds(*this);
  for (auto& b : behaviours_) {
    b->retireHandles();
    engine.routines().stopAll(b.get());
    engine.delayedCalls().cancel(*b);
  }
  behaviours_.clear();
}

void GameObject::refreshActive() const {
  // Parent first, so a kept value never sits below a dropped one.
  const Transform* parent = transform_.parent();
  activeInHierarchy_ = active_ && (parent == nullptr || parent->gameObject().activeInHierarchy());
  activeKept_ = true;
}

void GameObject::dropActive() {
  // A value already dropped ends the descent: working out a true one below would have made this
  // one kept again.
  if (!activeKept_) return;
  activeKept_ = false;
  scene_->engine().startsMayBeReady();
  // Switched on or off here or above: behaviours that left the rounds while off come back to
  // look (switched off, they leave again at their next visit).
  for (const auto& b : behaviours_)
    if (b->parkedUpdates_ || b->parkedFixedUpdates_) scene_->rejoinRounds(*b);
  notePlacement();
  for (Transform* c : transform_.children()) c->gameObject().dropActive();
}

void GameObject::hierarchyChanged() {
  // Set so that dropActive does not return early when nobody has asked since the last drop.
  activeKept_ = true;
  dropActive();
}

void GameObject::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  hierarchyChanged();
}

// The serial is set before joining because the rounds sort by it. awake() comes last, with the
// behaviour already owned and queued, and one that throws stays attached.
void GameObject::attach(std::unique_ptr<Behaviour> behaviour) {
  Behaviour& b = *behaviour;
  b.gameObject_ = this;
  b.serial_ = Behaviour::nextSerial();
  behaviours_.push_back(std::move(behaviour));
  if (b.followsPlacement_) ++placementFollowers_;
  scene_->joinRounds(b);
  scene_->engine().queueStart(b);
  try {
    b.awake();
  } catch (const std::exception& e) {
    log::error("awake on '" + name_ + "' failed: " + e.what());
  } catch (...) {
    log::error("awake on '" + name_ + "' failed");
  }
}

void GameObject::tellPlacementFollowers() {
  for (const auto& b : behaviours_)
    if (b->followsPlacement_) b->placementChanged();
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (const Transform* c : transform_.children())
    if (c->gameObject().name() == name) return &c->gameObject();
  return nullptr;
}

// Takes one name per pass, "Canvas" and then "Panellose". Empty parts are skipped, so "A//B" finds
// what "A/B" does, and an empty path gives this object.
GameObject* GameObject::findPath(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at != nullptr) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (!part.empty()) at = at->findChild(part);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

bool GameObject::sendMessage(std::string_view name, const MessageArg& arg) {
  bool answered = false;
  // By index: a handler may add behaviours while we go.
  for (std::size_t i = 0; i < behaviours_.size(); ++i)
    if (behaviours_[i]->receive(name, arg)) answered = true;
  if (!answered) scene_->engine().reportUnanswered(name, *this);
  return answered;
}

bool GameObject::broadcastMessage(std::string_view name, const MessageArg& arg) {
  bool answered = false;
  for (std::size_t i = 0; i < behaviours_.size(); ++i)
    if (behaviours_[i]->receive(name, arg)) answered = true;
  // Held as Refs because a handler may destroy a child before its turn; that child then reads
  // empty and is skipped.
  std::vector<Ref<GameObject>> children;
  for (Transform* c : transform_.children()) children.emplace_back(&c->gameObject());
  // The call stands left of the || so that an earlier answer does not cut later children off.
  for (auto& c : children)
    if (GameObject* child = c.get()) answered = child->broadcastMessage(name, arg) || answered;
  return answered;
}

void Destroy(GameObject& object, float delaySeconds) { object.scene().engine().scheduleDestroy(object, delaySeconds); }

}  // namespace engine
