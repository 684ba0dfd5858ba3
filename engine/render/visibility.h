#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/draw_context.h"
#include "engine/render/renderer.h"

namespace engine {

// Tells the behaviours of a renderer's object when it comes into a camera's view and when it
// leaves it (also by being switched off); destroyed renderers just drop out.
class VisibilityTracker {
 public:
  void update(const std::vector<Renderer*>& renderers, const std::vector<Bounds>& views);

 private:
  std::vector<Ref<Renderer>> visible_;
};

}  // namespace engine
