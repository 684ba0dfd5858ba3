/*
 * Keeps one running box for everything noted since the last take: each note widens it, and a
 * single uncuttable note makes the whole uncuttable until takeDrawn() resets both.
 */
#include "engine/render/drawn_area.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Drawing happens on the main thread only.
DrawnArea noted;

}  // namespace

void noteDrawn(float minX, float minY, float maxX, float maxY, bool cuttable) {
  noted.box = noted.box.united(PixelBox::around(minX, minY, maxX, maxY));
  noted.cuttable = noted.cuttable && cuttable;
}

void noteVertices(const SDL_Vertex* vertices, std::size_t count) {
  // There is no first vertex to start from, and noting nothing leaves the cuttable flag alone.
  if (count == 0) return;
  float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
  for (std::size_t i = 1; i < count; ++i) {
    minX = std::min(minX, vertices[i].position.x);
    maxX = std::max(maxX, vertices[i].position.x);
    minY = std::min(minY, vertices[i].position.y);
    maxY = std::max(maxY, vertices[i].position.y);
  }
  noteDrawn(minX, minY, maxX, maxY, false);
}

DrawnArea takeDrawn() { return std::exchange(noted, DrawnArea{}); }

}  // namespace engine
