#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/draw_context.h"

namespace engine {

// Anything drawn in the world (sprites, world text, particles). Drawn by sorting layer, then
// order in layer, then farther z first; ties keep creation order.
class Renderer : public Behaviour {
 public:
  Renderer();
  ~Renderer() override;

  // Every renderer alive, of any scene and in no particular order: drawing and visibility go
  // through this instead of searching the scenes' objects.
  static const std::vector<Renderer*>& all();
  // Those whose place, presence or looks may have changed since visibility last looked at them
  // (and those that change by themselves, every frame), in no particular order.
  static const std::vector<Renderer*>& changed();
  // Those visibility found seen by a camera (or inside the main camera's view) when it last
  // looked at them; with changed(), all that a frame may draw.
  static const std::vector<Renderer*>& inSight();
  // Counts renderers freed so far: a list of them kept from an earlier frame may hold one.
  static std::uint64_t departures();

  int sortingLayer() const { return sortingLayer_; }
  void setSortingLayer(int layer) {
    if (layer == sortingLayer_) return;
    sortingLayer_ = layer;
    noteChanged();
  }
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    noteChanged();
  }

  // Seen by a camera at the last frame: onBecameVisible / onBecameInvisible go to the behaviours
  // of this object when it changes.
  bool isVisible() const { return visible_; }
  bool isChanged() const { return changedAt_ != kNowhere; }
  bool isInSight() const { return inSightAt_ != kNowhere; }

  // Unique for the life of the process, unlike the renderer's address.
  std::uint64_t serial() const { return serial_; }
  // Counts changes to what this renderer shows (besides its transform).
  std::uint64_t looksVersion() const { return looks_; }
  // Whether what it shows changes by itself from frame to frame (particles).
  bool changesByItself() const { return !boundsKept(); }
  // Sure to draw nothing now (no picture, fully see-through); false when unsure.
  virtual bool showsNothing() const { return false; }

  // World rectangle this renderer covers now; none when it has nothing to show.
  virtual std::optional<Bounds> bounds() const = 0;
  // bounds(), worked out again only after the transform or the looks changed.
  const std::optional<Bounds>& worldBounds() const;
  virtual void draw(DrawContext& context) = 0;
  // Whether drawing now would paint every pixel of the view opaquely (so the clear before it
  // can be skipped). No side effects; false when unsure.
  virtual bool coversView(const DrawContext&) const { return false; }
  // Whether everything this draws goes through drawTexture, where the software compositor sees
  // it; anything else ends the frame's repeatable start before it draws.
  virtual bool drawsTexturesOnly() const { return false; }

 protected:
  // Something that changes what is drawn or where: bounds are looked at again, and a window
  // draws the next frame.
  void looksChanged();
  // Whether bounds() follows from the transform and the looks alone (particles move by themselves).
  virtual bool boundsKept() const { return true; }
  void placementChanged() override { noteChanged(); }

 private:
  friend class VisibilityTracker;
  static constexpr std::size_t kNowhere = ~std::size_t(0);
  void noteChanged();
  // Visibility has looked at it: out of changed() unless it changes by itself.
  void looked();
  void setInSight(bool inSight);
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  bool visible_ = false;
  std::size_t index_ = 0;  // in all()
  std::size_t changedAt_ = kNowhere, inSightAt_ = kNowhere;
  std::uint64_t serial_;
  std::uint64_t looks_ = 0;
  mutable std::optional<Bounds> bounds_;
  mutable std::uint64_t boundsLooks_ = ~std::uint64_t(0);
  mutable std::uint64_t boundsTransform_ = ~std::uint64_t(0);
};

}  // namespace engine
