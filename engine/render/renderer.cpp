#include "engine/render/renderer.h"

#include "engine/core/game_object.h"

namespace engine {
namespace {

std::vector<Renderer*>& liveRenderers() {
  static std::vector<Renderer*> renderers;
  return renderers;
}

}  // namespace

Renderer::Renderer() {
  static std::uint64_t made = 0;
  serial_ = ++made;
  auto& live = liveRenderers();
  index_ = live.size();
  live.push_back(this);
}

Renderer::~Renderer() {
  // Swap the last one into our place: a board of thousands goes without a quadratic walk.
  auto& live = liveRenderers();
  Renderer* last = live.back();
  live[index_] = last;
  last->index_ = index_;
  live.pop_back();
}

const std::vector<Renderer*>& Renderer::all() { return liveRenderers(); }

void Renderer::looksChanged() { ++looks_; }

const std::optional<Bounds>& Renderer::worldBounds() const {
  const std::uint64_t moved = transform().version();
  if (!boundsKept() || boundsLooks_ != looks_ || boundsTransform_ != moved) {
    bounds_ = bounds();
    boundsLooks_ = looks_;
    // Read after bounds(): working out the world values does not change the version.
    boundsTransform_ = moved;
  }
  return bounds_;
}

}  // namespace engine
