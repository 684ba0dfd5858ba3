/*
 * Computes where UI elements stand on screen by chaining each element's map into its parent,
 * starting from a canvas. Two routes share that step: placeOnScreen climbs from one element to the
 * nearest enabled canvas and works back down, while layoutCanvases walks whole trees and lists
 * their nodes in drawing order. Masks narrow the clip on the way down, and hit tests a point
 * against both that clip and the rectangle.
 */
#include "engine/ui/ui_layout.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// An element's rectangle and its map into the parent, for a parent rectangle.
UiPlacement relative(const GameObject& object, const UiRect& parentRect) {
  if (const auto* rt = object.getBehaviour<RectTransform>()) {
    return {rt->toParent(parentRect), rt->localRect({parentRect.width(), parentRect.height()})};
  }
  const Transform& t = object.transform();
  const Vec3 scale = t.localScale();
  // Without a RectTransform the position counts from the parent's center. The product applies
  // right to left: scale, rotation, then translation.
  const Affine m = Affine::translation(parentRect.center() + t.localPosition().xy()) *
                   Affine::rotation(t.localRotation()) * Affine::scale({scale.x, scale.y});
  return {m, UiRect{}};
}

const Canvas* ownCanvas(const GameObject& o) {
  const Canvas* c = o.getBehaviour<Canvas>();
  return c != nullptr && c->enabled() ? c : nullptr;
}

void collect(GameObject& object, const UiPlacement& placed, std::optional<UiRect> clip, const Canvas* canvas,
             std::vector<UiNode>& out) {
  // The node gets the clip from above, before its own mask is added: a mask cuts its descendants,
  // not itself.
  out.push_back(UiNode{&object, placed.toScreen, placed.rect, clip, canvas});
  const RectMask* mask = object.getBehaviour<RectMask>();
  if (mask != nullptr && mask->enabled()) {
    const UiRect own = boundsOnScreen(placed.toScreen, placed.rect);
    // clip is this call's own copy, so narrowing it here leaves the siblings of this element
    // unaffected.
    clip = clip ? clip->intersect(own) : own;
  }
  for (Transform* child : object.transform().children()) {
    GameObject& c = child->gameObject();
    // activeSelf is enough here, since the ancestors were checked on the way down.
    if (!c.activeSelf() || c.isDestroyed()) continue;
    UiPlacement p = relative(c, placed.rect);
    p.toScreen = placed.toScreen * p.toScreen;
    collect(c, p, clip, canvas, out);
  }
}

}  // namespace

bool UiNode::hit(Vec2 screen) const {
  if (clip && !clip->contains(screen)) return false;
  // The rectangle is in the element's own units, so the point is mapped back. A map without an
  // inverse, such as a zero scale, is never hit.
  const auto inv = toScreen.inverse();
  return inv && rect.contains(inv->apply(screen));
}

UiRect boundsOnScreen(const Affine& toScreen, const UiRect& rect) {
  UiRect b{1e30f, 1e30f, -1e30f, -1e30f};
  // All four corners are needed because of rotation: a 2 by 1 rectangle turned a quarter has
  // bounds 1 wide and 2 high.
  for (Vec2 corner : {Vec2{rect.xMin, rect.yMin}, Vec2{rect.xMax, rect.yMin}, Vec2{rect.xMin, rect.yMax},
                      Vec2{rect.xMax, rect.yMax}}) {
    const Vec2 p = toScreen.apply(corner);
    b.xMin = std::min(b.xMin, p.x);
    b.yMin = std::min(b.yMin, p.y);
    b.xMax = std::max(b.xMax, p.x);
    b.yMax = std::max(b.yMax, p.y);
  }
  return b;
}

std::optional<UiPlacement> placeOnScreen(const GameObject& element) {
  if (!element.activeInHierarchy()) return std::nullopt;
  std::vector<const GameObject*> chain;
  const Canvas* canvas = nullptr;
  for (const Transform* t = &element.transform(); t != nullptr; t = t->parent()) {
    const GameObject& o = t->gameObject();
    if ((canvas = ownCanvas(o)) != nullptr) break;
    chain.push_back(&o);
  }
  if (canvas == nullptr) return std::nullopt;
  UiPlacement placed{canvas->toScreen(), canvas->rect()};
  // The chain runs from the element upwards, so it is read backwards: each rectangle depends on
  // its parent's.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    UiPlacement p = relative(**it, placed.rect);
    placed = {placed.toScreen * p.toScreen, p.rect};
  }
  return placed;
}

std::vector<UiNode> layoutCanvases(const SceneManager& scenes) {
  std::vector<UiNode> nodes;
  layoutCanvases(scenes, nodes);
  return nodes;
}

void layoutCanvases(const SceneManager& scenes, std::vector<UiNode>& out) {
  out.clear();
  // Static to reuse its storage between calls, so two calls must not run at the same time.
  static std::vector<Canvas*> canvases;
  canvases.clear();
  const Scene& running = scenes.active();
  const Scene& persistent = scenes.persistent();
  for (Canvas* c : Canvas::all()) {
    const GameObject& o = c->gameObject();
    if ((&o.scene() != &running && &o.scene() != &persistent) || o.isDestroyed() || !c->enabled() ||
        !o.activeInHierarchy())
      continue;
    // A canvas inside another canvas is laid out as part of the outer one.
    bool nested = false;
    // Disabled canvases do not count, so an enabled canvas under a disabled one is laid out on its
    // own.
    for (Transform* t = c->transform().parent(); t != nullptr && !nested; t = t->parent())
      nested = ownCanvas(t->gameObject()) != nullptr;
    if (!nested) canvases.push_back(c);
  }
  // By sorting order; ties as the scenes list them: the running scene first, then creation order.
  std::sort(canvases.begin(), canvases.end(), [&](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    const bool aRunning = &a->gameObject().scene() == &running, bRunning = &b->gameObject().scene() == &running;
    if (aRunning != bRunning) return aRunning;
    if (a->gameObject().sceneOrder() != b->gameObject().sceneOrder())
      return a->gameObject().sceneOrder() < b->gameObject().sceneOrder();
    return a->serial() < b->serial();
  });
  for (Canvas* c : canvases) collect(c->gameObject(), UiPlacement{c->toScreen(), c->rect()}, std::nullopt, c, out);
}

}  // namespace engine
