#include "engine/ui/focus_navigator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr std::array kDirections = {MenuAction::up, MenuAction::down, MenuAction::left, MenuAction::right};

FocusScope* scopeOf(const GameObject& object) {
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent())
    if (FocusScope* s = t->gameObject().getBehaviour<FocusScope>(); s != nullptr && s->enabled()) return s;
  return nullptr;
}

Vec2 unitOf(MenuAction direction) {
  switch (direction) {
    case MenuAction::up: return {0, 1};
    case MenuAction::down: return {0, -1};
    case MenuAction::left: return {-1, 0};
    default: return {1, 0};
  }
}

const UiNode* nodeOf(const std::vector<UiNode>& nodes, const GameObject* object) {
  for (const UiNode& n : nodes)
    if (n.object == object) return &n;
  return nullptr;
}

}  // namespace

bool FocusNavigator::wantsFrame(const Input& input) const {
  if (ringShown_) return true;
  return std::any_of(kMenuActions.begin(), kMenuActions.end(), [&](MenuAction a) { return input.menuDown(a); });
}

std::vector<FocusNavigator::Candidate> FocusNavigator::reachable(const std::vector<UiNode>& nodes,
                                                                 FocusScope*& layer) const {
  std::vector<Candidate> all;
  layer = nullptr;
  std::size_t layerAt = 0;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const UiNode& node = nodes[i];
    auto* button = node.object->getBehaviour<Button>();
    if (button == nullptr || !button->isInteractable()) continue;
    FocusScope* scope = scopeOf(*node.object);
    if (scope == nullptr) continue;
    const Vec2 centre = node.toScreen.apply(node.rect.center());
    bool inView = node.hit(centre);
    if (inView && node.canvas != nullptr)
      inView = boundsOnScreen(node.canvas->toScreen(), node.canvas->rect()).contains(centre);
    ScrollRect* scroller = node.object->getBehaviourInParent<ScrollRect>();
    if (!inView && !scope->bringIntoView && scroller == nullptr) continue;
    all.push_back({button, scope, centre, inView, scroller});
    if (scope->layer == FocusScope::Layer::panel && (layer == nullptr || i >= layerAt)) {
      // The panel drawn last is on top.
      layer = scope;
      layerAt = i;
    }
  }
  std::erase_if(all, [&](const Candidate& c) {
    return layer != nullptr ? c.scope != layer : c.scope->layer != FocusScope::Layer::screen;
  });
  return all;
}

const FocusNavigator::Candidate* FocusNavigator::nearestTowards(const std::vector<Candidate>& candidates, Vec2 from,
                                                                MenuAction direction) {
  const Vec2 way = unitOf(direction);
  const Candidate* best = nullptr;
  float bestScore = 0;
  for (const Candidate& c : candidates) {
    const Vec2 d = c.centre - from;
    const float along = d.x * way.x + d.y * way.y;
    const float across = std::fabs(d.x * way.y - d.y * way.x);
    // Only what lies ahead, within 60 degrees either side of the way pressed.
    if (along <= 1 || across > along * 1.8f) continue;
    // A button straight ahead beats a nearer one far to the side.
    const float score = along + 1.5f * across;
    if (best == nullptr || score < bestScore) {
      best = &c;
      bestScore = score;
    }
  }
  return best;
}

void FocusNavigator::focusOn(const Candidate& c) {
  focus_ = c.button;
  lastCentre_ = c.centre;
  if (c.scroller != nullptr) c.scroller->scrollToShow(c.button->gameObject());
  if (c.scope->bringIntoView) c.scope->bringIntoView(c.button->gameObject());
}

const FocusNavigator::Candidate* FocusNavigator::firstOf(FocusScope* layer, const std::vector<Candidate>& candidates) {
  for (const Candidate& c : candidates) {
    const GameObject* first = layer != nullptr ? layer->first.get() : c.scope->first.get();
    if (first != nullptr && &c.button->gameObject() == first) return &c;
  }
  return nullptr;
}

