#include "engine/render/visibility.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/log/log.h"

namespace engine {
namespace {

void notify(Renderer& renderer, bool visible) {
  GameObject& object = renderer.gameObject();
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

bool listedBefore(const Behaviour& a, const Behaviour& b, const SceneManager& scenes) {
  const GameObject& oa = a.gameObject();
  const GameObject& ob = b.gameObject();
  const bool aRunning = &oa.scene() == &scenes.active(), bRunning = &ob.scene() == &scenes.active();
  if (aRunning != bRunning) return aRunning;
  if (oa.sceneOrder() != ob.sceneOrder()) return oa.sceneOrder() < ob.sceneOrder();
  return a.serial() < b.serial();
}

void VisibilityTracker::update(const std::vector<Bounds>& views, const SceneManager& scenes) {
  changed_.clear();
  for (Renderer* r : Renderer::all()) {
    // Another engine's, or a scene still being built: neither seen nor told.
    if (!inScenes(*r, scenes)) continue;
    bool seen = false;
    if (takesPart(*r, scenes)) {
      if (const auto& b = r->worldBounds())
        seen = std::any_of(views.begin(), views.end(), [&](const Bounds& v) { return v.overlaps(*b); });
    }
    if (seen == r->visible_) continue;
    r->visible_ = seen;
    changed_.push_back(r);
  }
  if (changed_.empty()) return;
  // In creation order, as the behaviours would hear any other hook.
  std::sort(changed_.begin(), changed_.end(),
            [&](const Renderer* a, const Renderer* b) { return listedBefore(*a, *b, scenes); });
  // A listener may switch others on or off; those are told next frame.
  for (Renderer* r : changed_) notify(*r, r->visible_);
}

}  // namespace engine
