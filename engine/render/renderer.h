#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/render/draw_context.h"

namespace engine {

// Anything drawn in the world (sprites, world text, particles). Drawn by sorting layer, then
// order in layer, then farther z first; ties keep creation order.
class Renderer : public Behaviour {
 public:
  int sortingLayer() const { return sortingLayer_; }
  void setSortingLayer(int layer) { sortingLayer_ = layer; }
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

  // Seen by a camera at the last frame: onBecameVisible / onBecameInvisible go to the behaviours
  // of this object when it changes.
  bool isVisible() const { return visible_; }

  // World rectangle this renderer covers now; none when it has nothing to show.
  virtual std::optional<Bounds> bounds() const = 0;
  virtual void draw(DrawContext& context) = 0;
  // Whether drawing now would paint every pixel of the view opaquely (so the clear before it
  // can be skipped). No side effects; false when unsure.
  virtual bool coversView(const DrawContext&) const { return false; }
  // Whether everything this draws goes through drawTexture, where the software compositor sees
  // it; anything else ends the frame's repeatable start before it draws.
  virtual bool drawsTexturesOnly() const { return false; }

 private:
  friend class VisibilityTracker;
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  bool visible_ = false;
};

}  // namespace engine
