#pragma once

#include <vector>

#include "engine/render/draw_context.h"
#include "engine/render/renderer.h"

namespace engine {

class SceneManager;

// Whether a renderer belongs to the running or the persistent scene.
bool inScenes(const Renderer& renderer, const SceneManager& scenes);
// Whether a renderer takes part in this frame: in the running or the persistent scene, not being
// destroyed, enabled, on an object active in the hierarchy.
bool takesPart(const Renderer& renderer, const SceneManager& scenes);

// Tells the behaviours of a renderer's object when it comes into a camera's view and when it
// leaves it (also by being switched off); destroyed renderers just drop out.
class VisibilityTracker {
 public:
  void update(const std::vector<Bounds>& views, const SceneManager& scenes);

 private:
  std::vector<Renderer*> changed_;  // kept so a frame allocates nothing
};

// Creation order across the scenes as SceneManager lists them: the running scene first.
bool listedBefore(const Behaviour& a, const Behaviour& b, const SceneManager& scenes);

}  // namespace engine