void FocusNavigator::enterLayer(FocusScope* layer, const std::vector<Candidate>& candidates) {
  if (hadLayer_) {
    if (FocusScope* old = layer_.get()) old->remembered = focus_;
    else screenRemembered_ = focus_;
  }
  hadLayer_ = true;
  layer_ = layer;
  Button* remembered = layer != nullptr ? layer->remembered.get() : screenRemembered_.get();
  const Candidate* pick = nullptr;
  for (const Candidate& c : candidates)
    if (remembered != nullptr && c.button == remembered) pick = &c;
  byDefault_ = pick == nullptr;
  if (pick == nullptr) pick = firstOf(layer, candidates);
  if (pick == nullptr) {
    // Reading order: the highest row first, then the leftmost; only what is in view.
    for (const Candidate& c : candidates) {
      if (!c.inView) continue;
      if (pick == nullptr || c.centre.y > pick->centre.y + 1 ||
          (std::fabs(c.centre.y - pick->centre.y) <= 1 && c.centre.x < pick->centre.x))
        pick = &c;
    }
  }
  focus_ = nullptr;
  if (pick != nullptr) focusOn(*pick);
}

std::optional<MenuAction> FocusNavigator::direction(Input& input) {
  for (MenuAction d : kDirections) {
    if (input.menuDown(d)) {
      held_ = d;
      heldFor_ = 0;
      return d;
    }
  }
  if (!held_ || !input.menuHeld(*held_)) {
    held_.reset();
    return std::nullopt;
  }
  // While the focus has somewhere to be, a held direction is the focus's alone: a scrolling
  // screen moves by bringing the focus into view, not by the key as well.
  if (focus_) input.takeMenuAction(*held_);
  const float before = heldFor_;
  heldFor_ += input.frameSeconds();
  if (heldFor_ < kRepeatDelay) return std::nullopt;
  const auto steps = [](float t) { return int(std::floor((t - kRepeatDelay) / kRepeatEvery)); };
  if (before < kRepeatDelay || steps(heldFor_) > steps(before)) return held_;
  return std::nullopt;
}

void FocusNavigator::update(Input& input, const std::vector<UiNode>& nodes) {
  if (input.pointerMoved()) ringShown_ = false;
  FocusScope* layer = nullptr;
  const std::vector<Candidate> candidates = reachable(nodes, layer);
  // A new panel on top, or a new scene (the focused button is gone with the old one).
  if (!hadLayer_ || layer != layer_.get() || !focus_) enterLayer(layer, candidates);
  // A screen may name its first button only once it has started.
  if (byDefault_)
    if (const Candidate* first = firstOf(layer, candidates); first != nullptr && first->button != focus_.get())
      focusOn(*first);
  const auto current =
      std::find_if(candidates.begin(), candidates.end(), [&](const Candidate& c) { return c.button == focus_.get(); });
  if (current != candidates.end() && current->inView) {
    lastCentre_ = current->centre;
  } else if (focus_ || !candidates.empty()) {
    // The focused button went away or out of view: the nearest one in view takes over.
    if (current != candidates.end()) lastCentre_ = current->centre;
    const Candidate* near = nullptr;
    for (const Candidate& c : candidates)
      if (c.inView && (near == nullptr || (c.centre - lastCentre_).length() < (near->centre - lastCentre_).length()))
        near = &c;
    focus_ = near != nullptr ? near->button : nullptr;
    byDefault_ = false;  // the view moved on: leave it where the player put it
  }
  if (input.capturingKey()) return;  // the next key is being chosen, not a menu move

  // One menu action a frame: a key bound to fire or back that is also an arrow only moves.
  if (const std::optional<MenuAction> d = direction(input)) {
    // Without a button to move to, the arrow is the scene's: on the play screen it aims.
    if (focus_) input.takeMenuAction(*d);
    if (!ringShown_ || !focus_) {
      ringShown_ = focus_ != nullptr;
    } else {
      const Candidate* next = nearestTowards(candidates, lastCentre_, *d);
      if (next != nullptr) {
        focusOn(*next);
        byDefault_ = false;
      }
    }
    return;
  }
  if (input.menuDown(MenuAction::accept)) {
    if (focus_) {
      input.takeMenuAction(MenuAction::accept);
      if (ringShown_) focus_->click();
      ringShown_ = true;
    } else {
      // The press went to the game (a shot): a panel that opens next wants a press of its own
      // to show the ring before one chooses.
      ringShown_ = false;
    }
  }
  if (input.menuDown(MenuAction::cancel) && layer != nullptr && layer->cancel && layer->cancel->isInteractable()) {
    input.takeMenuAction(MenuAction::cancel);
    layer->cancel->click();
  }
}

