/*
 * Routes pointer, wheel and focus input to UI elements, and lays out and draws the canvases in
 * pieces. processInput holds one Press per captured pointer: begin picks its targets, move and end
 * report to them, and finished records are erased after the touch loop. For drawing, prepare fills
 * nodes_, pieceOf_ and pieces_, and draw reads them by matching indices, so prepare must run
 * first. Input lays out into inputNodes_ instead, which leaves that set intact. Selectable
 * callbacks and element drawing run through guarded, so a std::exception from one does not stop
 * the others.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/drawn_area.h"
#include "engine/render/pixels.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

template <class F>
void guarded(const char* what, GameObject& object, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    log::error(std::string("UI ") + what + " on '" + object.name() + "' failed: " + e.what());
  }
}

// Climbs from the element to the first enabled Selectable of the wanted kind. Interactability is
// not checked, so a non-interactable button still stands in front of one further up; begin then
// leaves the target empty.
Selectable* nearest(GameObject* from, bool wantDrag) {
  for (Transform* t = from != nullptr ? &from->transform() : nullptr; t != nullptr; t = t->parent()) {
    for (Selectable* s : t->gameObject().getBehaviours<Selectable>()) {
      if (!s->enabled()) continue;
      if (wantDrag ? s->wantsDrag() : s->wantsPress()) return s;
    }
  }
  return nullptr;
}

bool within(const GameObject* hit, const Selectable& s) {
  return hit != nullptr && hit->transform().isChildOf(s.gameObject().transform());
}

}  // namespace

// Searches backwards because later nodes are drawn over earlier ones. The result points into nodes
// and is valid only until that vector changes.
const UiNode* topmostHit(const std::vector<UiNode>& nodes, Vec2 screen) {
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    bool catches = false;
    for (Graphic* g : it->object->getBehaviours<Graphic>())
      if (g->enabled() && g->raycastTarget) catches = true;
    if (catches && it->hit(screen)) return &*it;
  }
  return nullptr;
}

GameObject* UiSystem::hitTest(Vec2 screen, const SceneManager& scenes) const {
  const auto nodes = layoutCanvases(scenes);
  const UiNode* n = topmostHit(nodes, screen);
  return n != nullptr ? n->object : nullptr;
}

void UiSystem::processInput(Input& input, const SceneManager& scenes) {
  const auto& touches = input.allTouches();
  bool anyNews = input.mouseScrollDelta() != Vec2{};
  for (const Touch& t : touches)
    if (t.phase != TouchPhase::Stationary) anyNews = true;
  const bool focusNews = focus_.wantsFrame(input);
  // An open press keeps the work going even without news, so that a press whose pointer has
  // vanished still gets dropped below.
  if (!anyNews && presses_.empty() && !focusNews) return;

  layoutCanvases(scenes, inputNodes_);
  const auto& nodes = inputNodes_;
  if (focusNews) focus_.update(input, nodes);
  for (const Touch& t : touches) {
    if (input.isKeyboardTouch(t.fingerId)) continue;
    auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.fingerId == t.fingerId; });
    if (t.phase == TouchPhase::Began) {
      if (it == presses_.end()) begin(t, nodes, input);
    } else if (it != presses_.end()) {
      if (t.phase == TouchPhase::Moved) move(*it, t, nodes);
      if (t.phase == TouchPhase::Ended) end(*it, t, nodes);
    }
  }
  // Presses whose pointer is gone (ended, or never came back) are dropped.
  std::erase_if(presses_, [&](const Press& p) {
    return std::none_of(touches.begin(), touches.end(),
                        [&](const Touch& t) { return t.fingerId == p.fingerId && t.phase != TouchPhase::Ended; });
  });

  // The wheel looks for a drag target, so a scroll view still receives it while the mouse is over
  // a button inside it.
  if (const Vec2 wheel = input.mouseScrollDelta(); wheel != Vec2{}) {
    const UiNode* hit = topmostHit(nodes, input.mousePosition());
    if (Selectable* s = nearest(hit != nullptr ? hit->object : nullptr, true))
      guarded("scroll", s->gameObject(), [&] { s->onScroll(wheel); });
  }
}

void UiSystem::begin(const Touch& t, const std::vector<UiNode>& nodes, Input& input) {
  const UiNode* hit = topmostHit(nodes, t.position);
  if (hit == nullptr) return;
  // Taken even if no Selectable is found: a graphic that catches pointers blocks the world by
  // itself. A miss returned above, leaving the touch to others.
  input.takeTouch(t.fingerId);
  Press p;
  p.fingerId = t.fingerId;
  p.start = p.last = t.position;
  Selectable* press = nearest(hit->object, false);
  Selectable* drag = nearest(hit->object, true);
  if (press != nullptr && press->isInteractable()) p.press = press;
  if (drag != nullptr && drag->isInteractable()) p.drag = drag;
  PointerEventData e{t.fingerId, t.position, {}, t.position};
  if (Selectable* s = p.press.get()) {
    guarded("press", s->gameObject(), [&] { s->onPointerDown(e); });
    // A slider drags from the first touch.
    if (s == p.drag.get()) {
      p.dragging = true;
      guarded("drag", s->gameObject(), [&] { s->onBeginDrag(e); });
    }
  }
  // Stored even with both targets empty, so the pointer has a record until it lifts.
  presses_.push_back(p);
}

void UiSystem::move(Press& p, const Touch& t, const std::vector<UiNode>& nodes) {
  PointerEventData e{t.fingerId, t.position, t.position - p.last, p.start};
  // Updated only after the event has taken its delta from the old position.
  p.last = t.position;
  // The distance is measured from the start, not added up step by step. Moves of 6 and then 5
  // pixels in one direction make 11 and start the drag, while the event's delta is only 5.
  if (!p.dragging && p.drag && (t.position - p.start).length() >= kDragThreshold) {
    p.dragging = true;
    if (Selectable* s = p.press.get(); s != nullptr && s != p.drag.get()) {
      // The scroll view takes over: let the button go without a click.
      guarded("release", s->gameObject(), [&] { s->onPointerUp(e); });
      p.press = nullptr;
    }
    Selectable* d = p.drag.get();
    guarded("drag", d->gameObject(), [&] { d->onBeginDrag(e); });
  }
  // The event that starts a drag comes through here too, so onBeginDrag is followed at once by
  // onDrag.
  if (p.dragging) {
    if (Selectable* d = p.drag.get()) guarded("drag", d->gameObject(), [&] { d->onDrag(e); });
  }
  if (Selectable* s = p.press.get()) {
    const UiNode* hit = topmostHit(nodes, t.position);
    const bool over = within(hit != nullptr ? hit->object : nullptr, *s);
    // Reported only on a change. over starts as true, so the first call an element can get is
    // false.
    if (over != p.over) {
      p.over = over;
      guarded("press", s->gameObject(), [&] { s->onPointerOver(over); });
    }
  }
}

void UiSystem::end(Press& p, const Touch& t, const std::vector<UiNode>& nodes) {
  // A lift may carry movement not yet reported. Passing it through move first can still start a
  // drag, which takes the press away from a button and so prevents its click.
  if (t.position != p.last) move(p, t, nodes);
  PointerEventData e{t.fingerId, t.position, {}, p.start};
  if (p.dragging) {
    if (Selectable* d = p.drag.get()) guarded("drag", d->gameObject(), [&] { d->onEndDrag(e); });
  }
  if (Selectable* s = p.press.get()) {
    const UiNode* hit = topmostHit(nodes, t.position);
    const bool over = within(hit != nullptr ? hit->object : nullptr, *s);
    guarded("release", s->gameObject(), [&] { s->onPointerUp(e); });
    // No click follows if the pointer lifted elsewhere, if the element is its own drag target, as
    // a slider is, or if it is no longer interactable after onPointerUp.
    if (over && s != p.drag.get() && s->isInteractable())
      guarded("click", s->gameObject(), [&] { s->onPointerClick(e); });
  }
  p.press = nullptr;
  p.drag = nullptr;
}

namespace {

// The screen pixels a mask lets drawing through (viewport pixels, y down).
PixelBox clipBox(const UiRect& c, int screenH) {
  return {floorPixels(c.xMin), floorPixels(float(screenH) - c.yMax), ceilPixels(c.xMax),
          ceilPixels(float(screenH) - c.yMin)};
}

}  // namespace

void UiSystem::prepare(const SceneManager& scenes) {
  layoutCanvases(scenes, nodes_);
  pieces_.clear();
  pieceOf_.assign(nodes_.size(), -1);
  const int screenH = int(engine::screenSize().y);
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const UiNode& node = nodes_[i];
    LooksHash hash;
    hash.add(node.toScreen);
    hash.add(node.rect);
    // Whether a clip exists is hashed as well as its value, so gaining or losing a mask changes
    // the hash.
    hash.add(node.clip.has_value());
    if (node.clip) hash.add(*node.clip);
    bool draws = false;
    for (const auto& b : node.object->behaviours()) {
      const auto* g = dynamic_cast<const Graphic*>(b.get());
      if (g == nullptr || !g->enabled()) continue;
      draws = true;
      hash.add(g);
      g->hashLooks(hash);
    }
    if (!draws) continue;
    const UiRect on = boundsOnScreen(node.toScreen, node.rect);
    PixelBox reach = PixelBox::around(on.xMin, float(screenH) - on.yMax, on.xMax, float(screenH) - on.yMin);
    if (node.clip) reach = reach.clipped(clipBox(*node.clip, screenH));
    // The index is taken before the push, when the size equals the new piece's position.
    pieceOf_[i] = std::int32_t(pieces_.size());
    pieces_.push_back({std::uint64_t(reinterpret_cast<std::uintptr_t>(node.object)), hash.value(), reach, {}, true});
  }
  // The focus ring stands over the elements, a little outside the focused one.
  ringPiece_ = -1;
  if (const std::optional<UiRect> ring = focus_.ringRect(nodes_)) {
    LooksHash hash;
    focus_.hashLooks(hash, nodes_);
    // The margin grows with the shorter side but has a floor: a 200 by 60 ring gets max(4, 3) + 4
    // = 8 pixels, a 200 by 200 one gets 14.
    const float band = std::max(4.0f, 0.05f * std::min(ring->width(), ring->height())) + 4;
    ringPiece_ = std::int32_t(pieces_.size());
    const PixelBox reach = PixelBox::around(ring->xMin - band, float(screenH) - ring->yMax - band, ring->xMax + band,
                                            float(screenH) - ring->yMin + band);
    pieces_.push_back({std::uint64_t(reinterpret_cast<std::uintptr_t>(&focus_)), hash.value(), reach, {}, true});
  }
}

void UiSystem::draw(UiDrawContext& context, const PixelBox* limit) {
  SDL_Rect view{0, 0, 1 << 20, context.screenH};
  SDL_RenderGetViewport(context.sdl, &view);
  const PixelBox whole{0, 0, view.w, view.h};
  const PixelBox area = limit != nullptr ? limit->clipped(whole) : whole;
  PixelBox currentClip;
  bool clipSet = false;
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    if (pieceOf_[i] < 0) continue;
    const UiNode& node = nodes_[i];
    FramePiece& piece = pieces_[std::size_t(pieceOf_[i])];
    // What the piece has already drawn counts along with its expected reach, since a graphic may
    // draw outside its rectangle.
    if (limit != nullptr && !piece.reach.united(piece.drawn).overlaps(area)) continue;
    const PixelBox clip = node.clip ? clipBox(*node.clip, context.screenH).clipped(area) : area;
    // SDL is called only when the clip differs from the last one set; clipSet forces the first
    // call.
    if (!clipSet || clip != currentClip) {
      clipSet = true;
      currentClip = clip;
      const SDL_Rect r{clip.x0, clip.y0, std::max(0, clip.x1 - clip.x0), std::max(0, clip.y1 - clip.y0)};
      SDL_RenderSetClipRect(context.sdl, &r);
    }
    // An empty clip lets nothing through, but SDL takes an empty rectangle as no clip at all.
    if (clip.empty()) continue;
    // Discards what was noted earlier, so the next takeDrawn covers this element alone.
    takeDrawn();
    for (const auto& b : node.object->behaviours()) {
      auto* g = dynamic_cast<Graphic*>(b.get());
      if (g == nullptr || !g->enabled()) continue;
      guarded("draw", *node.object, [&] { g->drawUi(context, node); });
    }
    const DrawnArea drew = takeDrawn();
    // Cut to the mask and the viewport but not to the limit, so a limited pass does not narrow the
    // record.
    const PixelBox shown = node.clip ? clipBox(*node.clip, context.screenH).clipped(whole) : whole;
    // Accumulates, as draw may run several times after one prepare. Likewise, a piece found not
    // cuttable stays so until the next prepare.
    piece.drawn = piece.drawn.united(drew.box.clipped(shown));
    piece.cuttable = piece.cuttable && drew.cuttable;
  }
  if (ringPiece_ < 0) return;
  FramePiece& ring = pieces_[std::size_t(ringPiece_)];
  if (limit != nullptr && !ring.reach.overlaps(area)) return;
  // The ring may stand over a mask's edge.
  const SDL_Rect r{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
  SDL_RenderSetClipRect(context.sdl, &r);
  focus_.draw(context, nodes_);
  // Its geometry is not noted: it may draw anywhere in its reach, and only whole.
  ring.drawn = ring.reach;
  ring.cuttable = false;
}

}  // namespace engine
