#pragma once

#include <SDL.h>

#include <cstddef>

#include "engine/render/pixel_box.h"

namespace engine {

// Where drawing has reached since the last takeDrawn(), in viewport pixels and before any
// clipping. Every drawing call notes its extent, so a frame learns exactly where each thing it
// drew lies and what to draw again once that thing changes or goes.
// `cuttable`: drawn clipped, it gives the same pixels inside the clip as drawn whole. Plain
// copies and fills are; SDL scales a clipped picture from a shifted source, and geometry is
// not worth the doubt.
void noteDrawn(float minX, float minY, float maxX, float maxY, bool cuttable);
// The extent of the vertices of geometry about to be drawn.
void noteVertices(const SDL_Vertex* vertices, std::size_t count);

struct DrawnArea {
  PixelBox box;
  bool cuttable = true;
};
// What was noted since the last call, and starts afresh.
DrawnArea takeDrawn();

}  // namespace engine
