/*
 * Moves a content element behind a window by dragging, wheel, gliding or request. Dragging, the
 * wheel and update() each take a fresh Frame, which puts window and content in the content's
 * parent units, and use offset() to see how far a move breaks the bounds. During a drag onDrag
 * sets the position while update() only measures speed; after onEndDrag, update() uses that
 * velocity to glide, or springs the content back.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {

// Past the end the content follows the finger less and less.
float rubber(float overStretch, float viewSize) {
  // The result nears viewSize but never passes it: 100 past the end of a 400 view shows as about
  // 48.
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

UiRect transformRect(const Affine& m, const UiRect& r) { return boundsOnScreen(m, r); }

}  // namespace

std::optional<ScrollRect::Frame> ScrollRect::frame() const {
  GameObject* c = content.get();
  // There is no frame while the content is unset or has no parent, while one of the three objects
  // can't be placed, or when the parent's transform has no inverse; callers then do nothing.
  if (c == nullptr || c->transform().parent() == nullptr) return std::nullopt;
  GameObject& parent = c->transform().parent()->gameObject();
  GameObject& view = viewport ? *viewport.get() : gameObject();
  auto parentPlaced = placeOnScreen(parent);
  auto contentPlaced = placeOnScreen(*c);
  auto viewPlaced = placeOnScreen(view);
  if (!parentPlaced || !contentPlaced || !viewPlaced) return std::nullopt;
  auto inv = parentPlaced->toScreen.inverse();
  if (!inv) return std::nullopt;
  Frame f{parentPlaced->toScreen, *inv, {}, {}};
  f.view = transformRect(*inv * viewPlaced->toScreen, viewPlaced->rect);
  f.content = transformRect(*inv * contentPlaced->toScreen, contentPlaced->rect);
  return f;
}

Vec2 ScrollRect::offset(const Frame& f, Vec2 delta) const {
  // Content that fits in the window keeps its top (or left) edge on the window's; longer content
  // may not leave a gap at either end.
  auto axis = [](float cMin, float cMax, float vMin, float vMax, bool alignMax) {
    // For longer content only one end can show a gap: content from -120 to 180 in a window from 0
    // to 200 gets +20.
    if (cMax - cMin < vMax - vMin) return alignMax ? vMax - cMax : vMin - cMin;
    if (cMax < vMax) return vMax - cMax;
    if (cMin > vMin) return vMin - cMin;
    return 0.0f;
  };
  Vec2 out;
  if (horizontal) out.x = axis(f.content.xMin + delta.x, f.content.xMax + delta.x, f.view.xMin, f.view.xMax, false);
  if (vertical) out.y = axis(f.content.yMin + delta.y, f.content.yMax + delta.y, f.view.yMin, f.view.yMax, true);
  return out;
}

Vec2 ScrollRect::contentPosition() const { return content ? content->transform().localPosition().xy() : Vec2{}; }

void ScrollRect::setContentPosition(Vec2 p) {
  if (!content) return;
  const Vec3 old = content->transform().localPosition();
  // An axis that doesn't scroll keeps its old value, whatever the caller passes.
  content->transform().setLocalPosition({horizontal ? p.x : old.x, vertical ? p.y : old.y, old.z});
}

void ScrollRect::update() {
  auto f = frame();
  if (!f) return;
  const float dt = engine().time().unscaledDeltaTime();
  const Vec2 pos = contentPosition();
  if (dragging_) {
    // Blended rather than replaced, so one uneven frame doesn't decide the glide: at dt 0.02 the
    // velocity moves a fifth of the way to the new reading. havePrevious_ keeps the first frame of
    // a drag from measuring against a stale position.
    if (havePrevious_ && dt > 0) velocity = lerp(velocity, (pos - previous_) / dt, std::min(dt * 10, 1.0f));
    previous_ = pos;
    havePrevious_ = true;
    return;
  }
  havePrevious_ = false;
  if (dt <= 0) return;
  Vec2 next = pos;
  const Vec2 off = movementType == MovementType::Unrestricted ? Vec2{} : offset(*f, {});
  for (int axis = 0; axis < 2; ++axis) {
    float& p = axis == 0 ? next.x : next.y;
    float& v = axis == 0 ? velocity.x : velocity.y;
    const float o = axis == 0 ? off.x : off.y;
    if (movementType == MovementType::Elastic && o != 0) {
      // Spring back over about `elasticity` seconds.
      const float k = 1 - std::exp(-dt * 4 / std::max(elasticity, 0.01f));
      // The exponential makes the spring independent of frame rate; with elasticity 0.1 a 0.016 s
      // frame covers about 47% of the way. That alone would never arrive, so the last half unit is
      // taken in one step.
      p += std::fabs(o) < 0.5f ? o : o * k;
      v = 0;
    } else if (inertia) {
      // Raising to dt gives the same slowdown at any frame rate: at 0.135, 13.5% of the velocity
      // is left after a second. Below 1 unit per second it stops outright.
      v *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
      if (std::fabs(v) < 1) v = 0;
      p += v * dt;
    } else {
      v = 0;
    }
  }
  if (!horizontal) velocity.x = 0;
  if (!vertical) velocity.y = 0;
  if (movementType == MovementType::Clamped) next += offset(*f, next - pos);
  if (next != pos) setContentPosition(next);
}

void ScrollRect::onBeginDrag(const PointerEventData& e) {
  auto f = frame();
  if (!f || !isInteractable()) return;
  dragging_ = true;
  velocity = {};
  dragStartContent = contentPosition();
  // From where the finger went down, so the content stays under it past the drag threshold.
  dragStartPointer = f->screenToParent.apply(e.pressPosition);
  havePrevious_ = false;
}

void ScrollRect::onDrag(const PointerEventData& e) {
  if (!dragging_) return;
  auto f = frame();
  if (!f) return;
  const Vec2 pointer = f->screenToParent.apply(e.position);
  // Reckoned from the start of the drag, not the last event, so corrections at the ends don't add
  // up and the content meets the finger again on the way back.
  Vec2 target = dragStartContent + (pointer - dragStartPointer);
  if (!horizontal) target.x = dragStartContent.x;
  if (!vertical) target.y = dragStartContent.y;
  const Vec2 now = contentPosition();
  // The frame holds the content where it is now, so the move to test is target - now.
  const Vec2 off = movementType == MovementType::Unrestricted ? Vec2{} : offset(*f, target - now);
  if (movementType == MovementType::Clamped) {
    target += off;
  } else if (movementType == MovementType::Elastic) {
    // target + off is the end itself; taking rubber(off) away again leaves the damped overshoot.
    if (off.x != 0) target.x = target.x + off.x - rubber(off.x, f->view.width());
    if (off.y != 0) target.y = target.y + off.y - rubber(off.y, f->view.height());
  }
  setContentPosition(target);
}

// The velocity is left as it is, for update() to glide on.
void ScrollRect::onEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::onScroll(Vec2 wheel) {
  auto f = frame();
  if (!f || !isInteractable()) return;
  // One notch moves about a fifth of the view.
  Vec2 delta{horizontal ? -wheel.x : 0.0f, vertical ? -wheel.y : 0.0f};
  // In a view whose longer side is 500, a wheel step of 1 at sensitivity 1 moves the content 100
  // units.
  delta = delta * (0.2f * scrollSensitivity) * std::max(f->view.width(), f->view.height());
  Vec2 target = contentPosition() + delta;
  if (movementType != MovementType::Unrestricted) target += offset(*f, delta);
  // Otherwise an earlier glide would carry the content on from its new place.
  velocity = {};
  setContentPosition(target);
}

void ScrollRect::scrollToShow(const GameObject& element) {
  auto f = frame();
  const auto placed = placeOnScreen(element);
  if (!f || !placed) return;
  const UiRect e = transformRect(f->screenToParent * placed->toScreen, placed->rect);
  const auto axis = [](float eMin, float eMax, float vMin, float vMax) {
    // The upper end is tested first, so an element sticking out at both ends is lined up by its
    // top or right edge.
    if (eMax > vMax) return vMax - eMax;
    if (eMin < vMin) return vMin - eMin;
    return 0.0f;
  };
  const Vec2 delta{horizontal ? axis(e.xMin, e.xMax, f->view.xMin, f->view.xMax) : 0.0f,
                   vertical ? axis(e.yMin, e.yMax, f->view.yMin, f->view.yMax) : 0.0f};
  // Leaving here lets a running glide go on when the element already shows.
  if (delta == Vec2{}) return;
  Vec2 target = contentPosition() + delta;
  // An element near the end of the content may ask for more than the bounds allow, so the move is
  // pulled back to them.
  if (movementType != MovementType::Unrestricted) target += offset(*f, delta);
  velocity = {};
  setContentPosition(target);
}

}  // namespace engine
