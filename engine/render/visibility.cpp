/*
 * Works out which renderers the cameras' views overlap and tells the behaviours on their objects
 * when that changes. update() hashes the views, the scene activations and the sprite reloads: a
 * new hash means looking at every renderer, the same hash only at those listed as changed. look()
 * queues the renderers whose visibility flipped, and they are notified only after all the looking
 * is done, in a fixed order.
 */
#include "engine/render/visibility.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/log/log.h"
#include "engine/render/looks_hash.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

void notify(Renderer& renderer, bool visible) {
  GameObject& object = renderer.gameObject();
  // The pointers are copied first, so a listener that adds a behaviour to the object does not
  // disturb the walk. An exception is logged per listener, and the rest still hear the call.
  std::vector<Behaviour*> listeners;
  for (const auto& b : object.behaviours()) listeners.push_back(b.get());
  for (Behaviour* b : listeners) {
    if (!b->isActiveAndEnabled()) continue;
    try {
      if (visible) b->onBecameVisible();
      else b->onBecameInvisible();
    } catch (const std::exception& e) {
      log::error(std::string(visible ? "onBecameVisible" : "onBecameInvisible") + " on '" + object.name() +
                 "' failed: " + e.what());
    }
  }
}

}  // namespace

bool inScenes(const Renderer& renderer, const SceneManager& scenes) {
  const Scene* scene = &renderer.gameObject().scene();
  return scene == &scenes.active() || scene == &scenes.persistent();
}

bool takesPart(const Renderer& renderer, const SceneManager& scenes) {
  const GameObject& o = renderer.gameObject();
  return inScenes(renderer, scenes) && !o.isDestroyed() && renderer.enabled() && o.activeInHierarchy();
}

// A strict order for sorting: the running scene, then the object's place in its scene, then the
// serial, which separates behaviours on one object.
bool listedBefore(const Behaviour& a, const Behaviour& b, const SceneManager& scenes) {
  const GameObject& oa = a.gameObject();
  const GameObject& ob = b.gameObject();
  const bool aRunning = &oa.scene() == &scenes.active(), bRunning = &ob.scene() == &scenes.active();
  if (aRunning != bRunning) return aRunning;
  if (oa.sceneOrder() != ob.sceneOrder()) return oa.sceneOrder() < ob.sceneOrder();
  return a.serial() < b.serial();
}

void VisibilityTracker::look(Renderer& r, const std::vector<Bounds>& views, const std::optional<Bounds>& drawn,
                             const SceneManager& scenes) {
  // Another engine's, or a scene still being built: neither seen nor told; looked at once it runs.
  if (!inScenes(r, scenes)) return;
  r.looked();
  // Both stay false for a renderer that takes no part or has no bounds, so switching one off
  // counts as leaving the view.
  bool seen = false, inSight = false;
  if (takesPart(r, scenes)) {
    if (const auto& b = r.worldBounds()) {
      seen = std::any_of(views.begin(), views.end(), [&](const Bounds& v) { return v.overlaps(*b); });
      inSight = seen || (drawn && drawn->overlaps(*b));
    }
  }
  r.setInSight(inSight);
  // visible_ holds the state last queued for telling, so a renderer that stays in or out of view
  // is not told again.
  if (seen == r.visible_) return;
  r.visible_ = seen;
  changed_.push_back(&r);
}

bool VisibilityTracker::Sight::operator==(const Sight& o) const {
  const auto same = [](const Bounds& a, const Bounds& b) { return a.min == b.min && a.max == b.max; };
  // The has_value() comparison comes first: past it, either both sides have bounds to dereference
  // or neither does.
  return activations == o.activations && reloads == o.reloads && drawn.has_value() == o.drawn.has_value() &&
         (!drawn || same(*drawn, *o.drawn));
}

VisibilityTracker::Sight VisibilityTracker::sightOf(const std::optional<Bounds>& drawn, const SceneManager& scenes) {
  return {drawn, scenes.activations(), Sprite::reloads()};
}

bool VisibilityTracker::sightHolds(const Bounds& drawn, const SceneManager& scenes) const {
  // False before the first update(), when sight_ still has its defaults and no renderer has been
  // looked at.
  return lookedAll_.has_value() && sight_ == sightOf(drawn, scenes);
}

bool VisibilityTracker::update(const std::vector<Bounds>& views, const std::optional<Bounds>& drawn,
                               const SceneManager& scenes) {
  LooksHash all;
  for (const Bounds& v : views) all.add(v);
  // Hashed apart from the bounds, so having no drawn view is an input of its own.
  all.add(drawn.has_value());
  if (drawn) all.add(*drawn);
  all.add(scenes.activations());
  all.add(Sprite::reloads());
  changed_.clear();
  sight_ = sightOf(drawn, scenes);
  bool looked = false;
  // lookedAll_ starts empty and so differs from any hash: the first update looks at every
  // renderer.
  if (lookedAll_ != all.value()) {
    lookedAll_ = all.value();
    for (Renderer* r : Renderer::all()) look(*r, views, drawn, scenes);
    looked = true;
  } else {
    // Looking takes a renderer off the list: walk a copy.
    looking_.assign(Renderer::changed().begin(), Renderer::changed().end());
    for (Renderer* r : looking_) look(*r, views, drawn, scenes);
    looked = !looking_.empty();
  }
  if (changed_.empty()) return looked;
  // In creation order, as the behaviours would hear any other hook.
  std::sort(changed_.begin(), changed_.end(),
            [&](const Renderer* a, const Renderer* b) { return listedBefore(*a, *b, scenes); });
  // A listener may switch others on or off; those are told next frame.
  for (Renderer* r : changed_) notify(*r, r->visible_);
  return looked;
}

}  // namespace engine