std::optional<UiRect> FocusNavigator::ringRect(const std::vector<UiNode>& nodes) const {
  if (!ringShown_ || !focus_) return std::nullopt;
  const UiNode* node = nodeOf(nodes, &focus_->gameObject());
  if (node == nullptr) return std::nullopt;
  const UiRect r = boundsOnScreen(node->toScreen, node->rect);
  const float margin = std::max(4.0f, 0.06f * std::min(r.width(), r.height()));
  return UiRect{r.xMin - margin, r.yMin - margin, r.xMax + margin, r.yMax + margin};
}

void FocusNavigator::hashLooks(LooksHash& hash, const std::vector<UiNode>& nodes) const {
  const std::optional<UiRect> r = ringRect(nodes);
  hash.add(r.has_value());
  if (r) hash.add(*r);
}

void FocusNavigator::draw(UiDrawContext& context, const std::vector<UiNode>& nodes) const {
  const std::optional<UiRect> ring = ringRect(nodes);
  if (!ring) return;
  // A gold band with a dark rim inside and out, round at the ends: a pill around wide buttons,
  // a circle around round ones. Each edge fades over a pixel so the ring reads smooth.
  const float radius = std::min(ring->width(), ring->height()) / 2;
  const float thick = std::max(4.0f, radius * 0.1f);
  const Vec2 c = ring->center();
  const Vec2 half{ring->width() / 2 - radius, ring->height() / 2 - radius};
  constexpr int kArc = 24;
  std::vector<std::pair<Vec2, Vec2>> outline;  // point on the middle line, outward normal
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 at{c.x + (corner == 0 || corner == 3 ? half.x : -half.x), c.y + (corner < 2 ? half.y : -half.y)};
    for (int i = 0; i <= kArc; ++i) {
      const float a = (float(corner) * 90 + 90.0f * float(i) / kArc) * std::numbers::pi_v<float> / 180;
      const Vec2 n{std::cos(a), std::sin(a)};
      outline.push_back({at + n * radius, n});
    }
  }
  struct Band {
    float offset;
    SDL_Color colour;
  };
  const SDL_Color rim{94, 52, 18, 255}, gold{255, 210, 58, 255}, glint{255, 240, 170, 255};
  const auto clear = [](SDL_Color k) { return SDL_Color{k.r, k.g, k.b, 0}; };
  const Band bands[] = {{-thick - 3, clear(rim)}, {-thick - 2, rim}, {-thick, gold},   {-thick * 0.3f, glint},
                        {thick * 0.3f, gold},     {thick, gold},     {thick + 2, rim}, {thick + 3, clear(rim)}};
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  const int rings = int(std::size(bands));
  const int n = int(outline.size());
  for (const auto& [p, normal] : outline)
    for (const Band& b : bands) {
      const Vec2 q = p + normal * b.offset;
      vertices.push_back({{q.x, float(context.screenH) - q.y}, b.colour, {0, 0}});
    }
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    for (int k = 0; k + 1 < rings; ++k) {
      const int a = i * rings + k, b = j * rings + k;
      indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  SDL_RenderGeometry(context.sdl, nullptr, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
}

}  // namespace engine
