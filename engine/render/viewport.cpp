/*
 * Fits the game's view into a drawable area and maps window positions into that view. Both
 * mappings first reach drawable pixels, then subtract the view's corner and flip y to run upwards.
 */
#include "engine/render/viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelRect letterbox(int drawableW, int drawableH, float minAspect, float maxAspect) {
  if (drawableW <= 0 || drawableH <= 0) return {0, 0, std::max(drawableW, 0), std::max(drawableH, 0)};
  if (maxAspect < minAspect) std::swap(minAspect, maxAspect);
  const float aspect = float(drawableH) / float(drawableW);
  int w = drawableW, h = drawableH;
  // At 1600 x 900 with a minAspect of 1.5, the aspect 0.5625 is too low: w becomes 900 / 1.5 = 600
  // and x (1600 - 600) / 2 = 500.
  if (minAspect > 0 && aspect < minAspect) {
    w = std::clamp(int(std::lround(static_cast<float>(drawableH) / minAspect)), 1, drawableW);
  } else if (maxAspect > 0 && aspect > maxAspect) {
    h = std::clamp(int(std::lround(static_cast<float>(drawableW) * maxAspect)), 1, drawableH);
  }
  return {(drawableW - w) / 2, (drawableH - h) / 2, w, h};
}

void ScreenMapping::fromWindowPoint(float wx, float wy, float& sx, float& sy) const {
  const float px = wx * pointScaleX, py = wy * pointScaleY;
  sx = px - float(view.x);
  sy = float(view.h) - (py - float(view.y));
}

void ScreenMapping::fromWindowFraction(float fx, float fy, float& sx, float& sy) const {
  const float px = fx * float(drawableW), py = fy * float(drawableH);
  sx = px - float(view.x);
  sy = float(view.h) - (py - float(view.y));
}

}  // namespace engine
