#pragma once

#include <cstdint>
#include <optional>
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
// leaves it (also by being switched off); destroyed renderers just drop out. Keeps
// Renderer::inSight(). Only renderers that changed are looked at again, unless the views, the
// running scene or the pictures changed, so a frame costs what moves, not what exists.
class VisibilityTracker {
 public:
  // `views`: every camera's; `drawn`: the main camera's, which decides what is drawn. Returns
  // whether it looked at any renderer.
  bool update(const std::vector<Bounds>& views, const std::optional<Bounds>& drawn, const SceneManager& scenes);
  // Whether Renderer::inSight() and changed() still hold all that the main camera's view
  // `drawn` may show (no view, scene or picture change since the last update).
  bool sightHolds(const Bounds& drawn, const SceneManager& scenes) const;

 private:
  struct Sight {
    std::optional<Bounds> drawn;
    std::uint64_t activations = 0, reloads = 0;
    bool operator==(const Sight& o) const;
  };
  static Sight sightOf(const std::optional<Bounds>& drawn, const SceneManager& scenes);

  void look(Renderer& renderer, const std::vector<Bounds>& views, const std::optional<Bounds>& drawn,
            const SceneManager& scenes);

  // What the views, scenes and pictures were when every renderer was last looked at.
  std::optional<std::uint64_t> lookedAll_;
  Sight sight_;
  // Kept so a frame allocates nothing.
  std::vector<Renderer*> looking_, changed_;
};

// Creation order across the scenes as SceneManager lists them: the running scene first.
bool listedBefore(const Behaviour& a, const Behaviour& b, const SceneManager& scenes);

}  // namespace engine
