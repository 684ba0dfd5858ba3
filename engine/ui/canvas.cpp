/*
 * Keeps the list of live canvases and derives each one's size and screen mapping from the current
 * screen size. Nothing is cached, so a resize shows at the next call.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"

namespace engine {
namespace {

std::vector<Canvas*>& liveCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

}  // namespace

Canvas::Canvas() { liveCanvases().push_back(this); }

Canvas::~Canvas() { std::erase(liveCanvases(), this); }

const std::vector<Canvas*>& Canvas::all() { return liveCanvases(); }

float Canvas::scaleFactor() const {
  const Vec2 screen = screenSize();
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const float logW = std::log2(screen.x / referenceResolution.x);
  const float logH = std::log2(screen.y / referenceResolution.y);
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending logarithms treats doubling and halving evenly: a 960x800 screen on a 480x800
  // reference gives 2 at match 0, 1 at match 1 and about 1.41 at 0.5.
  return std::exp2(logW + (logH - logW) * m);
}

UiRect Canvas::rect() const {
  const Vec2 screen = screenSize();
  const float s = scaleFactor();
  const float w = screen.x / s, h = screen.y / s;
  return {-w / 2, -h / 2, w / 2, h / 2};
}

Affine Canvas::toScreen() const {
  const Vec2 screen = screenSize();
  const float s = scaleFactor();
  // The right-hand map applies first: scale about the canvas centre, then move that origin to
  // mid-screen.
  return Affine::translation(screen / 2) * Affine::scale({s, s});
}

}  // namespace engine
