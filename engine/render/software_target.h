#pragma once

#include <SDL.h>

#include <cstdint>

#include "engine/render/blend_rows.h"

namespace engine {

class SoftTexture;

// The pixels a software renderer draws into, when the engine can name them (the offscreen
// picture, or the window's surface). Unturned 1:1 copies are composited here directly, with
// row kernels that give exactly SDL's pixels while skipping see-through stretches and copying
// opaque ones; anything else is left to SDL. SDL's queued work is flushed first, so the order
// of drawing is kept.
class SoftwareTarget {
 public:
  // `format` is the layout of every surface this target will be given.
  SoftwareTarget(SDL_Renderer* renderer, Uint32 format);
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;

  // Only RGB888 and ARGB8888 targets can be composited.
  static bool supports(Uint32 format);
  Uint32 format() const { return format_; }
  // The surface drawn into now; null (or one of another layout) leaves all drawing to SDL.
  void setSurface(SDL_Surface* surface);
  SDL_Surface* surface() const { return surface_; }
  // Whether pictures of this layout can be drawn here.
  bool draws(Uint32 pictureFormat) const {
    return pictureFormat == SDL_PIXELFORMAT_ARGB8888 || pictureFormat == format_;
  }

  // Draws `texture` with its top left at (x, y) of the renderer's viewport, as SDL_RenderCopy
  // with the texture's blend mode and this colour and alpha modulation would. False, having
  // drawn nothing, when SDL has to do it.
  bool copy(const SoftTexture& texture, int x, int y, const Modulation& tint);
  // Copies drawn here so far.
  std::uint64_t copies() const { return copies_; }

 private:
  SDL_Renderer* renderer_;
  Uint32 format_;
  SDL_Surface* surface_ = nullptr;
  std::uint64_t copies_ = 0;
};

}  // namespace engine
