/*
 * Makes a scene's objects, finds them by name or tag, moves trees between scenes and frees them.
 * Each object made or adopted here gets a number from one counter shared by all scenes, and its
 * behaviours sit in the update and fixed-update rounds under that number, so a removal has to pass
 * the same number as the add. Destruction has two stages: an object is first marked dead, which
 * hides it from the lookups, and is freed later by sweep, while destroyAll does both in one go.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"

namespace engine {
namespace {

std::uint64_t lastSceneOrder = 0;

std::uint64_t nextSceneOrder() { return ++lastSceneOrder; }

// Parent first, then each child's subtree in sibling order. adopt numbers objects in this
// sequence, so a moved parent still comes before its children.
void collectTree(GameObject& o, std::vector<GameObject*>& out) {
  out.push_back(&o);
  for (Transform* c : o.transform().children()) collectTree(c->gameObject(), out);
}

}  // namespace

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

std::uint64_t Scene::newestOrder() { return lastSceneOrder; }

void Scene::joinRounds(Behaviour& behaviour) {
  const std::uint64_t order = behaviour.gameObject().sceneOrder_;
  updates_.add(behaviour, order);
  fixedUpdates_.add(behaviour, order);
}

void Scene::joinUpdates(Behaviour& behaviour) {
  const GameObject& object = behaviour.gameObject();
  if (!object.dead_) updates_.add(behaviour, object.sceneOrder_);
}

void Scene::rejoinRounds(Behaviour& behaviour) {
  const GameObject& object = behaviour.gameObject();
  if (object.dead_) return;
  // The exchange clears the mark as it reads it, so a second call does not add the behaviour
  // again.
  if (std::exchange(behaviour.parkedUpdates_, false)) updates_.add(behaviour, object.sceneOrder_);
  if (std::exchange(behaviour.parkedFixedUpdates_, false)) fixedUpdates_.add(behaviour, object.sceneOrder_);
}

void Scene::leaveRounds(GameObject& object) {
  for (const auto& b : object.behaviours_) {
    updates_.remove(*b, object.sceneOrder_);
    fixedUpdates_.remove(*b, object.sceneOrder_);
  }
}

Scene::~Scene() {
  // Objects free in reverse creation order, children before the parents that made them.
  while (!objects_.empty()) objects_.pop_back();
}

GameObject& Scene::createObject(std::string name, Transform* parent) {
  // The parent's scene wins over this one, so a tree is not split between two owners.
  Scene& target = parent != nullptr ? parent->gameObject().scene() : *this;
  auto owned = std::make_unique<GameObject>(target, std::move(name));
  GameObject& object = *owned;
  object.sceneOrder_ = nextSceneOrder();
  target.objects_.push_back(std::move(owned));
  if (parent != nullptr) object.transform().setParent(parent, false);
  return object;
}

// "/Board/Cell" loses its leading slash, then "Board" is matched against live roots and "Cell" is
// looked up below each match. A root without an active match does not end the search, since
// another root may share its name.
GameObject* Scene::find(std::string_view nameOrPath) const {
  while (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
  std::size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    std::string_view rootName = nameOrPath.substr(0, slash);
    for (const auto& o : objects_) {
      if (o->dead_ || o->transform().parent() != nullptr || o->name() != rootName) continue;
      GameObject* found = o->findPath(nameOrPath.substr(slash + 1));
      if (found != nullptr && found->activeInHierarchy()) return found;
    }
    return nullptr;
  }
  for (const auto& o : objects_)
    if (!o->dead_ && o->name() == nameOrPath && o->activeInHierarchy()) return o.get();
  return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (!o->dead_ && o->tag() == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->dead_ && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->dead_ && o->transform().parent() == nullptr) out.push_back(o.get());
  return out;
}

void Scene::adopt(GameObject& object) {
  std::vector<GameObject*> tree;
  collectTree(object, tree);
  for (GameObject* o : tree) {
    Scene& from = *o->scene_;
    if (&from == this) continue;
    auto it = std::find_if(from.objects_.begin(), from.objects_.end(), [&](const auto& p) { return p.get() == o; });
    if (it == from.objects_.end()) continue;
    // The old scene's rounds hold the behaviours under this number, so it is kept for the removals
    // below.
    const std::uint64_t before = o->sceneOrder_;
    o->sceneOrder_ = nextSceneOrder();
    objects_.push_back(std::move(*it));
    from.objects_.erase(it);
    o->scene_ = this;
    // Its behaviours go round where they are now, at their new place in the order.
    for (const auto& b : o->behaviours_) {
      if (b->inUpdates_) {
        from.updates_.remove(*b, before);
        updates_.add(*b, o->sceneOrder_);
      }
      if (b->inFixedUpdates_) {
        from.fixedUpdates_.remove(*b, before);
        fixedUpdates_.add(*b, o->sceneOrder_);
      }
    }
    o->notePlacement();
  }
  engine_->startsMayBeReady();
}

void Scene::sweep() {
  if (!sweepDue_) return;
  sweepDue_ = false;
  // Dead objects are moved out and their empty entries erased before any of them is freed, so code
  // reached from a destructor meets no null entry in objects_.
  std::vector<std::unique_ptr<GameObject>> doomed;
  for (auto& o : objects_)
    if (o->dead_) doomed.push_back(std::move(o));
  if (doomed.empty()) return;
  std::erase(objects_, nullptr);
  while (!doomed.empty()) doomed.pop_back();
}

void Scene::destroyAll() {
  // onDestroy may make new objects; they go too, a few rounds at most.
  for (int round = 0; round < 8 && !objects_.empty(); ++round) {
    // Taking the whole list leaves objects_ empty to collect what onDestroy makes; the next round
    // handles those.
    std::vector<std::unique_ptr<GameObject>> doomed = std::move(objects_);
    objects_.clear();
    for (auto& o : doomed) {
      o->destroyPending_ = true;
      // The size is read again on each pass, so a behaviour added during onDestroy is reached too.
      for (std::size_t i = 0; i < o->behaviours_.size(); ++i) engine_->callOnDestroy(*o->behaviours_[i]);
      o->dead_ = true;
    }
    // Links are cut across the whole batch before the first object is freed, so none leads to
    // freed memory.
    for (auto& o : doomed) {
      o->transform_.parent_ = nullptr;
      o->transform_.children_.clear();
    }
    while (!doomed.empty()) doomed.pop_back();
  }
  objects_.clear();
}

}  // namespace engine
