/*
 * Keeps three process-wide lists of renderers: those alive, those changed and those in sight. Each
 * renderer stores its own slot in each list, so it can leave without a search. Construction enters
 * it in the first two, looked() and setInSight() update the other memberships later, and the
 * destructor takes it out of whichever still hold it. worldBounds() caches bounds() by the looks
 * count and the transform version.
 */
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"

namespace engine {
namespace {

std::vector<Renderer*>& liveRenderers() {
  static std::vector<Renderer*> renderers;
  return renderers;
}

std::vector<Renderer*>& changedRenderers() {
  static std::vector<Renderer*> renderers;
  return renderers;
}

std::vector<Renderer*>& renderersInSight() {
  static std::vector<Renderer*> renderers;
  return renderers;
}

// Lists in no order, each renderer knowing its place: joining and leaving cost the same for a
// board of thousands as for one.
void join(std::vector<Renderer*>& list, Renderer* r, std::size_t& at) {
  at = list.size();
  list.push_back(r);
}

// The last entry moves into the freed slot: removing B from [A, B, C] gives [A, C], with C's place
// set to 1. Resetting `at` must come last, since a leaver that is itself the last entry has just
// had its slot written back.
template <class Place>
void leave(std::vector<Renderer*>& list, std::size_t& at, Place place) {
  const std::size_t slot = at;
  Renderer* last = list.back();
  list[slot] = last;
  place(*last) = slot;
  list.pop_back();
  at = ~std::size_t(0);
}

std::uint64_t departed = 0;

}  // namespace

Renderer::Renderer() {
  static std::uint64_t made = 0;
  serial_ = ++made;
  join(liveRenderers(), this, index_);
  followPlacement();
  noteChanged();
}

Renderer::~Renderer() {
  leave(liveRenderers(), index_, [](Renderer& r) -> std::size_t& { return r.index_; });
  if (changedAt_ != kNowhere)
    leave(changedRenderers(), changedAt_, [](Renderer& r) -> std::size_t& { return r.changedAt_; });
  setInSight(false);
  ++departed;
}

const std::vector<Renderer*>& Renderer::all() { return liveRenderers(); }
const std::vector<Renderer*>& Renderer::changed() { return changedRenderers(); }
const std::vector<Renderer*>& Renderer::inSight() { return renderersInSight(); }
std::uint64_t Renderer::departures() { return departed; }

void Renderer::looksChanged() {
  ++looks_;
  noteChanged();
}

void Renderer::noteChanged() {
  if (changedAt_ == kNowhere) join(changedRenderers(), this, changedAt_);
}

void Renderer::looked() {
  if (changedAt_ == kNowhere || !boundsKept()) return;
  leave(changedRenderers(), changedAt_, [](Renderer& r) -> std::size_t& { return r.changedAt_; });
}

void Renderer::setInSight(bool inSight) {
  // Joining twice would list it twice, and leaving while unlisted would index with kNowhere.
  if (inSight == (inSightAt_ != kNowhere)) return;
  if (inSight) {
    join(renderersInSight(), this, inSightAt_);
  } else {
    leave(renderersInSight(), inSightAt_, [](Renderer& r) -> std::size_t& { return r.inSightAt_; });
  }
}

const std::optional<Bounds>& Renderer::worldBounds() const {
  const std::uint64_t moved = transform().version();
  // The stored versions start at all ones, so the first call computes bounds().
  if (!boundsKept() || boundsLooks_ != looks_ || boundsTransform_ != moved) {
    bounds_ = bounds();
    boundsLooks_ = looks_;
    // Read after bounds(): working out the world values does not change the version.
    boundsTransform_ = moved;
  }
  return bounds_;
}

}  // namespace engine
