#include "engine/render/visibility.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_set>

#include "engine/core/game_object.h"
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

void VisibilityTracker::update(const std::vector<Renderer*>& renderers, const std::vector<Bounds>& views) {
  std::vector<Renderer*> changed;
  std::vector<Ref<Renderer>> now;
  for (Renderer* r : renderers) {
    bool seen = false;
    if (auto b = r->bounds())
      seen = std::any_of(views.begin(), views.end(), [&](const Bounds& v) { return v.overlaps(*b); });
    if (seen) now.emplace_back(r);
    if (seen != r->visible_) {
      r->visible_ = seen;
      changed.push_back(r);
    }
  }
  // Those no longer in the list were switched off or their object deactivated.
  const std::unordered_set<Renderer*> listed(renderers.begin(), renderers.end());
  for (const Ref<Renderer>& was : visible_) {
    Renderer* r = was.get();
    if (r == nullptr || !r->visible_) continue;
    if (listed.count(r) != 0) continue;
    r->visible_ = false;
    changed.push_back(r);
  }
  visible_ = std::move(now);
  for (Renderer* r : changed) notify(*r, r->visible_);
}

}  // namespace engine
